#pragma once
// The one error a broken .x file gives: a bad-file-format PlatformError naming the file, which also tells
// where in a text file the reader stopped (for the machine checker; the error's text does not say it).

#include <string>

#include "platform/errors/PlatformError.h"
#include "platform/text/OutsideText.h"

namespace gfx::xfile {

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
