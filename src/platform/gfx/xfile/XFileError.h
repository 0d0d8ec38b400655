#pragma once
// The one error a broken .x file gives: a bad-file-format PlatformError naming the file.

#include <string>

#include "platform/errors/PlatformError.h"
#include "platform/text/OutsideText.h"

namespace gfx::xfile {

[[noreturn]] inline void ThrowBadXFile(const std::string& fileName, const std::string& detail) {
    throw platform::PlatformError(platform::ERR_BAD_FILE_FORMAT,
                                  "Bad file format: " + fileName + " (" + detail + ")");
}

}  // namespace gfx::xfile
