#include "GlTestDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/gfx/GlDirect3D.h"

namespace gfx::testing {

GlTestDevice::GlTestDevice(int windowWidth, int windowHeight, int backWidth, int backHeight, uint32_t depthFormat,
                           uint32_t multiSample) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = SDL_CreateWindow("gl test", 0, 0, windowWidth, windowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) throw std::runtime_error(SDL_GetError());
    direct3d_ = CreateGlDirect3D();
    PresentParameters params;
    params.BackBufferWidth = static_cast<uint32_t>(backWidth);
    params.BackBufferHeight = static_cast<uint32_t>(backHeight);
    params.BackBufferCount = 1;
    params.MultiSampleType = multiSample;
    params.SwapEffect = SWAPEFFECT_COPY;
    params.hDeviceWindow = window_;
    params.Windowed = true;
    params.EnableAutoDepthStencil = depthFormat != 0;
    params.AutoDepthStencilFormat = depthFormat;
    auto device = direct3d_->CreateDevice(0, DEVTYPE_HAL, window_, CREATE_HARDWARE_VERTEXPROCESSING, params);
    device_.reset(static_cast<gl::GlDevice*>(device.release()));
    device_->SetPresentPacing(false);
}

GlTestDevice::~GlTestDevice() {
    device_.reset();
    direct3d_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rgba GlTestDevice::PixelAt(int x, int y) { return PixelOf(device_->ReadBackBuffer(), x, y); }

Rgba GlTestDevice::PixelOf(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::array<ScreenVertex, 4> ScreenQuad(float left, float top, float right, float bottom, float z, uint32_t diffuse,
                                       uint32_t specular) {
    return {{{left, top, z, 1, diffuse, specular, 0, 0, 0, 0},
             {right, top, z, 1, diffuse, specular, 1, 0, 1, 0},
             {left, bottom, z, 1, diffuse, specular, 0, 1, 0, 1},
             {right, bottom, z, 1, diffuse, specular, 1, 1, 1, 1}}};
}

void DrawScreenQuad(Device& device, const std::array<ScreenVertex, 4>& quad) {
    device.SetVertexShader(FVF_SCREEN_TEX1);
    device.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad.data(), sizeof(ScreenVertex));
}

Image SolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
    return image;
}

MeshData FacingSquare(float size) {
    MeshData data;
    // Clockwise as seen from -z (x right, y up): the front face for the default culling.
    const float corners[4][2] = {{-size, size}, {size, size}, {-size, -size}, {size, -size}};
    for (int i = 0; i < 4; ++i) {
        MeshVertex v;
        v.position[0] = corners[i][0];
        v.position[1] = corners[i][1];
        v.normal[2] = -1;
        v.uv[0] = i % 2 ? 1.0f : 0.0f;
        v.uv[1] = i / 2 ? 1.0f : 0.0f;
        data.vertices.push_back(v);
    }
    data.indices = {0, 1, 2, 2, 1, 3};
    data.faceSubsets = {0, 0};
    return data;
}

int ToByte(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace gfx::testing
