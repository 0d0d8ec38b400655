#pragma once
// Requested texture sizes are computed in floating point and passed as whole texels: rounded to the
// nearest integer, ties to even. A negative size (only a hand-edited configuration gives one) asks for
// the file's own size.

#include <cmath>
#include <cstdint>

namespace scene {

inline uint32_t RequestedTexels(double size) {
    const double rounded = std::nearbyint(size);
    if (!(rounded > 0)) return 0;
    return rounded >= 2147483647.0 ? 2147483647u : static_cast<uint32_t>(rounded);
}

}  // namespace scene
