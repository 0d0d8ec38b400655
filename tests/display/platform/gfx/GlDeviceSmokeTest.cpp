#include <gtest/gtest.h>

#include "GlTestDevice.h"

namespace gfx::testing {
namespace {

TEST(GlDeviceSmoke, ClearsAndDrawsAScreenQuad) {
    GlTestDevice gl(64, 64);
    Device& d = gl.device();
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF102030, 1.0f, 0);
    d.SetRenderState(RS_LIGHTING, 0);
    DrawScreenQuad(d, ScreenQuad(10, 20, 30, 40, 0, 0xFFFF8000));
    Image image = gl.device().ReadBackBuffer();
    Rgba inside = GlTestDevice::PixelOf(image, 15, 25);
    Rgba outside = GlTestDevice::PixelOf(image, 5, 5);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 128);
    EXPECT_EQ(inside.b, 0);
    EXPECT_EQ(outside.r, 0x10);
    EXPECT_EQ(outside.g, 0x20);
    EXPECT_EQ(outside.b, 0x30);
}

}  // namespace
}  // namespace gfx::testing
