#pragma once
// The mip levels of a texture, each made from the one before with point sampling.

#include <cstdint>
#include <vector>

#include "platform/gfx/Image.h"

namespace gfx::gl {

// The number of levels of a full chain down to 1 x 1.
int FullMipCount(int width, int height);

// Levels 0 (the image itself) to count - 1; each halves both sizes (not below 1) and takes texel
// (x * from / to) of the level above for texel x. `requested` 0 or less asks for a full chain; more
// than a full chain is cut to one.
std::vector<Image> BuildMipChain(const Image& image, int32_t requested);

}  // namespace gfx::gl
