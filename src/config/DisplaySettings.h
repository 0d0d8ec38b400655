#pragma once
// The display's keys in lumdrv.ini ([display]): how the game window shows on which screen, the screenshot
// key and the present pacing. Without them the game opens its 640 x 480 window, as it always has.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/IniTable.h"
#include "config/PanelSettings.h"
#include "config/SettingsGroup.h"
#include "platform/window/Screens.h"

namespace config {

using DisplayMode = window::ScreenMode;

// The window's client size at 96 dots per inch (scaled by the screen's density like every window).
struct WindowSize {
    int width = 640, height = 480;
    bool operator==(const WindowSize&) const = default;
};
inline constexpr WindowSize kSmallestWindow{320, 240};
inline constexpr WindowSize kLargestWindow{7680, 4320};

// Where the window's top-left corner goes: centred on its screen, or at a point of the desktop.
struct WindowPosition {
    bool centred = true;
    window::Point at;
    bool operator==(const WindowPosition&) const = default;
};

// "640x480" (blanks around the "x" allowed, "X" too), each side within the smallest and largest window.
std::optional<WindowSize> ParseWindowSize(const std::string& text);

struct DisplaySettings {
    DisplayMode mode = DisplayMode::Windowed;
    // The screen: its number from 0, or a part of its name (letter case aside).
    std::string screen = "0";
    // The virtual-key code of the screenshot key; 0 for none.
    uint16_t screenshotKey = 0x7B;  // F12
    // Presents wait for the screen's refresh; off only for measuring.
    bool pacing = true;
    WindowSize windowSize;
    WindowPosition windowPosition;
    // The window's size and place are kept in the file when the game ends.
    bool rememberWindow = false;
    // A line in attract mode naming the keys and buttons as they are bound.
    bool keyHints = false;
    // A line at the top with the frames per second, the frame time and the last key's age.
    bool showStats = false;
    // The cabinet's further screens, of their own sections.
    PanelSettings backglass;
    PanelSettings marquee;
};

extern const IniTable<DisplaySettings> kDisplayKeys;

inline constexpr uint16_t kVirtualKeyF1 = 0x70;
// The words of a key setting that takes a function key: "none" (0), then F1 to F24 with their virtual-key codes.
std::vector<std::pair<std::string, uint16_t>> FunctionKeyWords();

// The display settings of `file` with those of the further screens.
DisplaySettings ReadDisplaySettings(const IniFile& file);

// Writes the window's size and place into the extra settings file at `path` (keeping the rest of it);
// the system's description of a failure, or nothing.
std::optional<std::string> SaveWindowPlace(const std::string& path, WindowSize size, window::Point position);

// The "Display" group of the extra settings dialog.
SettingsGroup DisplayGroup();

}  // namespace config
