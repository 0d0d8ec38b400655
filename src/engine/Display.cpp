// The main window on its screen: its mode and the key that switches it, the mouse pointer, screenshots.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>
#include <system_error>
#include <variant>

#include "config/ConfigFile.h"
#include "config/KeyBindings.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/gfx/PngFile.h"
#include "platform/window/VirtualKeys.h"

namespace {

constexpr uint16_t kEnterKey = 0x0D;

// The most screenshots taken within one second under their own names.
constexpr int kMaxShotsInASecond = 100;

// Writes the picture as "lumdrv-20261213-070512.png" in the folder, or "-2", "-3"... after it for more in
// the same second: a name anything already has (even a link that leads nowhere) is passed over, never
// written through or replaced. The path written, or why nothing was.
std::variant<std::string, std::error_code> WriteScreenshot(const std::string& folder, const std::string& png) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::error_code error;
    for (int n = 1; n <= kMaxShotsInASecond; ++n) {
        const std::string path = folder + "/lumdrv-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
        error = files::WriteNewFile(path, png);
        if (!error) return path;
        if (error != std::errc::file_exists) break;
    }
    return error;
}

}  // namespace

window::Placement frmMain::PlacementFor(window::ScreenMode mode) const {
    window::Placement placement;
    placement.mode = mode;
    placement.screen = screenIndex;
    placement.width = static_cast<int>(std::lround(settings.screenWidth));
    placement.height = static_cast<int>(std::lround(settings.screenHeight));
    if (!display.windowPosition.centred) placement.position = display.windowPosition.at;
    return placement;
}

void frmMain::PlaceWindow(window::ScreenMode mode) {
    if (!window) return;
    screenMode = mode;
    window->Place(PlacementFor(mode));
    UpdateCursor();
}

void frmMain::RememberWindow() {
    if (!display.rememberWindow || !window || screenMode != window::ScreenMode::Windowed) return;
    const window::WindowArea area = window->Area();
    const config::WindowSize size{std::clamp(area.width96, config::kSmallestWindow.width, config::kLargestWindow.width),
                                  std::clamp(area.height96, config::kSmallestWindow.height, config::kLargestWindow.height)};
    if (auto error = config::SaveWindowPlace(config::ExtraSettingsPath(), size, area.position))
        std::cerr << "lumdrv: the window's size and place were not kept: " << *error << "\n";
}

void frmMain::UpdateCursor() {
    if (window) window->HideCursor(screenMode != window::ScreenMode::Windowed || !game.attractMode);
}

// A key binding wins over the display's keys.
bool frmMain::BindingHolds(uint16_t keyCode) const {
    for (const config::KeyBinding& binding : config::kKeyBindings)
        if (static_cast<uint16_t>(settings.*binding.setting) == keyCode) return true;
    return false;
}

bool frmMain::DisplayKeyDown(uint16_t keyCode, uint16_t shift) {
    if (keyCode != kEnterKey || shift != window::MOD_ALT || BindingHolds(keyCode)) return false;
    // Once for each press: the key's repeats while it is held change nothing.
    if (!fullscreenKeyHeld) {
        fullscreenKeyHeld = true;
        const window::ScreenMode fullscreen =
            display.mode == window::ScreenMode::Windowed ? window::ScreenMode::Borderless : display.mode;
        PlaceWindow(screenMode == window::ScreenMode::Windowed ? fullscreen : window::ScreenMode::Windowed);
    }
    return true;
}

bool frmMain::DisplayKeyUp(uint16_t keyCode, uint16_t shift) {
    if (BindingHolds(keyCode)) return false;
    if (keyCode == kEnterKey) fullscreenKeyHeld = false;
    if (display.screenshotKey == 0 || keyCode != display.screenshotKey || shift != 0) return false;
    screenshotDue = true;
    return true;
}

void frmMain::TakeScreenshot() {
    if (!dx.d3dDevice) return;
    const gfx::Image image = dx.d3dDevice->ReadPresentedWindow();
    if (image.width == 0 || image.height == 0) return;  // nothing shown yet
    const std::string folder = files::ScreenshotFolder();
    const std::optional<std::string> png = gfx::EncodePng(image);
    if (!png) {
        std::cerr << "lumdrv: no screenshot: the picture could not be encoded\n";
        ShowNotice("No screenshot: the picture could not be encoded");
        return;
    }
    files::MakeFolders(folder);
    const auto written = WriteScreenshot(folder, *png);
    if (const auto* error = std::get_if<std::error_code>(&written)) {
        std::cerr << "lumdrv: no screenshot in " << folder << ": " << error->message() << "\n";
        ShowNotice("No screenshot: " + error->message());
        return;
    }
    const std::string& path = std::get<std::string>(written);
    std::cout << "Screenshot: " << path << std::endl;
    ShowNotice("Screenshot saved as " + path);
}
