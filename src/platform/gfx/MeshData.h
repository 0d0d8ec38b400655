#pragma once
// A mesh as read from a file, before the device holds it: triangles with a subset (material) id each,
// and the material list whose entry i belongs to subset i.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/D3DTypes.h"

namespace gfx {

struct MeshVertex {
    float position[3] = {};
    float normal[3] = {};
    float uv[2] = {};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;       // three per triangle
    std::vector<uint32_t> faceSubsets;   // one per triangle: its material index
};

// The material list that comes with a loaded mesh: material i and its texture file name as stored.
struct MaterialBuffer {
    std::vector<Material> materials;
    std::vector<std::string> textureNames;
};

}  // namespace gfx
