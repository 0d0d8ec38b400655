#pragma once
// The settings dialog, opened by "-cfg" instead of the game: shows the settings read at start-up, captures
// key bindings through the key-capture dialog, and either saves the file and ends, or ends without writing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigFile.h"
#include "config/IniFile.h"
#include "config/frmDefine.h"
#include "platform/dialogs/SettingsWindow.h"

namespace config {

// Shows the settings dialog filled from the settings, its "&More Settings..." button opening the extra
// settings dialog on `extraSettings`, and runs the dialogs until the program ends; returns the process's
// exit status.
int RunSettingsDialog(Settings& settings, IniFile& extraSettings);

// Makes the settings window from its events and the captions of its "Define" rows.
using SettingsWindowFactory = std::function<std::unique_ptr<dialogs::SettingsWindow>(
    dialogs::SettingsEvents, const std::vector<std::string>& defineRows)>;

class FrmCfg {
public:
    // Shows and saves `settings`; builds the windows through the factories, the desktop ones by default.
    // "&More Settings..." runs `openMoreSettings`.
    explicit FrmCfg(Settings& settings, const SettingsWindowFactory& createWindow = dialogs::CreateSettingsWindow,
                    KeyCaptureWindowFactory createKeyCaptureWindow = dialogs::CreateKeyCaptureWindow,
                    std::function<void()> openMoreSettings = {});

    // Fills the controls from the settings and shows the window.
    void Show();
    // True once the dialog has ended the program by one of its buttons.
    bool Finished() const { return finished_; }

    // Fills the controls from the settings.
    void Form_Load();
    // A "Define" button: the binding of its row is the one the next capture stores into; the key-capture
    // dialog opens unless it is open already.
    void Define_Click(int defineRow);
    // "&Save and Exit": writes the file and ends; a resolution that is not two numbers at "x" is reported,
    // and then nothing is written and the dialog stays. A file that cannot be written ends the program
    // with the error report.
    void Command10_Click();
    // "&Exit": ends without writing.
    void Command11_Click();
    // The close box: the window closes without writing.
    void Form_Close();

    // The binding the next capture stores into (a name of the key bindings' table).
    std::string keyToDefine;

private:
    DialogValues ValuesToSave() const;

    Settings& settings_;
    std::unique_ptr<dialogs::SettingsWindow> window_;
    KeyCaptureWindowFactory createKeyCaptureWindow_;
    std::unique_ptr<frmDefine> keyCapture_;
    // The list indexes the settings gave when the dialog opened; a list that shows nothing (an index it
    // does not hold) saves these unchanged.
    int32_t loadedTextureQuality_ = -1;
    int32_t loadedWheelAxis_ = 0;
    bool finished_ = false;
};

}  // namespace config
