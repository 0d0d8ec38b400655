#include "platform/window/Screens.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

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

}  // namespace

int ChooseScreen(const std::vector<Screen>& screens, const std::string& wanted, std::ostream& warnings) {
    if (auto number = Number(wanted)) {
        if (*number >= 0 && *number < static_cast<long>(screens.size())) return static_cast<int>(*number);
    } else if (!wanted.empty()) {
        for (size_t i = 0; i < screens.size(); ++i)
            if (Lower(screens[i].name).find(Lower(wanted)) != std::string::npos) return static_cast<int>(i);
    }
    warnings << "lumdrv: there is no screen \"" << text::Quoted(wanted) << "\"; using screen 0"
             << (screens.empty() ? "" : " (" + screens[0].name + ")") << "\n";
    return 0;
}

}  // namespace window
