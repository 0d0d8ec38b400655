#include <algorithm>
#include <functional>

#include "engine/View.h"
#include "engine/frmMain.h"
#include "platform/gfx/Matrix.h"

namespace {

using engine::Radians;

// The row-vector product of the factors, the first applied first.
gfx::Matrix Compose(std::initializer_list<gfx::Matrix> factors) {
    gfx::Matrix result = gfx::MatrixIdentity();
    for (const auto& factor : factors) result = gfx::MatrixMultiply(result, factor);
    return result;
}

// Texture i of a model part; none when the part has no such entry.
gfx::Texture* TextureOf(const engine::ModelPart& part, int32_t i) {
    return static_cast<size_t>(i) < part.textures.size() ? part.textures[i].get() : nullptr;
}

// True while the card view is shown: the coin's pan to "icard" has arrived.
bool CardViewArrived(const engine::GameState& game, const window::PeriodicTimer& timpan) {
    return game.viewName == "icard" && !timpan.Enabled();
}

// Draws every subset of a model part with its own material and the texture chosen for it; `beforeDraw`
// runs between the texture and the subset.
void DrawSubsets(gfx::Device& device, const engine::ModelPart& part,
                 const std::function<gfx::Texture*(int32_t subset)>& textureOf,
                 const std::function<void()>& beforeDraw) {
    if (!part.mesh) return;
    const auto count = std::min<int64_t>(part.materialCount, static_cast<int64_t>(part.materials.size()));
    for (int32_t i = 0; i < count; ++i) {
        device.SetMaterial(part.materials[i]);
        device.SetTexture(0, textureOf(i));
        beforeDraw();
        part.mesh->DrawSubset(static_cast<uint32_t>(i));
    }
}

// What goes before each subset of the cabinet and the wheel: lighting on and the model's world transform.
std::function<void()> LitWorld(gfx::Device& device, const gfx::Matrix& world) {
    return [&device, world] {
        device.SetRenderState(gfx::RS_LIGHTING, 1);
        device.SetTransform(gfx::TS_WORLD, world);
    };
}

void DrawOverlay(gfx::Device& device, const engine::Quad& quad, const std::shared_ptr<gfx::Texture>& texture) {
    device.SetTexture(0, texture.get());
    device.DrawPrimitiveUP(gfx::PT_TRIANGLESTRIP, 2, quad.data(), sizeof(engine::ScreenVertex));
}

}  // namespace

void frmMain::Render() {
    auto& device = *dx.d3dDevice;
    device.Clear(gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
    device.BeginScene();

    // The cabinet turns in attract mode, and stands facing the player during a game and once the card view
    // has arrived.
    if (CardViewArrived(game, timpan) || !game.attractMode) {
        game.cabinetAngle = 180;
    } else if (!serviceOpen) {  // the service screen holds the cabinet where it is
        game.cabinetAngle = static_cast<float>(game.cabinetAngle + framesPerSecond / 360.0);
        if (game.cabinetAngle > 360) game.cabinetAngle = 0;
    }

    SetAlpha(5);

    // Every model shares the cabinet's turn and the scale of 0.1; each transform is built once a frame.
    const gfx::Matrix cabinetTurn = Compose({gfx::MatrixRotationY(Radians(game.cabinetAngle)),
                                             gfx::MatrixScaling(0.1f, 0.1f, 0.1f)});

    // Sign: its transform shows the angle from before this frame's turn.
    device.SetTransform(gfx::TS_WORLD, Compose({gfx::MatrixRotationAxis(signSpinAxis, Radians(game.signAngle)),
                                                gfx::MatrixTranslation(2, -7, 0), cabinetTurn}));
    UpdateSign();
    DrawSubsets(
        device, scene.sign, [this](int32_t i) { return TextureOf(scene.sign, i); }, [] {});

    // Cabinet, with the roulette's frame on the backglass while a game runs.
    DrawSubsets(
        device, scene.cabinet,
        [this](int32_t i) {
            if (i == scene.backglassMaterialIndex && !game.attractMode)
                return scene.backglassFrames.at(game.backglassFrame).get();
            return TextureOf(scene.cabinet, i);
        },
        LitWorld(device, cabinetTurn));

    // Steering wheel, turned about its column, tilted towards the player.
    const gfx::Matrix wheelWorld = Compose({gfx::MatrixRotationAxis(wheelSpinAxis, Radians(game.wheelAngle)),
                                            gfx::MatrixTranslation(-2.05f, 16, -47),
                                            gfx::MatrixRotationX(Radians(-30)), cabinetTurn});
    DrawSubsets(
        device, scene.wheel, [this](int32_t i) { return TextureOf(scene.wheel, i); }, LitWorld(device, wheelWorld));

    RenderHud();
    if (screenshotDue) {
        screenshotDue = false;
        TakeScreenshot();
    }
    RenderNotice();
    device.EndScene();
    device.Present();
}

void frmMain::RenderHud() {
    auto& device = *dx.d3dDevice;
    SetWorld(0);
    SetAlpha(1);
    if (game.attractMode) {
        if (!CardViewArrived(game, timpan)) {
            DrawOverlay(device, overlays.logo1Quad, overlays.logo1Texture);
            DrawOverlay(device, overlays.logo2Quad, overlays.logo2Texture);
        }
        if (game.blinkOn && game.credits == 0) DrawOverlay(device, overlays.coinQuad, overlays.coinTexture);
        if (game.blinkOn && game.credits > 0) DrawOverlay(device, overlays.pressStartQuad, overlays.pressStartTexture);
        if (overlays.keyHintTexture) DrawOverlay(device, overlays.keyHintQuad, overlays.keyHintTexture);
    }
    if (serviceOpen && serviceTexture) DrawOverlay(device, serviceQuad, serviceTexture);
    if (overlays.statsTexture) DrawOverlay(device, overlays.statsQuad, overlays.statsTexture);
    SetWorld(1);
}

void frmMain::RenderNotice() {
    auto& notice = overlays.notice;
    if (!notice.ShowingAt(clock_.Now())) {
        notice.texture.reset();
        return;
    }
    SetWorld(0);
    SetAlpha(1);
    DrawOverlay(*dx.d3dDevice, notice.quad, notice.texture);
    SetWorld(1);
}
