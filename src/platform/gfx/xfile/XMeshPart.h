#pragma once
// One Mesh object of a .x file read into positions, polygons, normals, texture coordinates and its
// material list, with every count and index checked.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/MeshData.h"
#include "platform/gfx/xfile/XTree.h"

namespace gfx::xfile {

struct XPolygons {
    std::vector<uint32_t> starts;   // where each polygon's indices begin; one more entry at the end
    std::vector<uint32_t> indices;  // all polygons' corner indices, one after the other
    size_t Count() const { return starts.empty() ? 0 : starts.size() - 1; }
};

struct XMeshPart {
    std::vector<float> positions;  // three per vertex
    XPolygons faces;
    std::vector<float> normals;    // three per normal; empty when the mesh has none
    XPolygons faceNormals;         // per face, the normal of each corner
    std::vector<float> uvs;        // two per vertex; empty when the mesh has none
    std::vector<uint32_t> faceMaterials;  // one per face; empty when the mesh has no material list
    MaterialBuffer materials;
};

// Finds the object a reference names; nullptr when no object has that name.
using XLookup = std::function<const XNode*(const std::string& name)>;

XMeshPart ReadMeshPart(const XNode& mesh, const XLookup& lookup, const std::string& fileName);

}  // namespace gfx::xfile
