// The device's context and window: OpenGL ES when asked for, and no drawing while the window is hidden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GlTestDevice.h"

namespace gfx::testing {
namespace {

Rgba ClearedPixel(GlTestDevice& gl, Color colour) {
    gl.device().Clear(CLEAR_TARGET, colour, 1, 0);
    return gl.PixelAt(8, 8);
}

TEST(GlContext, LumdrvGlEsGivesAnOpenGlEsContextThatDraws) {
    setenv("LUMDRV_GL", "es", 1);
    GlTestDevice gl(64, 64);
    unsetenv("LUMDRV_GL");
    EXPECT_TRUE(gl.device().IsOpenGlEs());
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_NE(version.find("OpenGL ES 3."), std::string::npos) << version;
    Device& d = gl.device();
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF102030, 1.0f, 0);
    d.SetRenderState(RS_LIGHTING, 0);
    DrawScreenQuad(d, ScreenQuad(10, 20, 30, 40, 0, 0xFFFF8000));
    const Rgba inside = gl.PixelAt(15, 25);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 128);
    EXPECT_EQ(inside.b, 0);
}

TEST(GlContext, DesktopContextByDefault) {
    unsetenv("LUMDRV_GL");
    GlTestDevice gl(64, 64);
    EXPECT_FALSE(gl.device().IsOpenGlEs());
}

TEST(GlContext, HiddenWindowDrawsNothingUntilShownAgain) {
    GlTestDevice gl(64, 64);
    // A window never shown (as the tests' own) is drawn into.
    EXPECT_EQ(ClearedPixel(gl, 0xFF0000FF).b, 255);
    SDL_ShowWindow(gl.window());
    SDL_PumpEvents();
    gl.device().Present();
    EXPECT_EQ(ClearedPixel(gl, 0xFF00FF00).g, 255);
    gl.device().Present();

    SDL_HideWindow(gl.window());
    SDL_PumpEvents();
    gl.device().Present();  // finds the window hidden: the next frame draws nothing
    const Rgba hidden = ClearedPixel(gl, 0xFFFF0000);
    EXPECT_EQ(hidden.r, 0);
    EXPECT_EQ(hidden.g, 255);

    SDL_ShowWindow(gl.window());
    SDL_PumpEvents();
    gl.device().Present();
    EXPECT_EQ(ClearedPixel(gl, 0xFFFF0000).r, 255);
}

}  // namespace
}  // namespace gfx::testing
