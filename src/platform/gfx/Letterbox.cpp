#include "platform/gfx/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace gfx {

PictureRect Letterbox(int pictureWidth, int pictureHeight, int targetWidth, int targetHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return {};
    const double scale = std::min(static_cast<double>(targetWidth) / pictureWidth,
                                  static_cast<double>(targetHeight) / pictureHeight);
    const int width = std::min(targetWidth, static_cast<int>(std::lround(pictureWidth * scale)));
    const int height = std::min(targetHeight, static_cast<int>(std::lround(pictureHeight * scale)));
    return {(targetWidth - width) / 2, (targetHeight - height) / 2, width, height};
}

}  // namespace gfx
