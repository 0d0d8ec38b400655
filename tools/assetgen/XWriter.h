#pragma once
// Writes a mesh as a DirectX .x file in the text format, with materials, normals and texture coordinates.

#include <string>

#include "Mesh.h"

namespace assetgen {

std::string formatXFile(const Mesh& mesh);
void writeXFile(const Mesh& mesh, const std::string& path);

}  // namespace assetgen
