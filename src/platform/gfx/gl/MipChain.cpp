#include "platform/gfx/gl/MipChain.h"

#include <algorithm>

namespace gfx::gl {
namespace {

Image PointHalve(const Image& from) {
    Image to;
    to.width = std::max(1, from.width / 2);
    to.height = std::max(1, from.height / 2);
    to.rgba.resize(static_cast<size_t>(to.width) * to.height * 4);
    for (int y = 0; y < to.height; ++y) {
        const int sourceY = y * from.height / to.height;
        for (int x = 0; x < to.width; ++x) {
            const int sourceX = x * from.width / to.width;
            const uint8_t* source = &from.rgba[(static_cast<size_t>(sourceY) * from.width + sourceX) * 4];
            std::copy(source, source + 4, &to.rgba[(static_cast<size_t>(y) * to.width + x) * 4]);
        }
    }
    return to;
}

}  // namespace

int FullMipCount(int width, int height) {
    int count = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++count;
    return count;
}

int MipLevelCount(int width, int height, int32_t requested) {
    const int full = FullMipCount(width, height);
    return requested <= 0 ? full : std::min<int>(requested, full);
}

void ForEachMipLevel(const Image& image, int32_t requested, const std::function<void(int level, const Image&)>& use) {
    const int count = MipLevelCount(image.width, image.height, requested);
    use(0, image);
    Image previous;
    for (int level = 1; level < count; ++level) {
        previous = PointHalve(level == 1 ? image : previous);
        use(level, previous);
    }
}

}  // namespace gfx::gl
