#pragma once
// A picture as a PNG file (RGB, 8 bits a sample; the alpha is dropped).

#include <optional>
#include <string>

#include "platform/gfx/Image.h"

namespace gfx {

// The bytes of the PNG file that holds `image`; nothing when it cannot be encoded.
std::optional<std::string> EncodePng(const Image& image);

}  // namespace gfx
