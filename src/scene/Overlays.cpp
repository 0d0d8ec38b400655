#include "scene/Overlays.h"

#include "config/MachineFiles.h"
#include "scene/MachineLayout.h"
#include "scene/TextureRequest.h"

namespace scene {

namespace {

using namespace machine_files;

constexpr uint32_t kOverlayDiffuse = 0x00FFFFFF;  // white, alpha byte 0

// Queues an overlay texture: full mip chain, default pool.
void LoadOverlayTexture(LoadPipeline& pipeline, const std::string& path, double width, double height,
                        std::shared_ptr<gfx::Texture>& slot) {
    pipeline.Texture(path, RequestedTexels(width), RequestedTexels(height), gfx::POOL_DEFAULT,
                     [&slot](std::shared_ptr<gfx::Texture> texture) { slot = std::move(texture); });
}

}  // namespace

engine::Quad MakeQuad(double left, double right, double top, double bottom) {
    auto corner = [](double x, double y, float tu, float tv) {
        return engine::MakeScreenVertex(static_cast<float>(x), static_cast<float>(y), 0, 1, kOverlayDiffuse, 0, tu,
                                        tv);
    };
    return {corner(left, top, 0, 0), corner(right, top, 1, 0), corner(left, bottom, 0, 1),
            corner(right, bottom, 1, 1)};
}

void BuildOverlays(LoadPipeline& pipeline, engine::Overlays& overlays, double w, double h,
                   const std::string& gameName) {
    auto setQuad = [&pipeline](engine::Quad& quad, engine::Quad value) {
        pipeline.Then([&quad, value] { quad = value; });
    };
    setQuad(overlays.logo1Quad, MakeQuad(0, w / 2, 0, 0.2 * h));
    LoadOverlayTexture(pipeline, LogoPath(gameName, 1), w / 2, 0.2 * h, overlays.logo1Texture);
    setQuad(overlays.logo2Quad, MakeQuad(w / 2 - 0.5, w, 0, 0.2 * h));
    LoadOverlayTexture(pipeline, LogoPath(gameName, 2), w / 2, 0.2 * h, overlays.logo2Texture);
    setQuad(overlays.coinQuad, MakeQuad(w / 3, 2 * (w / 3), 0.95 * h, h));
    LoadOverlayTexture(pipeline, GraphicsFile(kCoinPrompt), w / 3, 0.05 * h, overlays.coinTexture);
    setQuad(overlays.pressStartQuad, MakeQuad(w / 3, 2 * (w / 3), 0.95 * h, h));
    LoadOverlayTexture(pipeline, GraphicsFile(kStartPrompt), w / 3, 0.1 * h, overlays.pressStartTexture);
}

}  // namespace scene
