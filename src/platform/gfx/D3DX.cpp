#include "platform/gfx/D3DX.h"

#include "platform/window/ErrorReport.h"

namespace gfx {

LoadedMesh D3DX::LoadMeshFromX(const std::string& path, uint32_t, Device&) {
    throw platform::PlatformError(platform::ERR_FILE_NOT_FOUND, "File not found: " + path);
}

std::shared_ptr<Texture> D3DX::CreateTextureFromFileEx(Device&, const std::string& path, uint32_t, uint32_t, int32_t,
                                                       uint32_t, uint32_t, Pool, uint32_t, uint32_t, Color) {
    throw platform::PlatformError(platform::ERR_FILE_NOT_FOUND, "File not found: " + path);
}

Material BufferGetMaterial(const MaterialBuffer& buffer, uint32_t index) { return buffer.materials.at(index); }

std::string BufferGetTextureName(const MaterialBuffer& buffer, uint32_t index) {
    return buffer.textureNames.at(index);
}

}  // namespace gfx
