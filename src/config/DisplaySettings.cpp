#include "config/DisplaySettings.h"

#include <utility>
#include <vector>

namespace config {
namespace {

constexpr uint16_t kVirtualKeyF1 = 0x70;

// "none", then the function keys F1 to F24 with their virtual-key codes.
std::vector<std::pair<std::string, uint16_t>> ScreenshotKeyWords() {
    std::vector<std::pair<std::string, uint16_t>> words = {{"none", 0}};
    for (uint16_t n = 1; n <= 24; ++n) words.emplace_back("F" + std::to_string(n), kVirtualKeyF1 + n - 1);
    return words;
}

}  // namespace

const IniTable<DisplaySettings> kDisplayKeys = {
    Choice("display", "mode", &DisplaySettings::mode, DisplayMode::Windowed,
           {{"windowed", DisplayMode::Windowed},
            {"borderless", DisplayMode::Borderless},
            {"exclusive", DisplayMode::Exclusive}}),
    Text("display", "screen", &DisplaySettings::screen, std::string("0")),
    Choice("display", "screenshot_key", &DisplaySettings::screenshotKey, static_cast<uint16_t>(kVirtualKeyF1 + 11),
           ScreenshotKeyWords()),
    YesNo("display", "pacing", &DisplaySettings::pacing, true),
};

DisplaySettings ReadDisplaySettings(const IniFile& file, std::ostream& warnings) {
    return ReadSettings(file, kDisplayKeys, warnings);
}

SettingsGroup DisplayGroup() {
    using Kind = dialogs::Field::Kind;
    return SettingsGroupOf("Display", kDisplayKeys,
                           {
                               {"mode", {"Mode:", Kind::Choice, {}}},
                               {"screen", {"Screen (number or part of name):", Kind::Text, {}}},
                               {"screenshot_key", {"Screenshot key:", Kind::Choice, {}}},
                               {"pacing", {"Wait for the screen's refresh", Kind::Check, {}}},
                           });
}

}  // namespace config
