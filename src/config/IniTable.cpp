#include "config/IniTable.h"

#include <charconv>
#include <cmath>

#include "platform/text/DoubleText.h"
#include "platform/text/OutsideText.h"

namespace config {

std::optional<bool> ParseYesNo(const std::string& text) {
    for (const char* yes : {"yes", "true", "on", "1"})
        if (IniNamesMatch(text, yes)) return true;
    for (const char* no : {"no", "false", "off", "0"})
        if (IniNamesMatch(text, no)) return false;
    return std::nullopt;
}

std::string YesNoText(bool value) { return value ? "yes" : "no"; }

std::optional<int64_t> ParseWhole(const std::string& text, int64_t min, int64_t max) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || next != end || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> ParseDecimal(const std::string& text, double min, double max) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = platform::ReadDouble(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || next != end || !std::isfinite(value) || value < min || value > max)
        return std::nullopt;
    return value;
}

std::string DecimalText(double value) { return platform::FixedText(value); }

std::string ListText(const std::vector<std::string>& words, const std::string& last) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " " + last + " " : ", ") + words[i];
    return text;
}

std::string CommentLine(const std::string& comment, const std::string& expected, const std::string& defaultText) {
    return "# " + comment + (comment.empty() ? "" : ": ") + expected + "; default " +
           (defaultText.empty() ? "empty" : defaultText) + ".";
}

}  // namespace config
