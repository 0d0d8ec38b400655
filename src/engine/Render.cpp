#include <algorithm>
#include <functional>

#include "engine/DirectXObjects.h"
#include "engine/frmMain.h"
#include "platform/gfx/Matrix.h"

namespace {

constexpr float kPi = 3.1415927f;

float Radians(float degrees) { return degrees * (kPi / 180.0f); }

// The row-vector product of the factors, the first applied first.
gfx::Matrix Compose(std::initializer_list<gfx::Matrix> factors) {
    gfx::Matrix result = gfx::MatrixIdentity();
    for (const auto& factor : factors) result = gfx::MatrixMultiply(result, factor);
    return result;
}

// Texture i of a model part; none when the part has no such entry.
gfx::Texture* TextureOf(const scene::ModelPart& part, int32_t i) {
    return static_cast<size_t>(i) < part.textures.size() ? part.textures[i].get() : nullptr;
}

// True while the card view is shown: the coin's pan to "icard" has arrived.
bool CardViewArrived(const game::GameState& game, const window::PeriodicTimer& timpan) {
    return game.viewName == "icard" && !timpan.Enabled();
}

// Draws every subset of a model part with its own material and the texture chosen for it; `beforeDraw`
// runs between the texture and the subset.
void DrawSubsets(const scene::ModelPart& part, const std::function<gfx::Texture*(int32_t subset)>& textureOf,
                 const std::function<void()>& beforeDraw) {
    if (!part.mesh) return;
    auto& device = *engine::d3dDevice;
    const auto count = std::min<int64_t>(part.materialCount, static_cast<int64_t>(part.materials.size()));
    for (int32_t i = 0; i < count; ++i) {
        device.SetMaterial(part.materials[i]);
        device.SetTexture(0, textureOf(i));
        beforeDraw();
        part.mesh->DrawSubset(static_cast<uint32_t>(i));
    }
}

// What goes before each subset of the cabinet and the wheel: lighting on and the model's world transform.
std::function<void()> LitWorld(const gfx::Matrix& world) {
    return [world] {
        engine::d3dDevice->SetRenderState(gfx::RS_LIGHTING, 1);
        engine::worldMatrix = world;
        engine::d3dDevice->SetTransform(gfx::TS_WORLD, engine::worldMatrix);
    };
}

void DrawOverlay(const scene::Quad& quad, const std::shared_ptr<gfx::Texture>& texture) {
    engine::d3dDevice->SetTexture(0, texture.get());
    engine::d3dDevice->DrawPrimitiveUP(gfx::PT_TRIANGLESTRIP, 2, quad.data(), sizeof(scene::ScreenVertex));
}

}  // namespace

void frmMain::Render() {
    auto& device = *engine::d3dDevice;
    device.Clear(gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
    device.BeginScene();

    // The cabinet turns in attract mode, and stands facing the player during a game and once the card view
    // has arrived.
    if (CardViewArrived(game, timpan) || !game.attractMode) {
        game.cabinetAngle = 180;
    } else {
        game.cabinetAngle = static_cast<float>(game.cabinetAngle + framesPerSecond / 360.0);
        if (game.cabinetAngle > 360) game.cabinetAngle = 0;
    }

    SetAlpha(5);

    // Every model shares the cabinet's turn and the scale of 0.1; each transform is built once a frame.
    const gfx::Matrix cabinetTurn = Compose({gfx::MatrixRotationY(Radians(game.cabinetAngle)),
                                             gfx::MatrixScaling(0.1f, 0.1f, 0.1f)});

    // Sign: its transform shows the angle from before this frame's turn.
    engine::worldMatrix = Compose({gfx::MatrixRotationAxis(signSpinAxis, Radians(game.signAngle)),
                                   gfx::MatrixTranslation(2, -7, 0), cabinetTurn});
    device.SetTransform(gfx::TS_WORLD, engine::worldMatrix);
    UpdateSign();
    DrawSubsets(
        scene.sign, [this](int32_t i) { return TextureOf(scene.sign, i); }, [] {});

    // Cabinet, with the roulette's frame on the backglass while a game runs.
    DrawSubsets(
        scene.cabinet,
        [this](int32_t i) {
            if (i == scene.backglassMaterialIndex && !game.attractMode)
                return scene.backglassFrames.at(game.backglassFrame).get();
            return TextureOf(scene.cabinet, i);
        },
        LitWorld(cabinetTurn));

    // Steering wheel, turned about its column, tilted towards the player.
    const gfx::Matrix wheelWorld = Compose({gfx::MatrixRotationAxis(wheelSpinAxis, Radians(game.wheelAngle)),
                                            gfx::MatrixTranslation(-2.05f, 16, -47),
                                            gfx::MatrixRotationX(Radians(-30)), cabinetTurn});
    DrawSubsets(
        scene.wheel, [this](int32_t i) { return TextureOf(scene.wheel, i); },
        LitWorld(wheelWorld));

    RenderHud();
    device.EndScene();
    device.Present();
}

void frmMain::RenderHud() {
    SetWorld(0);
    SetAlpha(1);
    if (game.attractMode) {
        if (!CardViewArrived(game, timpan)) {
            DrawOverlay(overlays.logo1Quad, overlays.logo1Texture);
            DrawOverlay(overlays.logo2Quad, overlays.logo2Texture);
        }
        if (game.blinkOn && game.credits == 0) DrawOverlay(overlays.coinQuad, overlays.coinTexture);
        if (game.blinkOn && game.credits > 0) DrawOverlay(overlays.pressStartQuad, overlays.pressStartTexture);
    }
    SetWorld(1);
}
