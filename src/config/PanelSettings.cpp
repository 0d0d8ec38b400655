#include "config/PanelSettings.h"

namespace config {
namespace {

constexpr int kLargestEdge = 16384;

IniTable<PanelSettings> PanelKeys(const std::string& section) {
    return {
        Choice(section, "output", &PanelSettings::output, PanelOutput::Off,
               {{"off", PanelOutput::Off}, {"window", PanelOutput::Window}})
            .About("Whether this picture shows in a window of its own"),
        Text(section, "screen", &PanelSettings::screen, std::string("0"))
            .About("Its screen, by its number from 0, a part of its name, or its size and place as 1920x1080+1920+0"),
        YesNo(section, "fullscreen", &PanelSettings::fullscreen, true)
            .About("The window covers its screen (no: it stands at x, y with the size width by height)"),
        Whole(section, "x", &PanelSettings::x, 0, 0, kLargestEdge).About("The window's left edge from the screen's left"),
        Whole(section, "y", &PanelSettings::y, 0, 0, kLargestEdge).About("The window's top edge from the screen's top"),
        Whole(section, "width", &PanelSettings::width, 640, 1, kLargestEdge).About("The window's width"),
        Whole(section, "height", &PanelSettings::height, 480, 1, kLargestEdge).About("The window's height"),
        Choice(section, "rotation", &PanelSettings::rotation, 0, {{"0", 0}, {"90", 90}, {"180", 180}, {"270", 270}})
            .About("Quarter turns clockwise, in degrees, for a screen mounted on its side"),
    };
}

// The fields of one window, the first and its size named after it.
SettingsGroup PanelGroup(const std::string& name, const IniTable<PanelSettings>& keys) {
    using Kind = dialogs::Field::Kind;
    return SettingsGroupOf(name, keys,
                           {
                               {"output", {name + " shows:", Kind::Choice, {}}},
                               {"screen", {"Screen (number or WxH+X+Y):", Kind::Text, {}}},
                               {"rotation", {"Turned (degrees clockwise):", Kind::Choice, {}}},
                               {"fullscreen", {"Fill the screen", Kind::Check, {}}},
                               {"x", {"Else left edge on the screen:", Kind::Text, {}}},
                               {"y", {"Top edge:", Kind::Text, {}}},
                               {"width", {name + " width:", Kind::Text, {}}},
                               {"height", {name + " height:", Kind::Text, {}}},
                           });
}

}  // namespace

const IniTable<PanelSettings> kBackglassKeys = PanelKeys("backglass");
const IniTable<PanelSettings> kMarqueeKeys = PanelKeys("marquee");

SettingsGroup ScreensGroup() {
    return JoinedGroup("Screens", {PanelGroup("Backglass", kBackglassKeys), PanelGroup("Marquee", kMarqueeKeys)});
}

}  // namespace config
