// The browser build's standard library has no from_chars or to_chars for double: the C library's strtod
// and snprintf stand in (locales do not exist there). strtod is shown only the part from_chars would
// read, since it reads more (leading spaces, '+', hexadecimal, and an exponent where only fixed notation
// is asked for).

#include "platform/text/DoubleText.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

std::from_chars_result ReadDouble(const char* first, const char* last, double& value, std::chars_format format) {
    std::string number(first, last);
    const size_t sign = !number.empty() && number[0] == '-' ? 1 : 0;
    if (number.size() == sign || number[sign] == '+' || number[sign] == '-' ||
        std::isspace(static_cast<unsigned char>(number[sign])))
        return {first, std::errc::invalid_argument};
    if (number.size() > sign + 1 && number[sign] == '0' && (number[sign + 1] == 'x' || number[sign + 1] == 'X'))
        number.resize(sign + 1);
    if (format == std::chars_format::fixed) number.resize(std::min(number.size(), number.find_first_of("eE")));
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(number.c_str(), &end);
    if (end == number.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - number.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

std::string FixedText(double value) {
    char text[400];  // the longest double in fixed notation has 309 digits before the point
    for (int digits = 0;; ++digits) {
        std::snprintf(text, sizeof text, "%.*f", digits, value);
        if (digits >= 17 || std::strtod(text, nullptr) == value) return text;
    }
}

}  // namespace platform
