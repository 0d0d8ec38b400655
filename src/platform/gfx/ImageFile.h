#pragma once
// Image files in memory: decoding (PNG, JPEG, GIF's first frame, BMP and PNM) into RGBA pixels, and scaling
// with point sampling. PNG, the format of every picture of the machines, and GIF are decoded straight into
// RGBA; the others through the image library and a conversion. Safe to call from several threads at once.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Image.h"

namespace gfx {

// Throws PlatformError (bad file format) naming `fileName` when the bytes are not an image it can read
// or the header states a picture larger than the limits of ImageHeader.h; nothing is decoded then.
Image DecodeImage(const std::vector<uint8_t>& bytes, const std::string& fileName);

// The image at width x height, each pixel taken from the source pixel under its centre; a width or
// height of 0 keeps the image's own (the image is then handed back as it is).
Image ScaleImagePoint(Image image, uint32_t width, uint32_t height);

}  // namespace gfx
