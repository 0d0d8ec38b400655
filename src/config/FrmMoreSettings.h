#pragma once
// The extra settings dialog, opened by the settings dialog's "&More Settings..." button: the groups of
// lumdrv.ini's keys, saved into that file by "&Save"; "&Cancel" closes it without writing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/IniFile.h"
#include "config/SettingsGroup.h"
#include "platform/dialogs/FieldsWindow.h"

namespace config {

// The dialog's groups, top to bottom.
std::vector<SettingsGroup> MoreSettingsGroups();

using FieldsWindowFactory = std::function<std::unique_ptr<dialogs::FieldsWindow>(
    const std::string& caption, std::vector<dialogs::FieldGroup>, dialogs::FieldsEvents)>;

class FrmMoreSettings {
public:
    // Shows `file`'s settings and saves them to `path`; builds the window through the factory, the desktop
    // one by default.
    FrmMoreSettings(IniFile& file, std::string path, std::vector<SettingsGroup> groups = MoreSettingsGroups(),
                    const FieldsWindowFactory& createWindow = dialogs::CreateFieldsWindow);

    // Fills the fields from the file and shows the window.
    void Show();
    // "&Save": puts the values into the file and writes it, then closes. A value that does not fit, or a
    // file that cannot be written, is reported and the dialog stays, the file on disk as it was.
    void Save_Click();
    // "&Cancel" and the close box: closes without writing.
    void Cancel_Click();

private:
    IniFile& file_;
    std::string path_;
    std::vector<SettingsGroup> groups_;
    std::unique_ptr<dialogs::FieldsWindow> window_;
};

}  // namespace config
