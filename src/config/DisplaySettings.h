#pragma once
// The display's keys in lumdrv.ini ([display]): how the game window shows on which screen, the screenshot
// key and the present pacing. Without them the game opens its 640 x 480 window, as it always has.

#include <cstdint>
#include <ostream>
#include <string>

#include "config/IniTable.h"
#include "config/SettingsGroup.h"
#include "platform/window/Screens.h"

namespace config {

using DisplayMode = window::ScreenMode;

struct DisplaySettings {
    DisplayMode mode = DisplayMode::Windowed;
    // The screen: its number from 0, or a part of its name (letter case aside).
    std::string screen = "0";
    // The virtual-key code of the screenshot key; 0 for none.
    uint16_t screenshotKey = 0x7B;  // F12
    // Presents wait for the screen's refresh; off only for measuring.
    bool pacing = true;
};

extern const IniTable<DisplaySettings> kDisplayKeys;

// The display settings of `file`, with a line on `warnings` for each value that does not fit.
DisplaySettings ReadDisplaySettings(const IniFile& file, std::ostream& warnings);

// The "Display" group of the extra settings dialog.
SettingsGroup DisplayGroup();

}  // namespace config
