#include "platform/gfx/gl/VertexLayout.h"

#include "platform/gfx/D3DTypes.h"

namespace gfx::gl {

VertexLayout LayoutOf(uint32_t vertexFormat) {
    VertexLayout layout;
    int offset = 0;
    const uint32_t positionBits = vertexFormat & 0x00E;
    if (positionBits == FVF_XYZ) {
        layout.position = offset;
        offset += 12;
    } else if (positionBits == FVF_XYZRHW) {
        layout.position = offset;
        layout.pretransformed = true;
        offset += 16;
    }
    if (vertexFormat & FVF_NORMAL) {
        layout.normal = offset;
        offset += 12;
    }
    if (vertexFormat & FVF_DIFFUSE) {
        layout.diffuse = offset;
        offset += 4;
    }
    if (vertexFormat & FVF_SPECULAR) {
        layout.specular = offset;
        offset += 4;
    }
    const int texCoordSets = static_cast<int>((vertexFormat >> 8) & 0xF);
    for (int set = 0; set < texCoordSets; ++set) {
        if (set < VertexLayout::kMaxTexCoordSets) layout.texCoords[set] = offset;
        offset += 8;
    }
    layout.size = offset;
    return layout;
}

}  // namespace gfx::gl
