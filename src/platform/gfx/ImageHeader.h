#pragma once
// The format and pixel size that an image file's header states, read before any decoder runs, and the
// limits a picture must keep to before anything is decoded or allocated for it. Every decoder is given
// only bytes that passed CheckedImageHeader, and only the decoder of the format it names.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gfx {

enum class ImageFormat { Png, Jpeg, Gif, Bmp, Pnm };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The largest picture, and the largest texture made from one: each side at most kMaxImageEdge, and the
// whole at most kMaxImagePixels (64 MiB of RGBA), far beyond what a machine's art needs.
constexpr uint32_t kMaxImageEdge = 16384;
constexpr uint64_t kMaxImagePixels = uint64_t{4096} * 4096;

// The header of a PNG, JPEG, GIF, BMP or PNM file (for a GIF the larger of its screen and its first picture);
// nothing when the bytes are none of these or end before the size.
std::optional<ImageHeader> ReadImageHeader(const uint8_t* data, size_t size);

// The header of an image that may be decoded. Throws PlatformError (bad file format) naming `fileName`
// when the format is not one of these, a side is 0, or the picture is larger than the limits allow.
ImageHeader CheckedImageHeader(const std::vector<uint8_t>& bytes, const std::string& fileName);

}  // namespace gfx
