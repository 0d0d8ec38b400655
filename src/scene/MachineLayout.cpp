#include "scene/MachineLayout.h"

#include <algorithm>
#include <cctype>

#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "platform/files/Files.h"
#include "platform/gfx/FileBytes.h"
#include "platform/gfx/ImageFile.h"
#include "scene/TextureRequest.h"
#include "scene/modImageInfo.h"

namespace scene {

using namespace machine_files;

PartPlace WheelPlace() { return {kWheelFolder, kWheelMesh, kWheelMesh}; }
PartPlace SignPlace() { return {kSignFolder, kSignMesh, kSignMesh}; }
PartPlace CabinetPlace(const std::string& gameName) {
    return {kCabinetFolder, CabinetMesh(gameName), CabinetMesh(kDefaultGame)};
}

std::string DefaultPartFolder(const std::string& subfolder) { return kModelsFolder + kDefaultGame + subfolder; }

std::string PartFolder(const std::string& gameName, const std::string& subfolder) {
    const std::string own = kModelsFolder + gameName + subfolder;
    return files::FolderExists(InMachineFolders(own)) ? own : DefaultPartFolder(subfolder);
}

std::string MeshPath(const std::string& partFolder, const PartPlace& place) {
    const std::string own = InMachineFolders(partFolder + place.meshFile);
    return files::FileExists(own) ? own : InMachineFolders(DefaultPartFolder(place.subfolder) + place.defaultMeshFile);
}

std::string TextureFileName(const std::string& storedName) { return storedName.substr(storedName.rfind('\\') + 1); }

std::string TexturePath(const std::string& partFolder, const std::string& subfolder, const std::string& fileName) {
    const std::string own = InMachineFolders(partFolder + fileName);
    return TextureFileExists(own) ? own : InMachineFolders(DefaultPartFolder(subfolder) + fileName);
}

bool TextureFileExists(const std::string& path) { return files::FileExists(path) && PlaceOf(path) != Place::Neither; }

bool IsBackglassImage(const std::string& fileName) {
    std::string lower = fileName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == kBackglassImage;
}

std::string FrameFolder(const std::string& cabinetFolder) {
    return files::FileExists(InMachineFolders(cabinetFolder + BackglassFrame(1))) ? cabinetFolder
                                                                                  : DefaultPartFolder(kCabinetFolder);
}

std::string FramePath(const std::string& frameFolder, int frame) { return InMachineFolders(frameFolder + BackglassFrame(frame)); }

std::string GraphicsFile(const std::string& name) { return InMachineFolders(kGraphicsFolder + name); }

std::string LogoPath(const std::string& gameName, int half) {
    const std::string own = GraphicsFile(LogoHalf(gameName, half));
    return files::FileExists(own) ? own : GraphicsFile(LogoHalf(kDefaultGame, half));
}

TextureSize LimitedSize(double width, double height, double limit) {
    return {RequestedTexels(width < limit ? width : limit), RequestedTexels(height < limit ? height : limit)};
}

TextureSize ImageFileSize(const std::string& path) {
    const std::string info = modImageInfo::ReadImageInfo(path);
    const size_t bar = info.find('|');
    if (bar != std::string::npos)
        return {static_cast<uint32_t>(std::stoul(info.substr(0, bar))), static_cast<uint32_t>(std::stoul(info.substr(bar + 1)))};
    const std::string file = files::Resolve(path);  // as it stands on disk, for reading and for error texts
    const gfx::Image image = gfx::DecodeImage(gfx::ReadFileBytes(file), file);
    return {static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height)};
}

TextureSize RequestedSizeOf(const std::string& path, double limit) {
    const TextureSize size = ImageFileSize(path);
    return LimitedSize(size.width, size.height, limit);
}

}  // namespace scene
