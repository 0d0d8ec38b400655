// Frame cost of the OpenGL device: a lit, textured model of a few thousand triangles and two blended
// overlay quads, drawn and presented without pacing.
// Usage: frame_cost [back-buffer width] [back-buffer height] [frames]   (defaults 800 600 500)

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/gfx/GlDirect3D.h"
#include "platform/gfx/Matrix.h"
#include "platform/gfx/gl/GlDevice.h"
#include "platform/window/ErrorReport.h"

namespace {

using namespace gfx;

constexpr float kPi = 3.1415927f;

// Processor time of the whole process (all of the rasteriser's threads), in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A wavy sheet of columns x rows quads in three subsets (bands), facing the camera.
MeshData WavySheet(int columns, int rows) {
    MeshData data;
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x) {
            MeshVertex v;
            const float u = static_cast<float>(x) / columns, w = static_cast<float>(y) / rows;
            v.position[0] = (u - 0.5f) * 40;
            v.position[1] = (0.5f - w) * 30;
            v.position[2] = 2 * std::sin(u * 12) * std::cos(w * 9);
            v.normal[0] = -std::cos(u * 12) * 0.3f;
            v.normal[2] = -1;
            v.uv[0] = u * 4;
            v.uv[1] = w * 4;
            data.vertices.push_back(v);
        }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const uint32_t a = y * (columns + 1) + x, b = a + 1, c = a + columns + 1, d = c + 1;
            data.indices.insert(data.indices.end(), {a, b, c, c, b, d});
            const uint32_t band = static_cast<uint32_t>(3 * y / rows);
            data.faceSubsets.insert(data.faceSubsets.end(), {band, band});
        }
    return data;
}

Image Checker(int size) {
    Image image;
    image.width = image.height = size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool on = ((x / 16) + (y / 16)) % 2 == 0;
            image.rgba.insert(image.rgba.end(), {uint8_t(on ? 230 : 40), uint8_t(on ? 200 : 60), 90, 255});
        }
    return image;
}

struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float tu, tv, tu2, tv2;
};

void DrawOverlay(Device& device, Texture* texture, float left, float top, float right, float bottom) {
    const ScreenVertex quad[4] = {{left, top, 0, 1, 0x00FFFFFF, 0, 0, 0, 0, 0},
                                  {right, top, 0, 1, 0x00FFFFFF, 0, 1, 0, 1, 0},
                                  {left, bottom, 0, 1, 0x00FFFFFF, 0, 0, 1, 0, 1},
                                  {right, bottom, 0, 1, 0x00FFFFFF, 0, 1, 1, 1, 1}};
    device.SetTexture(0, texture);
    device.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex));
}

void SetLights(Device& device) {
    Material material;
    material.Diffuse = material.Ambient = {1, 1, 1, 1};
    material.Specular = {0.3f, 0.3f, 0.3f, 0};
    material.Power = 8;
    device.SetMaterial(material);
    const Vector3 positions[4] = {{5, 0, -15}, {0, 35, 1}, {0, 35, 0}, {5, 0, 75}};
    Light sun;
    sun.Type = LightType::Directional;
    sun.Diffuse = {1, 1, 1, 0};
    sun.Direction = {0, -1, 0};
    device.SetLight(0, sun);
    for (uint32_t i = 0; i < 4; ++i) {
        Light point;
        point.Type = i == 1 ? LightType::Spot : LightType::Point;
        point.Diffuse = {1, 1, 1, 1};
        point.Position = positions[i];
        point.Range = 100;
        point.Attenuation1 = 0.05f;
        point.Theta = kPi / 12;
        point.Phi = 1000 * kPi / 180;
        device.SetLight(i + 1, point);
    }
}

int Run(int width, int height, int frames) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("frame cost", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    auto direct3d = CreateGlDirect3D();
    PresentParameters params;
    params.BackBufferWidth = static_cast<uint32_t>(width);
    params.BackBufferHeight = static_cast<uint32_t>(height);
    params.BackBufferCount = 1;
    params.SwapEffect = SWAPEFFECT_COPY;
    params.hDeviceWindow = window;
    params.Windowed = true;
    params.EnableAutoDepthStencil = true;
    params.AutoDepthStencilFormat = FMT_D24S8;
    auto device = direct3d->CreateDevice(0, DEVTYPE_HAL, window, CREATE_HARDWARE_VERTEXPROCESSING, params);
    static_cast<gl::GlDevice&>(*device).SetPresentPacing(false);

    const MeshData sheet = WavySheet(64, 32);
    auto mesh = device->CreateMesh(sheet);
    auto texture = device->CreateTexture(Checker(256), -1, POOL_MANAGED);
    auto overlay = device->CreateTexture(Checker(128), -1, POOL_DEFAULT);
    SetLights(*device);
    device->SetRenderState(RS_SPECULARENABLE, 1);
    device->SetRenderState(RS_AMBIENT, 0x00969696);
    device->SetTextureStageState(0, TSS_MAGFILTER, TEXF_LINEAR);
    device->SetTextureStageState(0, TSS_MINFILTER, TEXF_LINEAR);

    auto frame = [&](int n) {
        device->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0, 1, 0);
        device->BeginScene();
        device->SetRenderState(RS_LIGHTING, 1);
        device->SetRenderState(RS_ZENABLE, 1);
        device->SetRenderState(RS_ALPHABLENDENABLE, 1);
        device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
        device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
        device->SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
        for (uint32_t i = 0; i < 5; ++i) device->LightEnable(i, true);
        device->SetTransform(TS_WORLD, MatrixRotationY(n * 0.01f));
        device->SetTransform(TS_VIEW, MatrixLookAtLH({0, 10, -45}, {0, 0, 0}, {0, 1, 0}));
        device->SetTransform(TS_PROJECTION, MatrixPerspectiveFovLH(kPi / 4, 0.75f, 1, 500));
        for (uint32_t subset = 0; subset < mesh->SubsetCount(); ++subset) {
            device->SetTexture(0, subset == 1 ? nullptr : texture.get());
            mesh->DrawSubset(subset);
        }
        device->SetRenderState(RS_LIGHTING, 0);
        device->SetRenderState(RS_ZENABLE, 0);
        device->SetTextureStageState(0, TSS_ALPHAOP, TOP_SELECTARG1);
        device->SetVertexShader(FVF_SCREEN_TEX1);
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        DrawOverlay(*device, overlay.get(), 0, 0, w / 2, 0.2f * h);
        DrawOverlay(*device, overlay.get(), w / 3, 0.95f * h, 2 * (w / 3), h);
        device->EndScene();
        device->Present();
    };

    for (int n = 0; n < 10; ++n) frame(n);  // warm-up
    const double cpuStart = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < frames; ++n) frame(n);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ProcessorSeconds() - cpuStart;
    std::printf("back buffer %dx%d, window 640x480, %zu triangles + 2 overlay quads, %d frames\n", width, height,
                sheet.indices.size() / 3, frames);
    std::printf("%.1f frames per second, %.2f ms per frame, %.2f ms of processor time per frame\n", frames / seconds,
                1000 * seconds / frames, 1000 * cpu / frames);

    mesh.reset();
    texture.reset();
    overlay.reset();
    device.reset();
    direct3d.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int width = argc > 1 ? std::atoi(argv[1]) : 800;
    const int height = argc > 2 ? std::atoi(argv[2]) : 600;
    const int frames = argc > 3 ? std::atoi(argv[3]) : 500;
    if (width <= 0 || height <= 0 || frames <= 0) {
        std::fprintf(stderr, "usage: frame_cost [width] [height] [frames]\n");
        return 2;
    }
    try {
        return Run(width, height, frames);
    } catch (const platform::PlatformError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
