#pragma once
// The settings window: its controls, laid out at 96 dots per inch and scaled, and the events of its buttons.
// It knows nothing of the settings themselves; its owner fills and reads the controls.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dialogs {

// What the controls show.
struct SettingsControls {
    std::string resolutionText;        // the editable resolution combo box
    int textureQualityIndex = -1;      // Low, Medium, High; -1 when nothing is selected
    bool antiAliasing = false;         // the three check boxes
    bool soundFx = false;
    bool music = false;
    int wheelAxisIndex = -1;           // Mouse X, Mouse Y, Mouse Z; -1 when nothing is selected
    std::string mouseSensitivityText;  // the sensitivity text box
};

struct SettingsEvents {
    std::function<void(int defineRow)> define;  // a "Define" button, by its row from the top (0)
    std::function<void()> saveAndExit;          // "&Save and Exit"
    std::function<void()> exit;                 // "&Exit"
    std::function<void()> close;                // the close box
    std::function<void()> moreSettings;         // "&More Settings..."
};

class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual SettingsControls Controls() const = 0;
    virtual void SetControls(const SettingsControls& controls) = 0;
    // A message box over the window, waiting until the user dismisses it.
    virtual void ShowMessage(const std::string& text) = 0;
};

// The settings window on the desktop (FLTK), hidden until shown, with a row of a label and a "Define"
// button for each of the six captions.
std::unique_ptr<SettingsWindow> CreateSettingsWindow(SettingsEvents events, const std::vector<std::string>& defineRows);

}  // namespace dialogs
