#include "platform/text/DoubleText.h"

namespace platform {

std::from_chars_result ReadDouble(const char* first, const char* last, double& value, std::chars_format format) {
    return std::from_chars(first, last, value, format);
}

std::string FixedText(double value) {
    char text[400];  // the longest double in fixed notation has 309 digits before the point
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

}  // namespace platform
