#pragma once
// The key-capture window: one label and no focusable control, so every key goes to the window itself.
// It reports key downs and key ups as virtual-key codes, and its close box; Escape and Tab are keys like
// any other here (they neither close the window nor move the focus).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dialogs {

struct KeyCaptureEvents {
    std::function<void(uint16_t virtualKey)> keyDown;  // again on every auto-repeat
    std::function<void(uint16_t virtualKey)> keyUp;
    std::function<void()> close;  // the close box
};

class KeyCaptureWindow {
public:
    virtual ~KeyCaptureWindow() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    // The label near the middle of the window, sized to its text.
    virtual std::string LabelText() const = 0;
    virtual void SetLabelText(const std::string& text) = 0;
    // The title bar's text, "Press The Key For:  " until set.
    virtual void SetCaption(const std::string& text) = 0;
};

// The key-capture window on the desktop (FLTK), hidden until shown.
std::unique_ptr<KeyCaptureWindow> CreateKeyCaptureWindow(KeyCaptureEvents events);

}  // namespace dialogs
