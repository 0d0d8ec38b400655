#pragma once
// Tells the pixel size of a PNG, GIF, BMP or JPEG file from its first 65,536 bytes, without decoding it.

#include <cstdint>
#include <string>
#include <vector>

namespace modImageInfo {

// "width|height" in decimal digits, or the empty text when the file does not exist or its format is not
// recognised. Throws PlatformError when the file exists but cannot be read.
std::string ReadImageInfo(const std::string& path);

// The same for the first bytes of a file (only the first 65,536 are looked at).
std::string ReadImageInfoFromBytes(const std::vector<uint8_t>& firstBytes);

}  // namespace modImageInfo
