#pragma once
// Writes every file of the default machine into a program folder.

#include <string>

namespace assetgen {

void generateAll(const std::string& programFolder);

}  // namespace assetgen
