#pragma once
// The key-capture dialog: the user presses and releases a key, and its virtual-key code goes into the
// key binding that the settings dialog's `keyToDefine` names.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "config/Settings.h"
#include "platform/dialogs/KeyCaptureWindow.h"

namespace config {

using KeyCaptureWindowFactory =
    std::function<std::unique_ptr<dialogs::KeyCaptureWindow>(dialogs::KeyCaptureEvents)>;

class frmDefine {
public:
    // Builds the window (hidden) through `createWindow`; the desktop one by default. The captured key goes
    // into the binding of `settings` that `keyToDefine` names when it is stored: "p1left", "p1right",
    // "start1", "coinup", "viewchange" or "exitkey" (letter case as written); any other name stores nothing.
    frmDefine(Settings& settings, const std::string& keyToDefine,
              const KeyCaptureWindowFactory& createWindow = dialogs::CreateKeyCaptureWindow);

    // Shows the window with an empty Label1.
    void Show();
    // True from Show until the window has closed.
    bool IsOpen() const { return open_; }

    // Label1 shows the code of the last key pressed, modifiers included.
    void Form_KeyDown(uint16_t virtualKey);
    // The first key release stores the code shown and closes the window.
    void Form_KeyUp(uint16_t virtualKey);
    // The close box, and every other route by which the window closes: stores the code shown, then closes.
    void Form_Close();

    // Stores Label1's code into the binding named by keyToDefine, then closes the window. A Label1 that
    // holds no 16-bit number (no key was pressed) leaves the binding as it was.
    void CommitKey();

private:
    Settings& settings_;
    const std::string& keyToDefine_;
    std::unique_ptr<dialogs::KeyCaptureWindow> window_;
    bool open_ = false;
    bool closing_ = false;
};

}  // namespace config
