#pragma once
// Adds one mesh part, moved by a frame transform, to the merged mesh: polygons become triangle fans,
// a vertex is made for each distinct pair of position and normal, and each triangle's subset is its
// material's index in the merged material list.

#include <cstddef>

#include "platform/gfx/D3DTypes.h"
#include "platform/gfx/xfile/XFile.h"
#include "platform/gfx/xfile/XMeshPart.h"

namespace gfx::xfile {

// The material a mesh without a material list gets: opaque white, no texture.
Material DefaultMaterial();

// Throws when the merged mesh would grow past `maxElements` vertices and indices together.
void AppendMeshPart(const XMeshPart& part, const Matrix& transform, XFileContents& out, size_t maxElements,
                    const std::string& fileName);

}  // namespace gfx::xfile
