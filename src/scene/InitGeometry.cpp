// Scene loading: the wheel, the sign and the cabinet with their materials and textures, the backglass
// frames, then the screen overlays.

#include <functional>
#include <optional>

#include "config/MachineFiles.h"
#include "engine/frmMain.h"
#include "platform/gfx/D3DX.h"
#include "platform/system/Workers.h"
#include "scene/LoadPipeline.h"
#include "scene/MachineLayout.h"
#include "scene/Overlays.h"

namespace scene {

namespace {

using namespace machine_files;
using engine::ModelPart;
using engine::SceneTables;

// What scene loading reads with: the machine's name, the texture size limit, the device that makes the
// meshes and the pipeline that puts everything in place.
struct Loader {
    const std::string& gameName;
    double maxTexSize;
    gfx::Device& device;
    LoadPipeline& pipeline;
};

// Queues a texture with the arguments every model texture takes: full mip chain, managed pool.
void LoadModelTexture(LoadPipeline& pipeline, const std::string& path, TextureSize size,
                      std::function<void(std::shared_ptr<gfx::Texture>)> store) {
    pipeline.Texture(path, size.width, size.height, gfx::POOL_MANAGED, std::move(store));
}

// Loads one part's mesh and, unless it is absent, its materials and textures. With `backglass` (the
// cabinet), a material that names the backglass image also gives frame 0. Returns the part folder (below
// the machine folders), or nothing when the file holds no mesh.
std::optional<std::string> LoadPart(Loader& loader, ModelPart& part, const PartPlace& place, SceneTables* backglass) {
    LoadPipeline& pipeline = loader.pipeline;
    const std::string folder = PartFolder(loader.gameName, place.subfolder);
    const std::string meshPath = MeshPath(folder, place);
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

    part.texturePaths.assign(count, "");
    for (uint32_t i = 0; i < count; ++i) {
        std::string name = gfx::BufferGetTextureName(buffer, i);
        if (name.empty()) continue;
        name = TextureFileName(name);
        if (name.empty()) continue;
        const std::string path = TexturePath(folder, place.subfolder, name);
        const bool found = TextureFileExists(path);
        const TextureSize size =
            found ? pipeline.Now([&] { return RequestedSizeOf(path, loader.maxTexSize); }) : TextureSize{};
        if (backglass != nullptr && IsBackglassImage(name)) {
            pipeline.Then([backglass, i] { backglass->backglassMaterialIndex = static_cast<int16_t>(i); });
            LoadModelTexture(pipeline, path, size, [backglass](auto texture) { backglass->backglassFrames[0] = texture; });
            backglass->backglassFramePaths[0] = path;
        }
        if (!found) continue;
        part.texturePaths[i] = path;
        LoadModelTexture(pipeline, path, size, [&part, i](auto texture) { part.textures[i] = texture; });
    }
    return folder;
}

// Frames 1 to 20, all at frame 01's requested size, from the cabinet folder or else the default one.
void LoadBackglassFrames(Loader& loader, SceneTables& tables, const std::string& cabinetFolder) {
    LoadPipeline& pipeline = loader.pipeline;
    const std::string folder = FrameFolder(cabinetFolder);
    const TextureSize size = pipeline.Now([&] { return RequestedSizeOf(FramePath(folder, 1), loader.maxTexSize); });
    for (int k = 1; k <= kBackglassFrameFiles; ++k) {
        tables.backglassFramePaths[k] = FramePath(folder, k);
        LoadModelTexture(pipeline, FramePath(folder, k), size,
                         [&tables, k](auto texture) { tables.backglassFrames[k] = texture; });
    }
}

}  // namespace
}  // namespace scene

bool frmMain::InitGeometry() {
    using namespace machine_files;
    // The images are decoded by worker threads while this one reads the meshes (where there are none, this
    // one decodes each when its turn comes).
    scene::LoadPipeline pipeline(*dx.d3dDevice, platform::WorkerThreads());
    scene::Loader loader{gameName, settings.maxTexSize, *dx.d3dDevice, pipeline};
    scene::LoadPart(loader, scene.wheel, scene::WheelPlace(), nullptr);
    scene::LoadPart(loader, scene.sign, scene::SignPlace(), nullptr);
    const std::optional<std::string> cabinetFolder =
        scene::LoadPart(loader, scene.cabinet, scene::CabinetPlace(gameName), &scene);
    if (!cabinetFolder) {
        pipeline.Finish();
        return false;
    }
    scene::LoadBackglassFrames(loader, scene, *cabinetFolder);
    scene::BuildOverlays(pipeline, overlays, settings.screenWidth, settings.screenHeight, gameName);
    pipeline.Finish();
    return true;
}
