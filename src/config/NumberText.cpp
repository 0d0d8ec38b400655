#include "config/NumberText.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "config/ConfigFile.h"
#include "platform/text/DoubleText.h"

namespace config {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char DecimalSeparator() {
    static const char separator = [] {
        char result = '.';
        if (locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
            const char* radix = nl_langinfo_l(RADIXCHAR, locale);
            if (radix && radix[0] && !radix[1]) result = radix[0];
            freelocale(locale);
        }
        return result;
    }();
    return separator;
}

std::optional<double> ParseNumber(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    // Check the shape: sign, digits, point, digits (at least one digit), exponent.
    std::string number;
    size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
    int digits = 0;
    while (i < end && IsDigit(text[i])) number += text[i++], ++digits;
    if (i < end && (text[i] == '.' || text[i] == DecimalSeparator())) {
        number += '.';
        ++i;
        while (i < end && IsDigit(text[i])) number += text[i++], ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
        int exponentDigits = 0;
        while (i < end && IsDigit(text[i])) number += text[i++], ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != end) return std::nullopt;
    double value = 0;
    const char* first = number.c_str() + (number[0] == '+' ? 1 : 0);
    auto [ptr, ec] = platform::ReadDouble(first, number.c_str() + number.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> ToSingle(const std::string& text) {
    auto value = ParseNumber(text);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int16_t> ToInteger16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double rounded = std::nearbyint(value);  // the default rounding mode takes halves to even
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

std::optional<int16_t> ToInteger16(const std::string& text) {
    auto value = ParseNumber(text);
    if (!value) return std::nullopt;
    return ToInteger16(*value);
}

std::string NumberText(double value, int significantDigits) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*G", significantDigits, std::fabs(value));
    std::string text = digits;
    // A C-locale point in, the user's separator out; no zero before the point.
    for (char& c : text)
        if (c == '.') c = DecimalSeparator();
    if (text.size() > 1 && text[0] == '0' && text[1] == DecimalSeparator()) text.erase(0, 1);
    if (text == "0") return " 0";
    return (value < 0 ? "-" : " ") + text;
}

double LeadingNumber(const std::string& text) {
    // Blanks are skipped wherever they stand; reading stops at the first character that cannot go on.
    std::string compact;
    for (char c : text)
        if (!IsBlank(c)) compact += c;
    std::string number;
    size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) number += compact[i++];
    int digits = 0;
    while (i < compact.size() && IsDigit(compact[i])) number += compact[i++], ++digits;
    if (i < compact.size() && compact[i] == '.') {
        number += compact[i++];
        while (i < compact.size() && IsDigit(compact[i])) number += compact[i++], ++digits;
    }
    if (digits == 0) return 0;
    if (i + 1 < compact.size() && (compact[i] == 'e' || compact[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
        if (j < compact.size() && IsDigit(compact[j])) {
            while (j < compact.size() && IsDigit(compact[j])) exponent += compact[j++];
            number += exponent;
        }
    }
    double value = 0;
    const char* first = number.c_str() + (number[0] == '+' ? 1 : 0);
    platform::ReadDouble(first, number.c_str() + number.size(), value);
    return std::isfinite(value) ? value : 0;
}

}  // namespace config
