#pragma once
// The extra settings dialog, opened by the settings dialog's "&More Settings..." button: the groups of
// lumdrv.ini's keys, saved into that file by "&Save"; "&Cancel" closes it without writing. While it is
// shown it hears the joysticks: the devices plugged in are noted under the groups that ask for a note, and
// a field's "Capture..." button waits, in a window like the key-capture one, for the axis turned or the
// button pressed and puts its binding into the field; the bar under an axis field follows the bound axis,
// shaped as the fields stand.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ControllerCapture.h"
#include "config/IniFile.h"
#include "config/SettingsGroup.h"
#include "config/frmDefine.h"
#include "platform/dialogs/DialogLoop.h"
#include "platform/dialogs/FieldsWindow.h"
#include "platform/input/Joysticks.h"

namespace config {

// The dialog's groups, a tab each, left to right.
std::vector<SettingsGroup> MoreSettingsGroups();

using FieldsWindowFactory = std::function<std::unique_ptr<dialogs::FieldsWindow>(
    const std::string& caption, std::vector<dialogs::FieldGroup>, dialogs::FieldsEvents)>;

class FrmMoreSettings {
public:
    // Shows `file`'s settings and saves them to `path`; builds the windows through the factories, the
    // desktop ones by default.
    FrmMoreSettings(IniFile& file, std::string path, std::vector<SettingsGroup> groups = MoreSettingsGroups(),
                    const FieldsWindowFactory& createWindow = dialogs::CreateFieldsWindow,
                    KeyCaptureWindowFactory createCaptureWindow = dialogs::CreateKeyCaptureWindow);

    // Fills the fields from the file, opens the joysticks and shows the window.
    void Show();
    // "&Save": puts the values into the file and writes it, then closes. A value that does not fit, or a
    // file that cannot be written, is reported and the dialog stays, the file on disk as it was.
    void Save_Click();
    // "&Cancel" and the close box: closes without writing.
    void Cancel_Click();
    // A "Capture..." button: waits for an axis ("Turn the wheel...") or a button ("Press a button...");
    // while no device is plugged in, the window says so and that Escape cancels. Escape or the capture window's close box gives up and leaves the field as it was.
    void Capture_Click(size_t group, size_t field);

private:
    void Close();
    void JoystickInput(const input::JoystickEvent& event);
    void ShowDevices();
    void ShowLevels();
    void EndCapture();
    void ShowCaptureText();

    IniFile& file_;
    std::string path_;
    std::vector<SettingsGroup> groups_;
    std::unique_ptr<dialogs::FieldsWindow> window_;
    KeyCaptureWindowFactory createCaptureWindow_;
    ControllerCapture capture_;
    size_t captureGroup_ = 0, captureField_ = 0;
    std::unique_ptr<dialogs::KeyCaptureWindow> captureWindow_;
    std::unique_ptr<input::Joysticks> joysticks_;
    std::unique_ptr<dialogs::RepeatingTimer> pump_;  // lets the joysticks' events run inside the dialogs' loop
};

}  // namespace config
