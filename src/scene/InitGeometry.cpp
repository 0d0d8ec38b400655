// Scene loading: the wheel, the sign and the cabinet with their materials and textures, the backglass
// frames, then the screen overlays.

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <thread>

#include "config/MachineFiles.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/FileBytes.h"
#include "platform/gfx/ImageFile.h"
#include "scene/LoadPipeline.h"
#include "scene/Overlays.h"
#include "scene/TextureRequest.h"
#include "scene/modImageInfo.h"

namespace scene {

namespace {

using namespace machine_files;
using engine::ModelPart;
using engine::SceneTables;

// Where one model part is looked for: its folder below the machine's models folder, and its mesh there.
// The default machine's part (its folder and, for the cabinet, its mesh) stands in for what is missing.
struct PartPlace {
    std::string subfolder;
    std::string meshFile;
    std::string defaultMeshFile;
};

// What scene loading reads with: the machine's name, the texture size limit, the device that makes the
// meshes and the pipeline that puts everything in place.
struct Loader {
    const std::string& gameName;
    double maxTexSize;
    gfx::Device& device;
    LoadPipeline& pipeline;
};

struct TextureSize {
    uint32_t width = 0, height = 0;
};

// A size limited by maxTexSize, each side on its own.
TextureSize LimitedSize(double width, double height, double limit) {
    return {RequestedTexels(width < limit ? width : limit), RequestedTexels(height < limit ? height : limit)};
}

// The size to request for an image file: its size as the header reader tells it, or, for an image the
// reader does not recognise, its decoded size; limited by maxTexSize either way.
TextureSize RequestedSizeOf(const std::string& path, double limit) {
    const std::string info = modImageInfo::ReadImageInfo(path);
    const size_t bar = info.find('|');
    if (bar != std::string::npos)
        return LimitedSize(std::stod(info.substr(0, bar)), std::stod(info.substr(bar + 1)), limit);
    const gfx::Image image = gfx::DecodeImage(gfx::ReadFileBytes(path), path);
    return LimitedSize(image.width, image.height, limit);
}

// Queues a texture with the arguments every model texture takes: full mip chain, managed pool.
void LoadModelTexture(LoadPipeline& pipeline, const std::string& path, TextureSize size,
                      std::function<void(std::shared_ptr<gfx::Texture>)> store) {
    pipeline.Texture(path, size.width, size.height, gfx::POOL_MANAGED, std::move(store));
}

// A texture that may be loaded: a regular file inside the program folder. A name in a mesh that leads
// elsewhere ("../../x", or a link that points out of it) counts as no file.
bool TextureFileExists(const std::string& path) {
    return files::FileExists(path) && files::IsInsideFolder(path, files::ProgramFolder());
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A part's folder of a machine.
std::string ModelFolder(const std::string& gameName, const std::string& subfolder) {
    return files::InProgramFolder(kModelsFolder + gameName + subfolder);
}

std::string PartFolder(const std::string& gameName, const std::string& subfolder) {
    const std::string own = ModelFolder(gameName, subfolder);
    return files::FolderExists(own) ? own : ModelFolder(kDefaultGame, subfolder);
}

// Loads one part's mesh and, unless it is absent, its materials and textures. With `backglass` (the
// cabinet), a material that names the backglass image also gives frame 0. Returns the part folder, or
// nothing when the file holds no mesh.
std::optional<std::string> LoadPart(Loader& loader, ModelPart& part, const PartPlace& place, SceneTables* backglass) {
    LoadPipeline& pipeline = loader.pipeline;
    const std::string folder = PartFolder(loader.gameName, place.subfolder);
    const std::string defaultFolder = ModelFolder(kDefaultGame, place.subfolder);
    const std::string meshPath = files::FileExists(folder + place.meshFile) ? folder + place.meshFile
                                                                            : defaultFolder + place.defaultMeshFile;
    auto contents = std::make_shared<gfx::xfile::XFileContents>(pipeline.Now([&] { return gfx::ReadMeshFile(meshPath); }));
    if (!contents->hasMesh) return std::nullopt;
    pipeline.Then([&part, &device = loader.device, contents] { part.mesh = device.CreateMesh(contents->mesh); });

    const gfx::MaterialBuffer& buffer = contents->materials;
    const auto count = static_cast<uint32_t>(buffer.materials.size());
    std::vector<gfx::Material> materials(count);
    for (uint32_t i = 0; i < count; ++i) {
        materials[i] = gfx::BufferGetMaterial(buffer, i);
        materials[i].Ambient = materials[i].Diffuse;
    }
    pipeline.Then([&part, count, materials = std::move(materials)]() mutable {
        part.materialCount = static_cast<int32_t>(count);
        part.materials = std::move(materials);
        part.textures.assign(count, nullptr);
    });

    for (uint32_t i = 0; i < count; ++i) {
        std::string name = gfx::BufferGetTextureName(buffer, i);
        if (name.empty()) continue;
        name = name.substr(name.rfind('\\') + 1);
        if (name.empty()) continue;
        std::string path = folder + name;
        if (!TextureFileExists(path)) path = defaultFolder + name;
        const bool found = TextureFileExists(path);
        const TextureSize size =
            found ? pipeline.Now([&] { return RequestedSizeOf(path, loader.maxTexSize); }) : TextureSize{};
        if (backglass != nullptr && Lower(name) == kBackglassImage) {
            pipeline.Then([backglass, i] { backglass->backglassMaterialIndex = static_cast<int16_t>(i); });
            LoadModelTexture(pipeline, path, size, [backglass](auto texture) { backglass->backglassFrames[0] = texture; });
        }
        if (found) LoadModelTexture(pipeline, path, size, [&part, i](auto texture) { part.textures[i] = texture; });
    }
    return folder;
}

// Frames 1 to 20, all at frame 01's requested size, from the cabinet folder or else the default one.
void LoadBackglassFrames(Loader& loader, SceneTables& tables, const std::string& cabinetFolder) {
    LoadPipeline& pipeline = loader.pipeline;
    std::string folder = cabinetFolder;
    if (!files::FileExists(folder + BackglassFrame(1))) folder = ModelFolder(kDefaultGame, kCabinetFolder);
    const TextureSize size = pipeline.Now([&] { return RequestedSizeOf(folder + BackglassFrame(1), loader.maxTexSize); });
    for (int k = 1; k <= kBackglassFrameFiles; ++k)
        LoadModelTexture(pipeline, folder + BackglassFrame(k), size,
                         [&tables, k](auto texture) { tables.backglassFrames[k] = texture; });
}

}  // namespace
}  // namespace scene

bool frmMain::InitGeometry() {
    using namespace machine_files;
    // The images are decoded by both processors' worth of threads while this one reads the meshes.
    scene::LoadPipeline pipeline(*dx.d3dDevice, std::max(1u, std::thread::hardware_concurrency()));
    scene::Loader loader{gameName, settings.maxTexSize, *dx.d3dDevice, pipeline};
    scene::LoadPart(loader, scene.wheel, {kWheelFolder, kWheelMesh, kWheelMesh}, nullptr);
    scene::LoadPart(loader, scene.sign, {kSignFolder, kSignMesh, kSignMesh}, nullptr);
    const std::optional<std::string> cabinetFolder = scene::LoadPart(
        loader, scene.cabinet, {kCabinetFolder, CabinetMesh(gameName), CabinetMesh(kDefaultGame)}, &scene);
    if (!cabinetFolder) {
        pipeline.Finish();
        return false;
    }
    scene::LoadBackglassFrames(loader, scene, *cabinetFolder);
    scene::BuildOverlays(pipeline, overlays, settings.screenWidth, settings.screenHeight, gameName);
    pipeline.Finish();
    return true;
}
