#include "config/FrmCfg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "config/FrmMoreSettings.h"
#include "config/KeyBindings.h"
#include "platform/dialogs/DialogLoop.h"
#include "platform/window/ErrorReport.h"

namespace config {

namespace {

constexpr const char* kBadResolutionMessage =
    "The resolution must be two numbers with an \"x\" between them, such as \"800x600\".";

// The captions of the "Define" rows: the key bindings, in order.
std::vector<std::string> DefineRows() {
    std::vector<std::string> rows;
    for (const KeyBinding& binding : kKeyBindings) rows.emplace_back(binding.caption);
    return rows;
}

// A number as the file writes it, without the blanks around it.
std::string ShownNumber(double value, int significantDigits) {
    std::string text = NumberText(value, significantDigits);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The texture quality index of a texture size: size / 256 - 1, rounded to the nearest integer with halves to
// the even neighbour (the default rounding mode); -1 (none) for a size that gives no integer index.
int32_t TextureQualityIndex(double maxTexSize) {
    const double index = std::nearbyint(maxTexSize / 256 - 1);
    if (!(index >= std::numeric_limits<int32_t>::min() && index <= std::numeric_limits<int32_t>::max())) return -1;
    return static_cast<int32_t>(index);
}

// What a list shows for an index: that entry, or nothing (-1) when the list holds no such entry.
int ListSelection(int32_t index, int entryCount) { return index >= 0 && index < entryCount ? index : -1; }

constexpr int kTextureQualityEntries = 3;  // Low, Medium, High
constexpr int kWheelAxisEntries = 3;       // Mouse X, Mouse Y, Mouse Z

}  // namespace

FrmCfg::FrmCfg(Settings& settings, const SettingsWindowFactory& createWindow,
               KeyCaptureWindowFactory createKeyCaptureWindow, std::function<void()> openMoreSettings)
    : settings_(settings),
      window_(createWindow({
          [this](int row) { Define_Click(row); },
          [this] { Command10_Click(); },
          [this] { Command11_Click(); },
          [this] { Form_Close(); },
          std::move(openMoreSettings),
      }, DefineRows())),
      createKeyCaptureWindow_(std::move(createKeyCaptureWindow)) {}

void FrmCfg::Show() {
    Form_Load();
    window_->Show();
}

void FrmCfg::Form_Load() {
    const Settings& settings = settings_;
    loadedTextureQuality_ = TextureQualityIndex(settings.maxTexSize);
    loadedWheelAxis_ = settings.wheelAxis;

    dialogs::SettingsControls controls;
    controls.resolutionText = ShownNumber(settings.screenWidth, 7) + "x" + ShownNumber(settings.screenHeight, 7);
    controls.textureQualityIndex = ListSelection(loadedTextureQuality_, kTextureQualityEntries);
    controls.antiAliasing = settings.antiAliasing;
    controls.soundFx = settings.soundFxEnabled;
    controls.music = settings.musicEnabled;
    controls.wheelAxisIndex = ListSelection(loadedWheelAxis_, kWheelAxisEntries);
    controls.mouseSensitivityText = ShownNumber(100.0 * settings.mouseMulti, 15);
    window_->SetControls(controls);
}

void FrmCfg::Define_Click(int defineRow) {
    if (defineRow < 0 || defineRow >= static_cast<int>(kKeyBindings.size())) return;
    keyToDefine = kKeyBindings[defineRow].name;
    if (keyCapture_ && keyCapture_->IsOpen()) return;
    keyCapture_ = std::make_unique<frmDefine>(settings_, keyToDefine, createKeyCaptureWindow_);
    keyCapture_->Show();
}

DialogValues FrmCfg::ValuesToSave() const {
    const dialogs::SettingsControls controls = window_->Controls();
    DialogValues values;
    values.resolutionText = controls.resolutionText;
    values.textureQualityIndex = controls.textureQualityIndex >= 0 ? controls.textureQualityIndex
                                                                   : loadedTextureQuality_;
    values.antiAliasing = controls.antiAliasing;
    values.soundFx = controls.soundFx;
    values.music = controls.music;
    values.wheelAxisIndex = controls.wheelAxisIndex >= 0 ? controls.wheelAxisIndex : loadedWheelAxis_;
    values.mouseSensitivityText = controls.mouseSensitivityText;
    return values;
}

void FrmCfg::Command10_Click() {
    try {
        if (savecfg(settings_, ValuesToSave()) == SaveResult::BadResolution) {
            window_->ShowMessage(kBadResolutionMessage);
            return;
        }
    } catch (const platform::PlatformError& error) {
        platform::ReportAndExit(error);
    }
    finished_ = true;
}

void FrmCfg::Command11_Click() { finished_ = true; }

void FrmCfg::Form_Close() { window_->Hide(); }

int RunSettingsDialog(Settings& settings, IniFile& extraSettings) {
    FrmMoreSettings moreSettings(extraSettings, ExtraSettingsPath());
    FrmCfg form(settings, dialogs::CreateSettingsWindow, dialogs::CreateKeyCaptureWindow,
                [&moreSettings] { moreSettings.Show(); });
    form.Show();
    dialogs::RunDialogs([&form] { return form.Finished(); });
    return 0;
}

}  // namespace config
