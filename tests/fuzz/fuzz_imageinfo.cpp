// The image information reader on arbitrary first bytes of a file.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/modImageInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const std::string info = modImageInfo::ReadImageInfoFromBytes(bytes);
    if (!info.empty() && info.find('|') == std::string::npos) __builtin_trap();
    return 0;
}
