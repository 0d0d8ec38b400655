#include "platform/window/Screens.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <regex>

#include "platform/text/OutsideText.h"

namespace window {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The number the whole text is, if it is one.
std::optional<long> Number(const std::string& text) {
    long value = 0;
    auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || next != text.data() + text.size()) return std::nullopt;
    return value;
}

// The rectangle the whole text gives as "WIDTHxHEIGHT+X+Y" (either place may be negative, "-1920").
std::optional<Screen> Geometry(const std::string& text) {
    static const std::regex kGeometry(R"(([0-9]+)x([0-9]+)([+-][0-9]+)([+-][0-9]+))");
    std::smatch parts;
    if (!std::regex_match(text, parts, kGeometry)) return std::nullopt;
    auto whole = [&](int part) { return Number(parts[part].str()[0] == '+' ? parts[part].str().substr(1) : parts[part].str()); };
    if (!whole(1) || !whole(2) || !whole(3) || !whole(4)) return std::nullopt;
    return Screen{"", static_cast<int>(*whole(3)), static_cast<int>(*whole(4)), static_cast<int>(*whole(1)),
                  static_cast<int>(*whole(2))};
}

}  // namespace

std::string ScreenGeometry(const Screen& screen) {
    auto place = [](int value) { return (value < 0 ? "" : "+") + std::to_string(value); };
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) + place(screen.x) + place(screen.y);
}

std::string DescribeScreen(int index, const Screen& screen) {
    return std::to_string(index) + "  \"" + screen.name + "\"  " + ScreenGeometry(screen);
}

int ChooseScreen(const std::vector<Screen>& screens, const std::string& wanted, std::ostream& warnings) {
    if (auto number = Number(wanted)) {
        if (*number >= 0 && *number < static_cast<long>(screens.size())) return static_cast<int>(*number);
    } else if (auto geometry = Geometry(wanted)) {
        for (size_t i = 0; i < screens.size(); ++i)
            if (ScreenGeometry(screens[i]) == ScreenGeometry(*geometry)) return static_cast<int>(i);
    } else if (!wanted.empty()) {
        for (size_t i = 0; i < screens.size(); ++i)
            if (Lower(screens[i].name).find(Lower(wanted)) != std::string::npos) return static_cast<int>(i);
    }
    warnings << "lumdrv: there is no screen \"" << text::Quoted(wanted) << "\"; using screen 0. The screens:";
    for (size_t i = 0; i < screens.size(); ++i)
        warnings << (i == 0 ? " " : "; ") << DescribeScreen(static_cast<int>(i), screens[i]);
    warnings << "\n";
    return 0;
}

}  // namespace window
