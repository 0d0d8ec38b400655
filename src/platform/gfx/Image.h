#pragma once
// A decoded picture in memory: rows top to bottom, 4 bytes a pixel in the order R, G, B, A.

#include <cstdint>
#include <vector>

namespace gfx {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace gfx
