#pragma once
// The one error a broken .x file gives: a bad-file-format PlatformError naming the file.

#include <cstddef>
#include <string>

#include "platform/errors/PlatformError.h"

namespace gfx::xfile {

// Text taken from the file, as an error quotes it: at most 80 bytes (never a part of a character), and
// "..." when cut.
inline std::string Clipped(const std::string& text) {
    constexpr size_t kMaxQuoted = 80;
    if (text.size() <= kMaxQuoted) return text;
    size_t cut = kMaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

[[noreturn]] inline void ThrowBadXFile(const std::string& fileName, const std::string& detail) {
    throw platform::PlatformError(platform::ERR_BAD_FILE_FORMAT,
                                  "Bad file format: " + fileName + " (" + detail + ")");
}

}  // namespace gfx::xfile
