#include "scene/modImageInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/files/Files.h"
#include "platform/errors/PlatformError.h"

namespace modImageInfo {

namespace {

constexpr size_t kBufferBytes = 0x10000;
constexpr size_t kScanLimit = 65525;  // every scan stops here, so no look-ahead leaves the buffer

enum ImageKind : int32_t { KIND_NONE = 0, KIND_GIF = 1, KIND_JPEG = 2, KIND_PNG = 3, KIND_BMP = 4 };

// What one reading has found.
struct ImageInfo {
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t imageKind = KIND_NONE;
};

using Buffer = std::array<uint8_t, kBufferBytes>;

int32_t WordFromBytes(uint8_t low, uint8_t high) { return high * 256 + low; }

bool IsStartOfFrame(uint8_t code) {
    return (code >= 0xC0 && code <= 0xCF) && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

void ReadPng(const Buffer& b, ImageInfo& info) {
    if (b[0] != 0x89 || b[1] != 0x50 || b[2] != 0x4E) return;
    info.imageKind = KIND_PNG;
    const uint8_t colourType = b[25];
    if (colourType == 0 || colourType == 2 || colourType == 3 || colourType == 4 || colourType == 6) {
        info.imageWidth = WordFromBytes(b[19], b[18]);
        info.imageHeight = WordFromBytes(b[23], b[22]);
    } else {
        info.imageKind = KIND_NONE;
    }
}

void ReadGif(const Buffer& b, ImageInfo& info) {
    if (b[0] != 0x47 || b[1] != 0x49 || b[2] != 0x46) return;
    info.imageKind = KIND_GIF;
    info.imageWidth = WordFromBytes(b[6], b[7]);
    info.imageHeight = WordFromBytes(b[8], b[9]);
}

void ReadBmp(const Buffer& b, ImageInfo& info) {
    if (b[0] != 0x42 || b[1] != 0x4D) return;
    info.imageKind = KIND_BMP;
    info.imageWidth = WordFromBytes(b[18], b[19]);
    info.imageHeight = WordFromBytes(b[22], b[23]);
}

// Walks the markers from the start-of-image marker to the first start-of-frame segment; finds nothing
// when it lies beyond the scan limit.
void ReadJpeg(const Buffer& b, ImageInfo& info) {
    size_t i = 0;
    while (!(b[i] == 0xFF && b[i + 1] == 0xD8 && b[i + 2] == 0xFF) && i < kScanLimit) ++i;
    size_t p = i + 2;
    if (p >= kScanLimit) return;
    for (;;) {
        if (b[p] == 0xFF && b[p + 1] != 0xFF) {
            const size_t m = p + 1;
            if (IsStartOfFrame(b[m])) {
                info.imageKind = KIND_JPEG;
                info.imageHeight = b[m + 4] * 256 + b[m + 5];
                info.imageWidth = b[m + 6] * 256 + b[m + 7];
                return;
            }
            p = m + (b[m + 1] * 256 + b[m + 2]);
        } else {
            p = p + 1;
        }
        if (p >= kScanLimit) return;
    }
}

}  // namespace

std::string ReadImageInfo(const std::string& path) {
    if (!files::FileExists(path)) return "";
    const auto bytes = files::ReadFirstBytes(path, kBufferBytes);
    if (!bytes) throw platform::PlatformError(platform::ERR_PATH_FILE_ACCESS, "Path/File access error: " + files::Resolve(path));
    return ReadImageInfoFromBytes(*bytes);
}

std::string ReadImageInfoFromBytes(const std::vector<uint8_t>& firstBytes) {
    ImageInfo info;
    auto b = std::make_unique<Buffer>();
    b->fill(0);
    std::copy_n(firstBytes.begin(), std::min(firstBytes.size(), kBufferBytes), b->begin());

    ReadPng(*b, info);
    ReadGif(*b, info);
    ReadBmp(*b, info);
    if (info.imageKind == KIND_NONE) ReadJpeg(*b, info);
    if (info.imageKind == KIND_NONE) return "";
    return std::to_string(info.imageWidth) + "|" + std::to_string(info.imageHeight);
}

}  // namespace modImageInfo
