#pragma once
// Reading a whole asset file for the loaders, with the errors a missing or unreadable file raises.

#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

// Throws PlatformError naming the file: file not found, or path/file access error.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

}  // namespace gfx
