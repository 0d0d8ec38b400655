#pragma once
// Writes a picture as a PNG file (RGB, 8 bits a sample; the alpha is dropped).

#include <optional>
#include <string>

#include "platform/gfx/Image.h"

namespace gfx {

// Writes `image` to `path`, replacing what is there. The system's description of a failure, naming the
// file, or nothing.
std::optional<std::string> WritePng(const Image& image, const std::string& path);

}  // namespace gfx
