#include "config/PanelSettings.h"

namespace config {
namespace {

constexpr int kLargestEdge = 16384;

IniTable<PanelSettings> PanelKeys(const std::string& section) {
    return {
        Choice(section, "output", &PanelSettings::output, PanelOutput::Off,
               {{"off", PanelOutput::Off}, {"window", PanelOutput::Window}}),
        Text(section, "screen", &PanelSettings::screen, std::string("0")),
        YesNo(section, "fullscreen", &PanelSettings::fullscreen, true),
        Whole(section, "x", &PanelSettings::x, 0, 0, kLargestEdge),
        Whole(section, "y", &PanelSettings::y, 0, 0, kLargestEdge),
        Whole(section, "width", &PanelSettings::width, 640, 1, kLargestEdge),
        Whole(section, "height", &PanelSettings::height, 480, 1, kLargestEdge),
        Choice(section, "rotation", &PanelSettings::rotation, 0, {{"0", 0}, {"90", 90}, {"180", 180}, {"270", 270}}),
    };
}

SettingsGroup PanelGroup(const std::string& caption, const IniTable<PanelSettings>& keys) {
    using Kind = dialogs::Field::Kind;
    return SettingsGroupOf(caption, keys,
                           {
                               {"output", {"Show:", Kind::Choice, {}}},
                               {"screen", {"Screen (number, part of name, or WxH+X+Y):", Kind::Text, {}}},
                               {"rotation", {"Rotation (degrees clockwise):", Kind::Choice, {}}},
                               {"fullscreen", {"Fill the screen", Kind::Check, {}}},
                               {"x", {"Else left edge on the screen:", Kind::Text, {}}},
                               {"y", {"Top edge:", Kind::Text, {}}},
                               {"width", {"Width:", Kind::Text, {}}},
                               {"height", {"Height:", Kind::Text, {}}},
                           });
}

}  // namespace

const IniTable<PanelSettings> kBackglassKeys = PanelKeys("backglass");
const IniTable<PanelSettings> kMarqueeKeys = PanelKeys("marquee");

SettingsGroup BackglassGroup() { return PanelGroup("Backglass window", kBackglassKeys); }
SettingsGroup MarqueeGroup() { return PanelGroup("Marquee window", kMarqueeKeys); }

}  // namespace config
