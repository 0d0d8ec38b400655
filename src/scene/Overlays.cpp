#include "scene/Overlays.h"

#include "engine/DirectXObjects.h"
#include "platform/files/Files.h"
#include "scene/TextureRequest.h"

namespace scene {

namespace {

constexpr uint32_t kOverlayDiffuse = 0x00FFFFFF;  // white, alpha byte 0

std::shared_ptr<gfx::Texture> LoadOverlayTexture(const std::string& path, double width, double height) {
    return engine::d3dxHelper->CreateTextureFromFileEx(*engine::d3dDevice, path, RequestedTexels(width),
                                                       RequestedTexels(height), gfx::X_DEFAULT, 0, gfx::FMT_UNKNOWN,
                                                       gfx::POOL_DEFAULT, gfx::X_FILTER_POINT, gfx::X_FILTER_POINT, 0);
}

// The game's own logo half, or the default game's when the game has none.
std::string LogoPath(const std::string& gameName, const char* half) {
    const std::string graphics = files::ProgramFolder() + "\\graphics\\";
    const std::string own = graphics + gameName + "_logo" + half + ".png";
    return files::FileExists(own) ? own : graphics + "lumdrv_logo" + half + ".png";
}

}  // namespace

ScreenVertex MakeScreenVertex(float x, float y, float z, float rhw, uint32_t diffuse, uint32_t specular, float tu,
                              float tv) {
    return ScreenVertex{x, y, z, rhw, diffuse, specular, tu, tv, tu, tv};
}

Quad MakeQuad(double left, double right, double top, double bottom) {
    auto corner = [](double x, double y, float tu, float tv) {
        return MakeScreenVertex(static_cast<float>(x), static_cast<float>(y), 0, 1, kOverlayDiffuse, 0, tu, tv);
    };
    return {corner(left, top, 0, 0), corner(right, top, 1, 0), corner(left, bottom, 0, 1),
            corner(right, bottom, 1, 1)};
}

void BuildOverlays(Overlays& overlays, double w, double h, const std::string& gameName) {
    const std::string graphics = files::ProgramFolder() + "\\graphics\\";
    overlays.logo1Quad = MakeQuad(0, w / 2, 0, 0.2 * h);
    overlays.logo1Texture = LoadOverlayTexture(LogoPath(gameName, "1"), w / 2, 0.2 * h);
    overlays.logo2Quad = MakeQuad(w / 2 - 0.5, w, 0, 0.2 * h);
    overlays.logo2Texture = LoadOverlayTexture(LogoPath(gameName, "2"), w / 2, 0.2 * h);
    overlays.coinQuad = MakeQuad(w / 3, 2 * (w / 3), 0.95 * h, h);
    overlays.coinTexture = LoadOverlayTexture(graphics + "coin.png", w / 3, 0.05 * h);
    overlays.pressStartQuad = MakeQuad(w / 3, 2 * (w / 3), 0.95 * h, h);
    overlays.pressStartTexture = LoadOverlayTexture(graphics + "PressStart.png", w / 3, 0.1 * h);
}

}  // namespace scene
