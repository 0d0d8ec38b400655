#pragma once
// Where each part of a vertex lies in memory for a flexible vertex format code.

#include <cstdint>

namespace gfx::gl {

struct VertexLayout {
    static constexpr int kNone = -1;
    static constexpr int kMaxTexCoordSets = 3;  // the sets the texture stages can read
    bool pretransformed = false;                // XYZRHW: screen pixels and reciprocal w
    int position = kNone;                       // byte offsets, kNone when the part is absent
    int normal = kNone;
    int diffuse = kNone;
    int specular = kNone;
    int texCoords[kMaxTexCoordSets] = {kNone, kNone, kNone};
    int size = 0;  // bytes of one vertex in this format
};

// The layout of a format; the position is absent when the format has neither XYZ nor XYZRHW.
VertexLayout LayoutOf(uint32_t vertexFormat);

}  // namespace gfx::gl
