#include "config/DisplaySettings.h"

#include <sstream>
#include <utility>
#include <vector>

namespace config {

std::vector<std::pair<std::string, uint16_t>> FunctionKeyWords() {
    std::vector<std::pair<std::string, uint16_t>> words = {{"none", 0}};
    for (uint16_t n = 1; n <= 24; ++n) words.emplace_back("F" + std::to_string(n), kVirtualKeyF1 + n - 1);
    return words;
}

namespace {

std::string WindowSizeText(WindowSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// "centred", or "X,Y" on the desktop.
std::optional<WindowPosition> ParseWindowPosition(const std::string& text) {
    if (IniNamesMatch(text, "centred") || IniNamesMatch(text, "centered")) return WindowPosition{};
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    constexpr long kFarthest = 32767;
    const auto x = ParseWhole(Trim(text.substr(0, comma)), -kFarthest, kFarthest);
    const auto y = ParseWhole(Trim(text.substr(comma + 1)), -kFarthest, kFarthest);
    if (!x || !y) return std::nullopt;
    return WindowPosition{false, {static_cast<int>(*x), static_cast<int>(*y)}};
}

std::string WindowPositionText(const WindowPosition& position) {
    return position.centred ? "centred" : std::to_string(position.at.x) + "," + std::to_string(position.at.y);
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    const auto width = ParseWhole(Trim(text.substr(0, x)), kSmallestWindow.width, kLargestWindow.width);
    const auto height = ParseWhole(Trim(text.substr(x + 1)), kSmallestWindow.height, kLargestWindow.height);
    if (!width || !height) return std::nullopt;
    return WindowSize{static_cast<int>(*width), static_cast<int>(*height)};
}

const IniTable<DisplaySettings> kDisplayKeys = {
    Choice("display", "mode", &DisplaySettings::mode, DisplayMode::Windowed,
           {{"windowed", DisplayMode::Windowed},
            {"borderless", DisplayMode::Borderless},
            {"exclusive", DisplayMode::Exclusive}})
        .About("How the game shows (borderless fills the screen in the desktop's mode)"),
    Text("display", "screen", &DisplaySettings::screen, std::string("0"))
        .About("The screen to play on, by its number from 0 or a part of its name"),
    Choice("display", "screenshot_key", &DisplaySettings::screenshotKey, static_cast<uint16_t>(kVirtualKeyF1 + 11),
           FunctionKeyWords(), "F1 to F24 or none")
        .About("The key that saves a screenshot"),
    YesNo("display", "pacing", &DisplaySettings::pacing, true)
        .About("Frames wait for the screen's refresh (no only for measuring)"),
    Key("display", "window_size", &DisplaySettings::windowSize, WindowSize{},
        "a width x height from " + WindowSizeText(kSmallestWindow) + " to " + WindowSizeText(kLargestWindow),
        ParseWindowSize, WindowSizeText)
        .About("The window's size when the game plays in a window"),
    YesNo("display", "remember_window", &DisplaySettings::rememberWindow, false)
        .About("The window's size and place are kept here when the game ends"),
    Key("display", "window_position", &DisplaySettings::windowPosition, WindowPosition{},
        "centred or x,y", ParseWindowPosition, WindowPositionText)
        .About("Where the window's top-left corner goes on the desktop"),
    YesNo("display", "key_hints", &DisplaySettings::keyHints, false)
        .About("Attract mode shows a line naming the keys and buttons as they are bound"),
    YesNo("display", "show_stats", &DisplaySettings::showStats, false)
        .About("A line at the top shows the frames per second, the frame time and the last key's age at its frame"),
};

DisplaySettings ReadDisplaySettings(const IniFile& file) {
    DisplaySettings settings = ReadSettings(file, kDisplayKeys);
    settings.backglass = ReadSettings(file, kBackglassKeys);
    settings.marquee = ReadSettings(file, kMarqueeKeys);
    return settings;
}

std::optional<std::string> SaveWindowPlace(const std::string& path, WindowSize size, window::Point position) {
    std::ostringstream reported;  // the file's faults were reported when the game started
    IniFile file = IniFile::Load(path, reported);
    DisplaySettings settings = ReadDisplaySettings(file);
    settings.windowSize = size;
    settings.windowPosition = {false, position};
    WriteSettings(file, kDisplayKeys, settings, {"window_size", "window_position"});
    return file.Save(path);
}

SettingsGroup DisplayGroup() {
    using Kind = dialogs::Field::Kind;
    return SettingsGroupOf("Display", kDisplayKeys,
                           {
                               {"mode", {"Mode:", Kind::Choice, {}}},
                               {"screen", {"Screen (number or part of name):", Kind::Text, {}}},
                               {"screenshot_key", {"Screenshot key:", Kind::Choice, {}}},
                               {"pacing", {"Wait for the screen's refresh", Kind::Check, {}}},
                               {"window_size", {"Window size (640x480):", Kind::Text, {}}},
                               {"remember_window", {"Keep the window's size and place", Kind::Check, {}}},
                               {"key_hints", {"Show the keys in attract mode", Kind::Check, {}}},
                               {"show_stats", {"Show frames per second and key latency", Kind::Check, {}}},
                           });
}

}  // namespace config
