#pragma once
// The mip levels of a texture, each made from the one before with point sampling.

#include <cstdint>
#include <functional>

#include "platform/gfx/Image.h"

namespace gfx::gl {

// The number of levels of a full chain down to 1 x 1.
int FullMipCount(int width, int height);

// The number of levels asked for: 0 or less asks for a full chain; more than a full chain is cut to one.
int MipLevelCount(int width, int height, int32_t requested);

// Hands levels 0 (the image itself) to count - 1 to `use`, in order. Each halves both sizes (not below 1)
// and takes texel (x * from / to) of the level above for texel x; each is made once, and dropped as soon
// as the next one is made from it; MipLevelCount levels in all.
void ForEachMipLevel(const Image& image, int32_t requested, const std::function<void(int level, const Image&)>& use);

}  // namespace gfx::gl
