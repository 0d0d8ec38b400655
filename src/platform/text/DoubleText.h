#pragma once
// Decimal numbers to and from text as std::from_chars and std::to_chars do for double (no leading spaces
// or '+', no hexadecimal, the same in every locale), where the standard library may lack those overloads.

#include <charconv>
#include <string>

namespace platform {

std::from_chars_result ReadDouble(const char* first, const char* last, double& value,
                                  std::chars_format format = std::chars_format::general);

// The fewest digits after the point that read back as `value`, in fixed notation.
std::string FixedText(double value);

}  // namespace platform
