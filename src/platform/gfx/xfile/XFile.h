#pragma once
// Reads a DirectX .x file (text, binary or compressed, 32- or 64-bit floats) into one mesh: every Mesh
// object with its frames' transforms applied, merged, their material lists concatenated in file order.
// A broken file of any kind throws PlatformError (bad file format) naming the file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gfx/MeshData.h"

namespace gfx::xfile {

struct XFileContents {
    bool hasMesh = false;  // false when the file holds no Mesh object at all
    MeshData mesh;
    MaterialBuffer materials;
};

// Limits that no real machine's model comes near: the file (or, when compressed, its uncompressed
// form), the data objects, the references to named objects, the quoted strings, and the merged mesh.
constexpr size_t kMaxXFileBytes = size_t{64} << 20;
constexpr size_t kMaxObjects = 65536;
constexpr size_t kMaxReferences = 65536;
constexpr size_t kMaxStrings = 65536;
constexpr size_t kMaxTriangles = size_t{4} << 20;
constexpr size_t kMaxVertices = size_t{4} << 20;

// Throws the file's error when a file (or an uncompressed body) of `size` bytes is larger than kMaxXFileBytes.
void CheckXFileSize(uint64_t size, const std::string& fileName);

// `fileName` only names the file in error descriptions.
XFileContents ReadXFile(const uint8_t* data, size_t size, const std::string& fileName);

}  // namespace gfx::xfile
