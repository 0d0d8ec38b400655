#include "platform/gfx/FileBytes.h"

#include "platform/files/Files.h"
#include "platform/errors/PlatformError.h"

namespace gfx {

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    auto bytes = files::ReadAll(path);
    if (bytes) return std::move(*bytes);
    if (!files::FileExists(path))
        throw platform::PlatformError(platform::ERR_FILE_NOT_FOUND, "File not found: " + path);
    throw platform::PlatformError(platform::ERR_PATH_FILE_ACCESS, "Path/File access error: " + path);
}

}  // namespace gfx
