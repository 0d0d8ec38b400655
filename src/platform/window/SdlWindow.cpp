#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/files/Files.h"
#include "platform/errors/PlatformError.h"
#include "platform/gfx/FileBytes.h"
#include "platform/gfx/ImageFile.h"
#include "platform/window/EventPump.h"
#include "platform/window/StackBelow.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPicture.h"

namespace window {
namespace {

void InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A fullscreen window stays when another screen takes the focus (a cabinet's second screen).
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // In a Wayland session the windows are the compositor's own, which alone places them on the screen
    // asked for; X11 stays the fallback. A driver the user names wins.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("SDL_VIDEODRIVER") && wayland && *wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw platform::PlatformError(platform::ERR_DEVICE, std::string("No display: ") + SDL_GetError());
}

// The picture of an image file, decoded and checked as every texture is; empty when it cannot be read.
gfx::Image LoadPicture(const std::string& path) {
    if (!files::FileExists(path)) return {};
    try {
        const std::string file = files::Resolve(path);
        return gfx::DecodeImage(gfx::ReadFileBytes(file), file);
    } catch (const platform::PlatformError&) {
        return {};
    }
}

// A surface holding the image; none when it is empty.
SDL_Surface* SurfaceOf(const gfx::Image& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, image.rgba.data() + y * rowBytes,
                    rowBytes);
    return surface;
}

// The display's density against the 96 dots per inch the sizes are given at.
double DisplayScale() {
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0 || !(dpi > 0)) return 1.0;
    double scale = std::round(dpi / 96.0 * 4.0) / 4.0;  // in quarter steps
    return std::clamp(scale, 1.0, 4.0);
}

// True when the point lies on one of the screens.
bool OnAScreen(Point point) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        const SDL_Point p{point.x, point.y};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&p, &bounds)) return true;
    }
    return false;
}

// Where a placed window stands and how: its rectangle on the desktop, its frame, its fullscreen flag.
struct Frame {
    SDL_Rect rect{};
    bool bordered = true;
    Uint32 fullscreen = 0;
    std::optional<SDL_DisplayMode> mode;  // the mode an exclusive screen is switched to
};

Frame FrameOf(const Placement& placement, int windowedWidth, int windowedHeight) {
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(placement.screen, &bounds);
    if (placement.mode == ScreenMode::Windowed && placement.region) {
        const Placement::Region& region = *placement.region;
        return {{bounds.x + region.x, bounds.y + region.y, region.width, region.height}, false, 0, std::nullopt};
    }
    if (placement.mode == ScreenMode::Windowed) {
        if (placement.position && OnAScreen(*placement.position))
            return {{placement.position->x, placement.position->y, windowedWidth, windowedHeight}, true, 0, std::nullopt};
        return {{bounds.x + (bounds.w - windowedWidth) / 2, bounds.y + (bounds.h - windowedHeight) / 2, windowedWidth,
                 windowedHeight},
                true, 0, std::nullopt};
    }
    // The window covers the screen by itself too, for window systems that leave fullscreen to a window
    // manager and have none running.
    Frame frame{bounds, false, SDL_WINDOW_FULLSCREEN_DESKTOP, std::nullopt};
    if (placement.mode == ScreenMode::Exclusive) {
        SDL_DisplayMode wanted{}, closest{};
        wanted.w = placement.width;
        wanted.h = placement.height;
        if (SDL_GetClosestDisplayMode(placement.screen, &wanted, &closest)) {
            frame.mode = closest;
            frame.rect.w = closest.w;
            frame.rect.h = closest.h;
        }
        frame.fullscreen = SDL_WINDOW_FULLSCREEN;
    }
    return frame;
}

class SdlWindow : public Window, public SdlEventTarget {
public:
    // The window is made where its placement puts it: a window manager places a window when it first shows,
    // from where it was made (and makes a window fullscreen on the screen it covers then).
    explicit SdlWindow(const WindowOptions& options)
        : placement_(options.placement), resizable_(options.resizable), splash_(options.splash) {
        InitVideo();
        scale_ = DisplayScale();
        windowedWidth_ = static_cast<int>(std::lround(options.clientWidth96 * scale_));
        windowedHeight_ = static_cast<int>(std::lround(options.clientHeight96 * scale_));
        const Frame frame = FrameOf(options.placement, windowedWidth_, windowedHeight_);
        const bool framed = frame.bordered && frame.fullscreen == 0;
        const Uint32 flags = SDL_WINDOW_HIDDEN | (options.opengl ? SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI : 0) |
                             (framed && resizable_ ? SDL_WINDOW_RESIZABLE : 0) | (framed ? 0 : SDL_WINDOW_BORDERLESS) |
                             (options.splash ? SDL_WINDOW_SKIP_TASKBAR : 0);
        // A frame that the graphics device draws has an alpha channel, which its present fills with 1: so a
        // compositor shows it opaque (one without showed through on some drivers).
        if (options.opengl) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        window_ = SDL_CreateWindow(options.caption.c_str(), frame.rect.x, frame.rect.y, frame.rect.w, frame.rect.h, flags);
        if (!window_)
            throw platform::PlatformError(platform::ERR_DEVICE,
                                          "The window \"" + options.caption + "\" could not be made: " + SDL_GetError());
        RegisterTarget(SDL_GetWindowID(window_), this);
        if (!options.iconPath.empty()) {
            if (SDL_Surface* icon = SurfaceOf(LoadPicture(options.iconPath))) {
                SDL_SetWindowIcon(window_, icon);
                SDL_FreeSurface(icon);
            }
        }
        if (frame.mode) SDL_SetWindowDisplayMode(window_, &*frame.mode);
        if (frame.fullscreen) SDL_SetWindowFullscreen(window_, frame.fullscreen);
    }
    ~SdlWindow() override {
        UnregisterTarget(SDL_GetWindowID(window_));
        if (picture_) {
            RemoveWindowPicture(window_);
            SDL_FreeSurface(picture_);
        }
        SDL_DestroyWindow(window_);
    }

    void Show() override {
        SDL_ShowWindow(window_);
        DrawPicture();
    }
    void Focus() override {
        SDL_RaiseWindow(window_);
        SDL_SetWindowInputFocus(window_);
    }
    bool Visible() const override { return SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN; }
    void* NativeHandle() override { return window_; }
    void SetKeyHandlers(KeyHandlers handlers) override { handlers_ = std::move(handlers); }
    int ClientWidth() const override {
        int w = 0;
        SDL_GetWindowSize(window_, &w, nullptr);
        return w;
    }
    int ClientHeight() const override {
        int h = 0;
        SDL_GetWindowSize(window_, nullptr, &h);
        return h;
    }
    void ShowPicture(const std::string& imagePath) override { ShowImage(LoadPicture(imagePath)); }
    void ShowImage(const gfx::Image& image) override {
        if (picture_) SDL_FreeSurface(picture_);
        picture_ = SurfaceOf(image);
        DrawPicture();
    }

    void Place(const Placement& placement) override {
        placement_ = placement;
        SDL_SetWindowFullscreen(window_, 0);
        const Frame frame = FrameOf(placement, windowedWidth_, windowedHeight_);
        SDL_SetWindowBordered(window_, frame.bordered ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowResizable(window_, frame.bordered && resizable_ ? SDL_TRUE : SDL_FALSE);
        if (frame.mode) SDL_SetWindowDisplayMode(window_, &*frame.mode);
        SDL_SetWindowSize(window_, frame.rect.w, frame.rect.h);
        SDL_SetWindowPosition(window_, frame.rect.x, frame.rect.y);
        if (frame.fullscreen) SDL_SetWindowFullscreen(window_, frame.fullscreen);
    }
    WindowArea Area() const override {
        WindowArea area;
        // The corner of the frame the window manager put around it, which is what placing it moves.
        int x = 0, y = 0, frameTop = 0, frameLeft = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        if (SDL_GetWindowBordersSize(window_, &frameTop, &frameLeft, nullptr, nullptr) != 0) frameTop = frameLeft = 0;
        area.position = {x - frameLeft, y - frameTop};
        area.width96 = static_cast<int>(std::lround(ClientWidth() / scale_));
        area.height96 = static_cast<int>(std::lround(ClientHeight() / scale_));
        return area;
    }
    void HideCursor(bool hide) override {
        if (hide == cursorHidden_) return;
        cursorHidden_ = hide;
        SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
    }

    void HandleEvent(const SDL_Event& event) override {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const uint16_t code = VirtualKeyFromSdl(event.key.keysym.sym);
                if (code == 0) break;
                const uint16_t mask = ModifierMaskFromSdl(event.key.keysym.mod);
                auto& handler = event.type == SDL_KEYDOWN ? handlers_.keyDown : handlers_.keyUp;
                if (handler) handler(code, mask);
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE && handlers_.close) handlers_.close();
                // Once the window manager has taken the window on, it hears the request to keep it below.
                if (event.window.event == SDL_WINDOWEVENT_SHOWN && splash_) KeepBelowOthers(window_);
                if (event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_MOVED)
                    KeepOnItsScreen();
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESIZED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    DrawPicture();
                    if (handlers_.repaint) handlers_.repaint();
                }
                break;
        }
    }

private:
    // A window manager may map a fullscreen window on another screen than the one it was made on (it can
    // take the window on before it has heard where it stands): then it is placed again, a few times at most.
    void KeepOnItsScreen() {
        if (placement_.mode == ScreenMode::Windowed || replacements_ >= kMostReplacements) return;
        const int screen = SDL_GetWindowDisplayIndex(window_);
        if (screen < 0 || screen == placement_.screen) return;
        ++replacements_;
        Place(placement_);
    }

    // The picture is stretched over the whole window.
    void DrawPicture() {
        if (picture_ && Visible()) DrawWindowPicture(window_, picture_);
    }

    SDL_Window* window_ = nullptr;
    SDL_Surface* picture_ = nullptr;
    KeyHandlers handlers_;
    Placement placement_;
    static constexpr int kMostReplacements = 3;
    int replacements_ = 0;
    bool resizable_;
    bool splash_;
    double scale_ = 1;
    int windowedWidth_ = 0, windowedHeight_ = 0;
    bool cursorHidden_ = false;
};

}  // namespace

std::vector<Screen> ListScreens() {
    InitVideo();
    std::vector<Screen> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        SDL_GetDisplayBounds(i, &bounds);
        const char* name = SDL_GetDisplayName(i);
        screens.push_back({name ? name : "", bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return screens;
}

void PreparePlatform() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

std::unique_ptr<Window> CreateSdlWindow(const WindowOptions& options) { return std::make_unique<SdlWindow>(options); }

}  // namespace window
