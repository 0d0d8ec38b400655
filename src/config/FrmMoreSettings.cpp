#include "config/FrmMoreSettings.h"

#include "config/ControllerSettings.h"
#include "config/DisplaySettings.h"
#include "platform/window/Window.h"

namespace config {

namespace {

constexpr uint16_t kVirtualKeyEscape = 27;
constexpr double kPumpSeconds = 0.02;  // the joysticks are heard fifty times a second

std::vector<dialogs::FieldGroup> Layouts(const std::vector<SettingsGroup>& groups) {
    std::vector<dialogs::FieldGroup> layouts;
    for (const auto& group : groups) layouts.push_back(group.layout);
    return layouts;
}

}  // namespace

std::vector<SettingsGroup> MoreSettingsGroups() { return {DisplayGroup(), ControllersGroup(), CabinetGroup(), ScreensGroup()}; }

FrmMoreSettings::FrmMoreSettings(IniFile& file, std::string path, std::vector<SettingsGroup> groups,
                                 const FieldsWindowFactory& createWindow, KeyCaptureWindowFactory createCaptureWindow)
    : file_(file),
      path_(std::move(path)),
      groups_(std::move(groups)),
      window_(createWindow("More Settings", Layouts(groups_),
                           {[this] { Save_Click(); }, [this] { Cancel_Click(); },
                            [this](size_t group, size_t field) { Capture_Click(group, field); },
                            [this] { ShowLevels(); }})),
      createCaptureWindow_(std::move(createCaptureWindow)) {}

void FrmMoreSettings::Show() {
    dialogs::FieldValues values;
    for (const auto& group : groups_) values.push_back(group.read(file_));
    window_->SetValues(values);
    capture_ = {};
    ShowDevices();
    ShowLevels();
    joysticks_ = std::make_unique<input::Joysticks>(std::string(), false,
                                                    [this](const input::JoystickEvent& event) { JoystickInput(event); });
    pump_ = std::make_unique<dialogs::RepeatingTimer>(kPumpSeconds, [] { window::DoEvents(); });
    window_->Show();
}

void FrmMoreSettings::Save_Click() {
    const dialogs::FieldValues values = window_->Values();
    IniFile changed = file_;
    for (size_t g = 0; g < groups_.size() && g < values.size(); ++g) {
        if (auto message = groups_[g].write(changed, values[g])) {
            window_->ShowMessage(*message);
            return;
        }
    }
    if (auto error = changed.Save(path_)) {
        window_->ShowMessage(*error);
        return;
    }
    file_ = changed;
    Close();
}

void FrmMoreSettings::Cancel_Click() { Close(); }

void FrmMoreSettings::Close() {
    EndCapture();
    pump_.reset();
    joysticks_.reset();
    window_->Hide();
}

void FrmMoreSettings::Capture_Click(size_t group, size_t field) {
    if (group >= groups_.size() || field >= groups_[group].layout.fields.size()) return;
    const bool axis = groups_[group].layout.fields[field].kind == dialogs::Field::Kind::AxisCapture;
    EndCapture();
    captureGroup_ = group;
    captureField_ = field;
    capture_.Start(axis ? ControllerCapture::Kind::Axis : ControllerCapture::Kind::Button);
    auto giveUp = [this] {
        if (capture_.Waiting()) EndCapture();
    };
    captureWindow_ = createCaptureWindow_({[giveUp](uint16_t key) {
                                               if (key == kVirtualKeyEscape) giveUp();
                                           },
                                           {}, giveUp});
    captureWindow_->SetCaption(groups_[group].layout.fields[field].caption);
    ShowCaptureText();
    captureWindow_->Show();
}

// What the capture waits for; with no device plugged in, how to give up.
void FrmMoreSettings::ShowCaptureText() {
    if (!capture_.Waiting() || !captureWindow_) return;
    if (capture_.DeviceNames().empty())
        captureWindow_->SetLabelText("No controller is plugged in.\nEscape cancels.");
    else
        captureWindow_->SetLabelText(capture_.WaitingFor() == ControllerCapture::Kind::Axis ? "Turn the wheel..."
                                                                                               : "Press a button...");
}

void FrmMoreSettings::EndCapture() {
    capture_.Stop();
    if (captureWindow_) captureWindow_->Hide();
}

void FrmMoreSettings::JoystickInput(const input::JoystickEvent& event) {
    const auto waitingFor = capture_.WaitingFor();
    const auto binding = capture_.Take(event);
    if (event.kind == input::JoystickEventKind::Added || event.kind == input::JoystickEventKind::Removed) {
        ShowDevices();
        ShowCaptureText();
    }
    if (binding) {
        dialogs::FieldValues values = window_->Values();
        if (captureGroup_ < values.size() && captureField_ < values[captureGroup_].size())
            values[captureGroup_][captureField_] =
                BindingText(*binding, waitingFor == ControllerCapture::Kind::Axis ? "axis" : "button");
        window_->SetValues(values);
        EndCapture();
    }
    // The bars follow the raw axes (a gamepad's named axes repeat them) and the devices coming and going.
    if (event.kind == input::JoystickEventKind::Axis || event.kind == input::JoystickEventKind::Added ||
        event.kind == input::JoystickEventKind::Removed)
        ShowLevels();
}

void FrmMoreSettings::ShowLevels() {
    const dialogs::FieldValues values = window_->Values();
    for (size_t g = 0; g < groups_.size() && g < values.size(); ++g) {
        const auto& fields = groups_[g].layout.fields;
        for (size_t f = 0; f < fields.size() && f < values[g].size(); ++f) {
            if (fields[f].kind != dialogs::Field::Kind::AxisCapture) continue;
            std::optional<dialogs::AxisLevel> level;
            const auto binding = ParseBinding(values[g][f], "axis");
            if (const auto position = binding ? capture_.AxisPosition(*binding) : std::nullopt) {
                const auto& shape = groups_[g].shapeAxis;
                level = dialogs::AxisLevel{*position, shape ? shape(values[g], *position) : *position};
            }
            window_->SetLevel(g, f, level);
        }
    }
}

void FrmMoreSettings::ShowDevices() {
    std::string text;
    for (const auto& name : capture_.DeviceNames()) text += (text.empty() ? "" : ", ") + name;
    for (size_t g = 0; g < groups_.size(); ++g)
        if (groups_[g].layout.note) window_->SetNote(g, "Devices: " + (text.empty() ? std::string("none") : text));
}

}  // namespace config
