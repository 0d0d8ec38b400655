#pragma once
// A top-level window of the game: caption, client size at 96 dots per inch scaled by the display's density,
// key and close events. Events reach the handlers only inside the event pump (DoEvents).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/Image.h"
#include "platform/window/Screens.h"
#include "platform/window/Timers.h"

namespace window {

struct KeyHandlers {
    std::function<void(uint16_t code, uint16_t mask)> keyDown;  // again on every auto-repeat
    std::function<void(uint16_t code, uint16_t mask)> keyUp;
    std::function<void()> close;  // the close box
    std::function<void()> repaint;  // the window system lost what the window showed (exposed, resized)
};

// Where and how the window shows.
struct Placement {
    ScreenMode mode = ScreenMode::Windowed;
    int screen = 0;             // of ListScreens()
    int width = 0, height = 0;  // the resolution an exclusive screen is switched to
    // Windowed: where the window's top-left corner goes; none, or a point on no screen: centred on its screen.
    std::optional<Point> position;
    // Windowed with a region: a window without frame on this rectangle, from the screen's top left corner.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Region> region;
};

// Where a window stands: the top-left corner of its frame on the desktop (of the window itself when it
// has none), its client size at 96 dots per inch.
struct WindowArea {
    Point position;
    int width96 = 0, height96 = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual void Show() = 0;
    virtual void Focus() = 0;
    virtual bool Visible() const = 0;
    // The native handle the graphics device draws into (an SDL_Window*).
    virtual void* NativeHandle() = 0;
    virtual void SetKeyHandlers(KeyHandlers handlers) = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Shows the picture in the file stretched over the whole window (nothing when it cannot be read).
    virtual void ShowPicture(const std::string& imagePath) = 0;
    // Shows the image stretched over the whole window (nothing when it is empty).
    virtual void ShowImage(const gfx::Image& image) = 0;
    // Moves the window onto its screen in its mode; windowed, it has its first client size again, centred.
    virtual void Place(const Placement& placement) = 0;
    virtual WindowArea Area() const = 0;
    // Hides the mouse pointer while it is over the window, or shows it again.
    virtual void HideCursor(bool hide) = 0;
};

struct WindowOptions {
    std::string caption;
    int clientWidth96 = 0;  // client size at 96 dots per inch
    int clientHeight96 = 0;
    Placement placement;  // where it shows (windowed: centred on its screen)
    bool opengl = false;  // the graphics device will draw into it
    std::string iconPath;  // a picture for the window's icon; none when empty or unreadable
    bool resizable = false;
    // A splash picture rather than a working window: no entry in the task bar or the window list, and
    // kept below the other windows, so that it never shows over a fullscreen game.
    bool splash = false;
};

// Readies the platform before anything else runs: the usual signals (SIGTERM, SIGINT) end the process
// as they do for any program, rather than being turned into window events.
void PreparePlatform();

// From now on SIGTERM and SIGINT no longer end the process at once: the next event pump runs `onQuit`,
// as a window's close request would (a launcher ends a game this way and expects it to tidy up).
void QuitOnSignals(std::function<void()> onQuit);

// Creates a hidden SDL window; throws platform::PlatformError when it cannot.
std::unique_ptr<Window> CreateSdlWindow(const WindowOptions& options);

// The timers of the process's windows, on the system tick counter.
TimerSet& WindowTimers();

// Lets all pending window events run: key events, close requests, timer ticks, event callbacks.
void DoEvents();
// Waits until an event is pending or a timer is due, at most maxWaitMs; then nothing has run yet.
void WaitForEvents(uint32_t maxWaitMs);

// Queues a callback to run inside the next event pump (used by platform events such as the mouse's).
void PostCallback(std::function<void()> callback);

// Lets a platform service see every raw SDL event (an SDL_Event*) as the pump takes it, before the windows do.
using RawEventListener = std::function<void(const void* sdlEvent)>;
void AddRawEventListener(RawEventListener listener);

}  // namespace window
