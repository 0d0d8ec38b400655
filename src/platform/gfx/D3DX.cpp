#include "platform/gfx/D3DX.h"

#include "platform/files/Files.h"

#include "platform/gfx/FileBytes.h"
#include "platform/gfx/ImageHeader.h"
#include "platform/gfx/ImageFile.h"
#include "platform/errors/PlatformError.h"

namespace gfx {

xfile::XFileContents ReadMeshFile(const std::string& path) {
    const std::string file = files::Resolve(path);  // as it stands on disk, for reading and for error texts
    if (const auto size = files::FileSize(file)) xfile::CheckXFileSize(*size, file);  // before reading it
    const std::vector<uint8_t> bytes = ReadFileBytes(file);
    return xfile::ReadXFile(bytes.data(), bytes.size(), file);
}

Image ReadTextureImage(const std::string& path, uint32_t width, uint32_t height) {
    const std::string file = files::Resolve(path);  // as it stands on disk, for reading and for error texts
    Image decoded = DecodeImage(ReadFileBytes(file), file);
    const uint32_t finalWidth = width == 0 ? static_cast<uint32_t>(decoded.width) : width;
    const uint32_t finalHeight = height == 0 ? static_cast<uint32_t>(decoded.height) : height;
    if (finalWidth > kMaxImageEdge || finalHeight > kMaxImageEdge ||
        uint64_t{finalWidth} * finalHeight > kMaxImagePixels)
        throw platform::PlatformError(platform::ERR_OUT_OF_MEMORY,
                                      "Out of memory: texture of " + std::to_string(finalWidth) + " by " +
                                          std::to_string(finalHeight) + " for " + file);
    return ScaleImagePoint(std::move(decoded), finalWidth, finalHeight);
}

LoadedMesh D3DX::LoadMeshFromX(const std::string& path, uint32_t, Device& device) {
    xfile::XFileContents contents = ReadMeshFile(path);
    LoadedMesh loaded;
    if (contents.hasMesh) loaded.mesh = device.CreateMesh(contents.mesh);
    loaded.materials = std::move(contents.materials);
    loaded.materialCount = static_cast<uint32_t>(loaded.materials.materials.size());
    return loaded;
}

std::shared_ptr<Texture> D3DX::CreateTextureFromFileEx(Device& device, const std::string& path, uint32_t width,
                                                       uint32_t height, int32_t mipLevels, uint32_t, uint32_t,
                                                       Pool pool, uint32_t, uint32_t, Color) {
    return device.CreateTexture(ReadTextureImage(path, width, height), mipLevels, pool);
}

Material BufferGetMaterial(const MaterialBuffer& buffer, uint32_t index) { return buffer.materials.at(index); }

std::string BufferGetTextureName(const MaterialBuffer& buffer, uint32_t index) {
    return buffer.textureNames.at(index);
}

}  // namespace gfx
