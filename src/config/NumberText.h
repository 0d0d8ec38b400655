#pragma once
// Numbers as the configuration file and the settings dialog write and read them.

#include <cstdint>
#include <optional>
#include <string>

namespace config {

// The decimal separator of the user's locale.
char DecimalSeparator();

// The whole text as one number: blanks around it, an optional sign, a fractional part and an exponent.
// The locale's separator and "." both serve as the decimal point. Nothing when it is not a number.
std::optional<double> ParseNumber(const std::string& text);

// The number as a 32-bit float; nothing when it is not a number or out of the float's range.
std::optional<float> ToSingle(const std::string& text);

// The number rounded to the nearest integer, halves to the even neighbour; nothing outside -32768 to 32767.
std::optional<int16_t> ToInteger16(double value);
std::optional<int16_t> ToInteger16(const std::string& text);

}  // namespace config
