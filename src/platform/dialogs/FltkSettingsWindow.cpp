// The settings window built from FLTK widgets.

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/fl_ask.H>

#include <array>

#include "platform/dialogs/DialogStyle.h"
#include "platform/dialogs/GroupBox.h"
#include "platform/dialogs/SettingsWindow.h"

namespace dialogs {

namespace {

constexpr int kClientWidth = 518;
constexpr int kClientHeight = 248;
constexpr const char* kCaption = "Game Settings";


// Selects a list entry, or nothing for an index the list does not hold.
void SelectEntry(Fl_Choice& list, int index) {
    list.value(index >= 0 && index < list.size() - 1 ? index : -1);
}

class FltkSettingsWindow final : public SettingsWindow {
public:
    FltkSettingsWindow(SettingsEvents events, const std::vector<std::string>& defineRows)
        : events_(std::move(events)), defineRows_(defineRows), defineHandlers_(defineRows.size()) {
        Build();
    }

    void Show() override { window_->show(); }
    void Hide() override { window_->hide(); }

    SettingsControls Controls() const override {
        SettingsControls controls;
        controls.resolutionText = cmbRes_->value();
        controls.textureQualityIndex = cmbMaxTexSize_->value();
        controls.antiAliasing = chkalpha_->value() != 0;
        controls.soundFx = chksoundfx_->value() != 0;
        controls.music = chkMusic_->value() != 0;
        controls.wheelAxisIndex = cmbWheelAxis_->value();
        controls.mouseSensitivityText = txtMouseMulti_->value();
        return controls;
    }

    void SetControls(const SettingsControls& controls) override {
        cmbRes_->value(controls.resolutionText.c_str());
        SelectEntry(*cmbMaxTexSize_, controls.textureQualityIndex);
        chkalpha_->value(controls.antiAliasing);
        chksoundfx_->value(controls.soundFx);
        chkMusic_->value(controls.music);
        SelectEntry(*cmbWheelAxis_, controls.wheelAxisIndex);
        txtMouseMulti_->value(controls.mouseSensitivityText.c_str());
    }

    void ShowMessage(const std::string& text) override {
        fl_message_title(kCaption);
        fl_alert("%s", text.c_str());
    }

private:
    void Build();
    void BuildGraphics();
    void BuildBling();
    void BuildInput();
    void BuildButtons();

    // A callback that runs one of the events; the event may be empty in a window nobody listens to.
    template <typename Event>
    static void Connect(Fl_Widget& widget, Event* event) {
        widget.callback([](Fl_Widget*, void* data) {
            if (auto& handler = *static_cast<Event*>(data)) handler();
        }, event);
    }

    SettingsEvents events_;
    std::vector<std::string> defineRows_;  // the captions; the labels show them as long as the window lives
    std::vector<std::function<void()>> defineHandlers_;  // one a row, never resized: the buttons point at them
    std::unique_ptr<Fl_Double_Window> window_;
    Fl_Input_Choice* cmbRes_ = nullptr;
    Fl_Choice* cmbMaxTexSize_ = nullptr;
    Fl_Check_Button* chkalpha_ = nullptr;
    Fl_Check_Button* chksoundfx_ = nullptr;
    Fl_Check_Button* chkMusic_ = nullptr;
    Fl_Choice* cmbWheelAxis_ = nullptr;
    Fl_Input* txtMouseMulti_ = nullptr;
};

void FltkSettingsWindow::Build() {
    PrepareDialogs();
    const int width = Scaled(kClientWidth), height = Scaled(kClientHeight);
    window_ = std::make_unique<Fl_Double_Window>((Fl::w() - width) / 2, (Fl::h() - height) / 2, width, height,
                                                 kCaption);
    BuildGraphics();
    BuildBling();
    BuildInput();
    BuildButtons();
    window_->end();
    window_->callback([](Fl_Widget*, void* data) {
        // Escape does not close this dialog: only the close box and the two buttons end it.
        if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
        auto& close = static_cast<FltkSettingsWindow*>(data)->events_.close;
        if (close) close();
    }, this);
}

void FltkSettingsWindow::BuildGraphics() {
    auto* group = new GroupBox(Scaled(8), Scaled(6), Scaled(254), Scaled(120), "Graphics");
    cmbRes_ = new Fl_Input_Choice(Scaled(18), Scaled(42), Scaled(140), Scaled(22),
                                  "Resolution (Manually Type for Custom)");
    cmbRes_->align(FL_ALIGN_TOP_LEFT);
    for (const char* entry : {"320x240", "640x480", "800x600", "1024x768", "1600x1200"}) cmbRes_->add(entry);
    cmbMaxTexSize_ = new Fl_Choice(Scaled(108), Scaled(72), Scaled(100), Scaled(22), "Texture Quality:");
    for (const char* entry : {"Low", "Medium", "High"}) cmbMaxTexSize_->add(entry);
    chkalpha_ = new Fl_Check_Button(Scaled(16), Scaled(98), Scaled(200), Scaled(22), "Anti-Aliasing");
    group->end();
}

void FltkSettingsWindow::BuildBling() {
    auto* group = new GroupBox(Scaled(8), Scaled(132), Scaled(254), Scaled(74), "Bling");
    // The long caption wraps onto a second line within the group.
    chksoundfx_ = new Fl_Check_Button(Scaled(16), Scaled(148), Scaled(238), Scaled(30),
                                      "Enable Inauthentic EM Sounds (Recommended)");
    chksoundfx_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    chkMusic_ = new Fl_Check_Button(Scaled(16), Scaled(180), Scaled(238), Scaled(22), "Enable Music");
    group->end();
}

void FltkSettingsWindow::BuildInput() {
    const int left = 270, right = 510, rowHeight = 20, rowStep = 22;
    auto* group = new GroupBox(Scaled(left), Scaled(6), Scaled(right - left), Scaled(200), "Input");
    auto rowTop = [&](int row) { return Scaled(24 + row * rowStep); };

    cmbWheelAxis_ = new Fl_Choice(Scaled(420), rowTop(0), Scaled(82), Scaled(rowHeight), "Turn Wheel:");
    for (const char* entry : {"Mouse X", "Mouse Y", "Mouse Z"}) cmbWheelAxis_->add(entry);
    txtMouseMulti_ = new Fl_Input(Scaled(458), rowTop(1), Scaled(44), Scaled(rowHeight), "Mouse Sensitivity (0-100)");
    txtMouseMulti_->value("100");

    for (int row = 0; row < static_cast<int>(defineRows_.size()); ++row) {
        const int top = rowTop(row + 2);
        auto* label = new Fl_Box(Scaled(left + 8), top, Scaled(168), Scaled(rowHeight), defineRows_[row].c_str());
        label->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        auto* button = new Fl_Button(Scaled(446), top, Scaled(56), Scaled(rowHeight), "Define");
        defineHandlers_[row] = [this, row] {
            if (events_.define) events_.define(row);
        };
        Connect(*button, &defineHandlers_[row]);
    }
    group->end();
}

void FltkSettingsWindow::BuildButtons() {
    auto* save = new Fl_Button(Scaled(8), Scaled(214), Scaled(110), Scaled(26), "&Save and Exit");
    Connect(*save, &events_.saveAndExit);
    auto* exit = new Fl_Button(Scaled(126), Scaled(214), Scaled(80), Scaled(26), "&Exit");
    Connect(*exit, &events_.exit);
    auto* more = new Fl_Button(Scaled(380), Scaled(214), Scaled(130), Scaled(26), "&More Settings...");
    Connect(*more, &events_.moreSettings);
}

}  // namespace

std::unique_ptr<SettingsWindow> CreateSettingsWindow(SettingsEvents events, const std::vector<std::string>& defineRows) {
    return std::make_unique<FltkSettingsWindow>(std::move(events), defineRows);
}

}  // namespace dialogs
