#pragma once
// The utility object that loads meshes from .x files and textures from image files onto a device. The
// reading and decoding halves are also offered on their own, without a device, so that a loader can do
// them elsewhere (on other threads) and create the device's objects later.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gfx/Device.h"
#include "platform/gfx/xfile/XFile.h"

namespace gfx {

struct LoadedMesh {
    std::shared_ptr<Mesh> mesh;
    MaterialBuffer materials;
    uint32_t materialCount = 0;
};

class D3DX {
public:
    // Loads every mesh of the file, merged into one; throws PlatformError naming the file when it cannot.
    LoadedMesh LoadMeshFromX(const std::string& path, uint32_t options, Device& device);

    // Decodes the image file, scales it to width x height with point sampling (0 keeps the file's own
    // size) and creates the texture; throws PlatformError naming the file when it cannot.
    std::shared_ptr<Texture> CreateTextureFromFileEx(Device& device, const std::string& path, uint32_t width,
                                                     uint32_t height, int32_t mipLevels, uint32_t usage,
                                                     uint32_t format, Pool pool, uint32_t filter,
                                                     uint32_t mipFilter, Color colorKey);
};

// LoadMeshFromX's reading half: the file's contents; throws as LoadMeshFromX does.
xfile::XFileContents ReadMeshFile(const std::string& path);

// CreateTextureFromFileEx's decoding half: the image at the size the texture will have; throws as
// CreateTextureFromFileEx does, except for the device's own failures. Safe on any thread.
Image ReadTextureImage(const std::string& path, uint32_t width, uint32_t height);

// Material i of a loaded material list, and its texture file name as stored (empty when none).
Material BufferGetMaterial(const MaterialBuffer& buffer, uint32_t index);
std::string BufferGetTextureName(const MaterialBuffer& buffer, uint32_t index);

}  // namespace gfx
