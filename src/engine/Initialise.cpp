#include <cmath>
#include <cstdint>

#include "audio/SetupSounds.h"
#include "engine/View.h"
#include "engine/frmMain.h"
#include "platform/errors/PlatformError.h"
#include "platform/gfx/Matrix.h"

namespace {

using engine::kPi;

constexpr gfx::Color kStartAmbient = 0x00646464;  // grey 100
constexpr uint32_t kMultiSamples = 4;

// A configured size in pixels: nearest whole number, halves to even; nothing below 0.
uint32_t BackBufferSize(float pixels) {
    if (!(pixels > 0)) return 0;
    if (pixels >= 2147483647.0f) return 2147483647u;
    return static_cast<uint32_t>(std::nearbyint(pixels));
}

// The first depth format the adapter accepts, from deepest to shallowest; unknown (0) when none.
uint32_t ChooseDepthFormat(gfx::Direct3D& d3d, uint32_t displayFormat) {
    for (uint32_t format : {gfx::FMT_D32, gfx::FMT_D24S8, gfx::FMT_D16})
        if (d3d.CheckDeviceFormat(0, gfx::DEVTYPE_HAL, displayFormat, gfx::USAGE_DEPTHSTENCIL, gfx::RTYPE_SURFACE,
                                  format))
            return format;
    return gfx::FMT_UNKNOWN;
}

}  // namespace

bool frmMain::Initialise() {
    auto& [createRoot, dxRoot, d3dObject, d3dDevice, d3dxHelper] = dx;
    dxRoot = createRoot();
    if (!dxRoot) throw platform::PlatformError(platform::ERR_DEVICE, "DirectX could not be started");
    d3dObject = dxRoot->Direct3DCreate();
    if (!d3dObject) throw platform::PlatformError(platform::ERR_DEVICE, "Direct3D could not be started");
    d3dxHelper = std::make_unique<gfx::D3DX>();

    const gfx::DisplayMode mode = d3dObject->GetAdapterDisplayMode(0);

    gfx::PresentParameters presentParams;
    presentParams.BackBufferWidth = BackBufferSize(settings.screenWidth);
    presentParams.BackBufferHeight = BackBufferSize(settings.screenHeight);
    presentParams.BackBufferFormat = mode.Format;
    presentParams.BackBufferCount = 1;
    presentParams.MultiSampleType = settings.antiAliasing ? kMultiSamples : 0;
    presentParams.SwapEffect = gfx::SWAPEFFECT_COPY;
    presentParams.hDeviceWindow = window ? window->NativeHandle() : nullptr;
    presentParams.Windowed = true;
    presentParams.EnableAutoDepthStencil = true;
    presentParams.AutoDepthStencilFormat = ChooseDepthFormat(*d3dObject, mode.Format);

    d3dDevice = d3dObject->CreateDevice(0, gfx::DEVTYPE_HAL, presentParams.hDeviceWindow,
                                        gfx::CREATE_HARDWARE_VERTEXPROCESSING, presentParams);
    gfx::Device& device = *d3dDevice;
    if (settings.antiAliasing) device.SetRenderState(gfx::RS_MULTISAMPLEANTIALIAS, 1);

    device.SetRenderState(gfx::RS_LIGHTING, 1);
    device.SetRenderState(gfx::RS_SPECULARENABLE, 1);
    device.SetRenderState(gfx::RS_ZENABLE, 1);
    device.SetRenderState(gfx::RS_AMBIENT, kStartAmbient);

    device.SetTextureStageState(0, gfx::TSS_MAGFILTER, gfx::TEXF_LINEAR);
    device.SetTextureStageState(0, gfx::TSS_MINFILTER, gfx::TEXF_LINEAR);

    device.SetTransform(gfx::TS_WORLD, gfx::MatrixIdentity());
    device.SetTransform(gfx::TS_VIEW, engine::LookAt({0, 50, 90, 0, 0, 0}));
    device.SetTransform(gfx::TS_PROJECTION, engine::ScenePerspective());

    if (InitGeometry() && SetupLights()) {
        modDirectShow::SetupSounds(channels, settings);
        return true;
    }
    return false;
}

bool frmMain::SetupLights() {
    gfx::Device& device = *dx.d3dDevice;

    gfx::Material material;
    material.Diffuse = {1, 1, 1, 1};
    material.Ambient = {1, 1, 1, 1};
    device.SetMaterial(material);

    auto light = [](gfx::LightType type, gfx::Vector3 position, gfx::Vector3 direction, gfx::ColorValue diffuse,
                    float range, float attenuation1, float theta, float phi) {
        gfx::Light l;
        l.Type = type;
        l.Position = position;
        l.Direction = direction;
        l.Diffuse = diffuse;
        l.Range = range;
        l.Attenuation1 = attenuation1;
        l.Theta = theta;
        l.Phi = phi;
        return l;
    };
    using gfx::LightType;
    sceneLights = {
        light(LightType::Directional, {0, 0, 0}, {0, -1, 0}, {1, 1, 1, 0}, 0, 0, 0, 0),
        light(LightType::Point, {5, 0, -15}, {0, 0, 0}, {1, 1, 1, 0}, 50, 0.05f, 0, 0),
        light(LightType::Spot, {0, 35, 1}, {0, 0, 0}, {1, 1, 1, 1}, 500, 0.05f, kPi / 12, 1000 * kPi / 180),
        light(LightType::Point, {0, 35, 0}, {0, 0, 0}, {1, 1, 1, 1}, 100, 0.05f, 0, 0),
        light(LightType::Point, {5, 0, 75}, {0, 0, 0}, {1, 1, 1, 0}, 100, 0.005f, 0, 0),
    };
    for (uint32_t i = 0; i < sceneLights.size(); ++i) device.SetLight(i, sceneLights[i]);
    return true;
}
