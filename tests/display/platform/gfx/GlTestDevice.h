#pragma once
// A hidden SDL window with the OpenGL device on it, and helpers for drawing known scenes and reading
// pixels back.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/gfx/Device.h"
#include "platform/gfx/gl/GlDevice.h"

namespace gfx::testing {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// A window of the given client size and a device whose back buffer is backWidth x backHeight (0: the window's).
class GlTestDevice {
public:
    GlTestDevice(int windowWidth, int windowHeight, int backWidth = 0, int backHeight = 0,
                 uint32_t depthFormat = FMT_D24S8, uint32_t multiSample = 0);
    ~GlTestDevice();

    gl::GlDevice& device() { return *device_; }
    Direct3D& direct3d() { return *direct3d_; }
    SDL_Window* window() { return window_; }

    // Reads the back buffer once and returns the pixel at (x, y) from the top-left.
    Rgba PixelAt(int x, int y);
    static Rgba PixelOf(const Image& image, int x, int y);

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Direct3D> direct3d_;
    std::unique_ptr<gl::GlDevice> device_;
};

// The pre-transformed 40-byte vertex the overlays use (format 0x1C4 reads its first 32 bytes).
struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float tu, tv, tu2, tv2;
};

// A rectangle in pixels as a two-triangle strip: top-left, top-right, bottom-left, bottom-right.
std::array<ScreenVertex, 4> ScreenQuad(float left, float top, float right, float bottom, float z, uint32_t diffuse,
                                       uint32_t specular = 0);

// Draws the strip with stride 40 in format 0x1C4.
void DrawScreenQuad(Device& device, const std::array<ScreenVertex, 4>& quad);

// A w x h texture of one colour.
Image SolidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// A flat square mesh in the z = 0 plane facing -z (toward a camera on the -z side), from -size to +size.
MeshData FacingSquare(float size);

// 0..1 to 0..255 as the back buffer stores it.
int ToByte(float value);

}  // namespace gfx::testing
