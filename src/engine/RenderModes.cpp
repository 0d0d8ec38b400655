#include <cstdint>
#include <optional>
#include <vector>

#include "engine/View.h"
#include "engine/frmMain.h"
#include "platform/gfx/Matrix.h"

namespace {

constexpr gfx::Color kSceneAmbient = 0x00969696;  // grey 150

struct StageSetting {
    uint32_t stage;
    gfx::TextureStageState state;
    uint32_t value;
};

// One blend preset: what it sets after the common steps; an empty field stays as it was.
struct BlendPreset {
    std::optional<bool> blending;
    std::optional<uint32_t> sourceBlend;
    std::optional<uint32_t> destinationBlend;
    std::optional<uint32_t> vertexFormat;
    std::vector<StageSetting> stageSettings;
};

const std::vector<BlendPreset>& BlendPresets() {
    using namespace gfx;
    static const std::vector<BlendPreset> presets = {
        /* 0 */ {false, BLEND_ONE, BLEND_ZERO, {}, {}},
        /* 1 */ {true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, {}, {}},
        /* 2 */ {true, BLEND_SRCCOLOR, BLEND_INVSRCCOLOR, {}, {}},
        /* 3 */ {true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, {},
                 {{0, TSS_ALPHAOP, TOP_SELECTARG1}, {0, TSS_ALPHAARG1, TA_DIFFUSE}}},
        /* 4 */ {true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, {}, {}},
        /* 5 */ {true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, {}, {{0, TSS_ALPHAOP, TOP_MODULATE}}},
        /* 6 */ {true, BLEND_SRCCOLOR, BLEND_INVSRCCOLOR, {}, {{0, TSS_ALPHAOP, TOP_MODULATE}}},
        /* 7 */ {true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, {}, {{0, TSS_ALPHAOP, TOP_MODULATE}}},
        /* 8 */ {true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, {}, {{0, TSS_ALPHAARG2, TA_SPECULAR}}},
        /* 9 */ {{}, BLEND_SRCALPHA, BLEND_INVSRCALPHA, FVF_SCREEN_TEX3,
                 {{1, TSS_COLOROP, TOP_SELECTARG1},
                  {1, TSS_COLORARG1, TA_CURRENT},
                  {1, TSS_ALPHAOP, TOP_MODULATE},
                  {1, TSS_ALPHAARG1, TA_CURRENT},
                  {1, TSS_ALPHAARG2, TA_TEXTURE}}},
        /* 10 */ {{}, {}, {}, {},
                  {{0, TSS_COLOROP, TOP_MODULATE},
                   {0, TSS_COLORARG1, TA_TEXTURE},
                   {0, TSS_COLORARG2, TA_DIFFUSE},
                   {0, TSS_ALPHAOP, TOP_MODULATE},
                   {0, TSS_ALPHAARG1, TA_TEXTURE},
                   {0, TSS_ALPHAARG2, TA_DIFFUSE},
                   {1, TSS_COLOROP, TOP_MODULATE},
                   {1, TSS_COLORARG1, TA_TEXTURE},
                   {1, TSS_COLORARG2, TA_CURRENT},
                   {1, TSS_ALPHAOP, TOP_ADD},
                   {1, TSS_ALPHAARG1, TA_TEXTURE},
                   {1, TSS_ALPHAARG2, TA_CURRENT},
                   {2, TSS_ALPHAOP, TOP_DISABLE},
                   {2, TSS_COLOROP, TOP_DISABLE}}},
    };
    return presets;
}

}  // namespace

void frmMain::SetWorld(int16_t world) {
    gfx::Device& device = *dx.d3dDevice;
    if (world == 0) {
        // Overlay mode: vertices already in screen pixels, no depth test, no lighting.
        device.SetTransform(gfx::TS_PROJECTION, gfx::MatrixOrthoLH(settings.screenWidth, settings.screenHeight, 0, 1));
        device.SetTransform(gfx::TS_WORLD, gfx::MatrixIdentity());
        device.SetTransform(gfx::TS_VIEW, gfx::MatrixIdentity());
        device.SetRenderState(gfx::RS_ZENABLE, 0);
        device.SetRenderState(gfx::RS_LIGHTING, 0);
        device.SetVertexShader(gfx::FVF_SCREEN_TEX1);
    } else if (world == 1) {
        // Scene mode: the lit 3D scene through the current camera.
        device.SetRenderState(gfx::RS_AMBIENT, kSceneAmbient);
        device.SetRenderState(gfx::RS_ZENABLE, 1);
        device.SetRenderState(gfx::RS_LIGHTING, 1);
        device.SetTransform(gfx::TS_WORLD, gfx::MatrixIdentity());
        device.SetTransform(gfx::TS_VIEW, engine::LookAt(cameras.currentCamera));
        device.SetTransform(gfx::TS_PROJECTION, engine::ScenePerspective());
    }
}

void frmMain::SetAlpha(int16_t selection) {
    using namespace gfx;
    Device& device = *dx.d3dDevice;
    if (selection != 3 && selection != 9) {
        device.SetTextureStageState(0, TSS_ALPHAOP, TOP_SELECTARG1);
        device.SetTextureStageState(0, TSS_ALPHAARG1, TA_TEXTURE);
        device.SetTextureStageState(0, TSS_ALPHAARG2, TA_DIFFUSE);
    }
    if (selection < 9) {
        device.SetTexture(1, nullptr);
        device.SetVertexShader(FVF_SCREEN_TEX1);
        device.SetTextureStageState(1, TSS_ALPHAOP, TOP_DISABLE);
    }
    const auto& presets = BlendPresets();
    if (selection < 0 || selection >= static_cast<int16_t>(presets.size())) return;
    const BlendPreset& preset = presets[selection];
    if (preset.blending) device.SetRenderState(RS_ALPHABLENDENABLE, *preset.blending ? 1 : 0);
    if (preset.sourceBlend) device.SetRenderState(RS_SRCBLEND, *preset.sourceBlend);
    if (preset.destinationBlend) device.SetRenderState(RS_DESTBLEND, *preset.destinationBlend);
    if (preset.vertexFormat) device.SetVertexShader(*preset.vertexFormat);
    for (const StageSetting& setting : preset.stageSettings)
        device.SetTextureStageState(setting.stage, setting.state, setting.value);
}
