#pragma once
// Which file of a machine scene loading reads for each thing it loads, and at what size: the rules that
// the game's loading and the machine checker (startup/MachineCheck.h) both follow. Folders are written
// below the machine folders (config/MachineFolders.h); paths are on disk.

#include <cstdint>
#include <string>

namespace scene {

// Where one model part is looked for: its folder below the machine's models folder, and its mesh there.
// The default machine's part (its folder and, for the cabinet, its mesh) stands in for what is missing.
struct PartPlace {
    std::string subfolder;
    std::string meshFile;
    std::string defaultMeshFile;
};
PartPlace WheelPlace();
PartPlace SignPlace();
PartPlace CabinetPlace(const std::string& gameName);

// The machine's part folder when it has one, else the default machine's.
std::string PartFolder(const std::string& gameName, const std::string& subfolder);
// The default machine's part folder.
std::string DefaultPartFolder(const std::string& subfolder);
// The mesh file of a part whose folder is `partFolder`: its own when there, else the default machine's.
std::string MeshPath(const std::string& partFolder, const PartPlace& place);

// The texture name a mesh stores, cut to the text after its last backslash.
std::string TextureFileName(const std::string& storedName);
// The texture file: in the part folder, else in the default part folder (the path there also when missing).
std::string TexturePath(const std::string& partFolder, const std::string& subfolder, const std::string& fileName);
// A texture that may be loaded: a regular file inside one of the machine folders. A name in a mesh that
// leads elsewhere ("../../x", or a link that points out of them) counts as no file.
bool TextureFileExists(const std::string& path);
// Whether a texture name is the backglass image's, in any letter case.
bool IsBackglassImage(const std::string& fileName);

// The folder of backglass frames 1 to 20: the cabinet's folder when it holds frame 01, else the default's.
std::string FrameFolder(const std::string& cabinetFolder);
std::string FramePath(const std::string& frameFolder, int frame);

// The overlay pictures: the machine's own logo half or else the default machine's; the other pictures.
std::string LogoPath(const std::string& gameName, int half);
std::string GraphicsFile(const std::string& name);

struct TextureSize {
    uint32_t width = 0, height = 0;
};
// A size limited by maxTexSize, each side on its own.
TextureSize LimitedSize(double width, double height, double limit);
// The size an image file has: as the header reader tells it, or, for an image the reader does not
// recognise, its decoded size. Throws the loading error of a file that cannot be read or decoded.
TextureSize ImageFileSize(const std::string& path);
// The size to request for an image file: ImageFileSize limited by maxTexSize.
TextureSize RequestedSizeOf(const std::string& path, double limit);

}  // namespace scene
