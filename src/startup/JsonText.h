#pragma once
// Text as a JSON string, quoted and escaped.

#include <string>

namespace MainModule {

std::string JsonText(const std::string& text);

}  // namespace MainModule
