#pragma once
// The one error a broken .x file gives: a bad-file-format PlatformError naming the file, which also tells
// where in a text file the reader stopped (for the machine checker; the error's text does not say it).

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

// A place in a text file, both counted from 1; 0 where it is not known (a binary file, a whole-file check).
struct XPosition {
    int line = 0;
    int column = 0;
};

class XFileError : public platform::PlatformError {
public:
    XFileError(const std::string& fileName, const std::string& detail, XPosition where)
        : PlatformError(platform::ERR_BAD_FILE_FORMAT, "Bad file format: " + fileName + " (" + detail + ")"),
          where_(where) {}
    XPosition Where() const { return where_; }

private:
    XPosition where_;
};

[[noreturn]] inline void ThrowBadXFile(const std::string& fileName, const std::string& detail, XPosition where = {}) {
    throw XFileError(fileName, detail, where);
}

}  // namespace gfx::xfile
