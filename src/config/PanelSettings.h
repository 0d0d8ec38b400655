#pragma once
// The keys of a cabinet's further screens in lumdrv.ini: [backglass] (the upper panel's picture) and
// [marquee] (the machine's logo), each shown in a window of its own. Both are off unless asked for.

#include <ostream>
#include <string>

#include "config/IniTable.h"
#include "config/SettingsGroup.h"

namespace config {

enum class PanelOutput { Off, Window };

struct PanelSettings {
    PanelOutput output = PanelOutput::Off;
    // The screen, as [display] screen names it.
    std::string screen = "0";
    // Covers the whole screen; else the window stands at x, y (from the screen's top left corner) with
    // the size width by height.
    bool fullscreen = true;
    int x = 0, y = 0, width = 640, height = 480;
    // The picture's quarter turns clockwise, in degrees, for a screen mounted turned on its side.
    int rotation = 0;
};

// The keys of [backglass] and of [marquee].
extern const IniTable<PanelSettings> kBackglassKeys;
extern const IniTable<PanelSettings> kMarqueeKeys;

// The settings dialog's page of the two windows.
SettingsGroup ScreensGroup();

}  // namespace config
