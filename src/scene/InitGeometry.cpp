// Scene loading: the wheel, the sign and the cabinet with their materials and textures, the backglass
// frames, then the screen overlays.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>

#include "config/Settings.h"
#include "engine/DirectXObjects.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/FileBytes.h"
#include "platform/gfx/ImageFile.h"
#include "scene/LoadPipeline.h"
#include "scene/Overlays.h"
#include "scene/TextureRequest.h"
#include "scene/modImageInfo.h"
#include "startup/MainModule.h"

namespace scene {

namespace {

const std::string kDefaultGame = "lumdrv";

// Where one model part is looked for, below the program folder.
struct PartPlace {
    std::string subfolder;
    std::string meshFile;
    std::string fallbackMeshPath;
    std::string fallbackTextureFolder;
};

struct TextureSize {
    uint32_t width = 0, height = 0;
};

// A size limited by maxTexSize, each side on its own.
TextureSize LimitedSize(double width, double height) {
    const double limit = config::settings.maxTexSize;
    return {RequestedTexels(width < limit ? width : limit), RequestedTexels(height < limit ? height : limit)};
}

// The size to request for an image file: its size as the header reader tells it, or, for an image the
// reader does not recognise, its decoded size; limited by maxTexSize either way.
TextureSize RequestedSizeOf(const std::string& path) {
    const std::string info = modImageInfo::ReadImageInfo(path);
    const size_t bar = info.find('|');
    if (bar != std::string::npos) return LimitedSize(std::stod(info.substr(0, bar)), std::stod(info.substr(bar + 1)));
    const gfx::Image image = gfx::DecodeImage(gfx::ReadFileBytes(path), path);
    return LimitedSize(image.width, image.height);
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

std::string PartFolder(const std::string& subfolder) {
    const std::string own = files::ProgramFolder() + "\\models\\" + MainModule::gameName + subfolder;
    return files::FolderExists(own) ? own : files::ProgramFolder() + "\\models\\" + kDefaultGame + subfolder;
}

// Loads one part's mesh and, unless it is absent, its materials and textures. With `backglass` (the
// cabinet), a material that names the backglass image also gives frame 0. Returns the part folder, or
// nothing when the file holds no mesh.
std::optional<std::string> LoadPart(LoadPipeline& pipeline, ModelPart& part, const PartPlace& place,
                                    SceneTables* backglass) {
    const std::string program = files::ProgramFolder();
    const std::string folder = PartFolder(place.subfolder);
    const std::string meshPath =
        files::FileExists(folder + place.meshFile) ? folder + place.meshFile : program + place.fallbackMeshPath;
    auto contents = std::make_shared<gfx::xfile::XFileContents>(pipeline.Now([&] { return gfx::ReadMeshFile(meshPath); }));
    if (!contents->hasMesh) return std::nullopt;
    pipeline.Then([&part, contents] { part.mesh = engine::d3dDevice->CreateMesh(contents->mesh); });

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
        if (!TextureFileExists(path)) path = program + place.fallbackTextureFolder + name;
        const bool found = TextureFileExists(path);
        const TextureSize size = found ? pipeline.Now([&] { return RequestedSizeOf(path); }) : TextureSize{};
        if (backglass != nullptr && Lower(name) == "lmdrx-upper.png") {
            pipeline.Then([backglass, i] { backglass->backglassMaterialIndex = static_cast<int16_t>(i); });
            LoadModelTexture(pipeline, path, size, [backglass](auto texture) { backglass->backglassFrames[0] = texture; });
        }
        if (found) LoadModelTexture(pipeline, path, size, [&part, i](auto texture) { part.textures[i] = texture; });
    }
    return folder;
}

// Frames 1 to 20, all at frame 01's requested size, from the cabinet folder or else the default one.
void LoadBackglassFrames(LoadPipeline& pipeline, SceneTables& tables, const std::string& cabinetFolder) {
    std::string folder = cabinetFolder;
    if (!files::FileExists(folder + "lmdrx-upper01.png"))
        folder = files::ProgramFolder() + "\\models\\" + kDefaultGame + "\\cabinet\\";
    const TextureSize size = pipeline.Now([&] { return RequestedSizeOf(folder + "lmdrx-upper01.png"); });
    for (int k = 1; k <= 20; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "lmdrx-upper%02d.png", k);
        LoadModelTexture(pipeline, folder + name, size, [&tables, k](auto texture) { tables.backglassFrames[k] = texture; });
    }
}

}  // namespace
}  // namespace scene

bool frmMain::InitGeometry() {
    const std::string& game = MainModule::gameName;
    // The images are decoded by both processors' worth of threads while this one reads the meshes.
    scene::LoadPipeline pipeline(*engine::d3dDevice, std::max(1u, std::thread::hardware_concurrency()));
    scene::LoadPart(pipeline, scene.wheel,
                    {"\\wheel\\", "Wheel.x", "\\models\\lumdrv\\Wheel\\Wheel.x", "\\models\\lumdrv\\wheel\\"}, nullptr);
    scene::LoadPart(pipeline, scene.sign,
                    {"\\sign\\", "sign.x", "\\models\\lumdrv\\sign\\sign.x", "\\models\\lumdrv\\sign\\"}, nullptr);
    const std::optional<std::string> cabinetFolder = scene::LoadPart(
        pipeline, scene.cabinet,
        {"\\cabinet\\", game + ".x", "\\models\\lumdrv\\cabinet\\lumdrv.x", "\\models\\lumdrv\\cabinet\\"}, &scene);
    if (!cabinetFolder) {
        pipeline.Finish();
        return false;
    }
    scene::LoadBackglassFrames(pipeline, scene, *cabinetFolder);
    scene::BuildOverlays(pipeline, overlays, config::settings.screenWidth, config::settings.screenHeight, game);
    pipeline.Finish();
    return true;
}
