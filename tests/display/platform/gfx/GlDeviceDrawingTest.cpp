// Screen-space drawing, blending through the game's presets, depth, subsets and presentation.
#include <gtest/gtest.h>

#include <memory>

#include "GlTestDevice.h"
#include "engine/frmMain.h"
#include "platform/errors/PlatformError.h"
#include "platform/gfx/Matrix.h"
#include "platform/window/Timers.h"
#include "startup/Program.h"
#include "support/FakeClock.h"

namespace gfx::testing {
namespace {

constexpr Color kBackground = 0xFF142850;  // (20, 40, 80)

void ExpectPixel(Rgba actual, int r, int g, int b, int tolerance = 2) {
    EXPECT_NEAR(actual.r, r, tolerance);
    EXPECT_NEAR(actual.g, g, tolerance);
    EXPECT_NEAR(actual.b, b, tolerance);
}

// A program whose main window's routines draw on the test device, which stays the test's own.
class EngineDevice {
public:
    explicit EngineDevice(Device& device) {
        program.dx.d3dDevice.reset(&device);
        program.settings.screenWidth = 64;
        program.settings.screenHeight = 64;
    }
    ~EngineDevice() { (void)program.dx.d3dDevice.release(); }
    window::FakeClock clock;
    window::TimerSet timers{clock};
    MainModule::Program program{timers};
    frmMain& form = program.mainWindow;
};

TEST(GlDrawing, ScreenQuadCoversExactlyItsPixels) {
    GlTestDevice gl(64, 64);
    Device& d = gl.device();
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, kBackground, 1, 0);
    d.SetRenderState(RS_LIGHTING, 0);
    DrawScreenQuad(d, ScreenQuad(10, 20, 30, 40, 0.5f, 0xFFFFFFFF));
    const Image image = gl.device().ReadBackBuffer();
    for (int y = 18; y < 42; ++y)
        for (int x = 8; x < 32; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 20 && y < 40;
            const Rgba p = GlTestDevice::PixelOf(image, x, y);
            ASSERT_EQ(p.r, inside ? 255 : 20) << x << "," << y;
            ASSERT_EQ(p.b, inside ? 255 : 80) << x << "," << y;
        }
}

TEST(GlDrawing, TexturedQuadThroughBlendPresets) {
    GlTestDevice gl(64, 64);
    EngineDevice engineDevice(gl.device());
    Device& d = gl.device();
    auto texture = d.CreateTexture(SolidImage(8, 8, 200, 100, 50, 128), -1, POOL_MANAGED);
    const float a = 128 / 255.0f;

    // Preset 1 (the overlays): alpha from the texture alone; the vertex alpha 0 does not matter.
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, kBackground, 1, 0);
    engineDevice.form.SetWorld(0);
    engineDevice.form.SetAlpha(1);
    d.SetTexture(0, texture.get());
    d.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, ScreenQuad(0, 0, 32, 64, 0, 0x00FFFFFF).data(), 40);
    Rgba p = gl.PixelAt(16, 32);
    ExpectPixel(p, ToByte((200 * a + 20 * (1 - a)) / 255), ToByte((100 * a + 40 * (1 - a)) / 255),
                ToByte((50 * a + 80 * (1 - a)) / 255));

    // Preset 5 (the models): alpha is texture alpha times vertex alpha; colour texture times vertex.
    engineDevice.form.SetAlpha(5);
    d.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, ScreenQuad(32, 0, 64, 64, 0, 0x80C0C0C0).data(), 40);
    const float alpha = a * (128 / 255.0f), grey = 192 / 255.0f;
    p = gl.PixelAt(48, 32);
    ExpectPixel(p, ToByte((200 * grey * alpha + 20 * (1 - alpha)) / 255),
                ToByte((100 * grey * alpha + 40 * (1 - alpha)) / 255), ToByte((50 * grey * alpha + 80 * (1 - alpha)) / 255));

    // Preset 0: no blending at all.
    engineDevice.form.SetAlpha(0);
    d.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, ScreenQuad(0, 0, 8, 8, 0, 0x00FFFFFF).data(), 40);
    ExpectPixel(gl.PixelAt(4, 4), 200, 100, 50);
    engineDevice.form.SetWorld(1);
}

TEST(GlDrawing, DepthTestOnAndOff) {
    GlTestDevice gl(64, 64);
    Device& d = gl.device();
    d.SetRenderState(RS_LIGHTING, 0);
    for (bool depthTest : {true, false}) {
        SCOPED_TRACE(depthTest);
        d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, kBackground, 1, 0);
        d.SetRenderState(RS_ZENABLE, depthTest);
        DrawScreenQuad(d, ScreenQuad(0, 0, 40, 40, 0.2f, 0xFFFF0000));    // near, red
        DrawScreenQuad(d, ScreenQuad(20, 20, 64, 64, 0.8f, 0xFF00FF00));  // far, green, drawn later
        ExpectPixel(gl.PixelAt(30, 30), depthTest ? 255 : 0, depthTest ? 0 : 255, 0);
        ExpectPixel(gl.PixelAt(50, 50), 0, 255, 0);  // the far quad where nothing covers it
        ExpectPixel(gl.PixelAt(10, 10), 255, 0, 0);
    }
}

TEST(GlDrawing, StageWithoutTextureReadsWhiteAndStagesChain) {
    GlTestDevice gl(64, 64);
    Device& d = gl.device();
    d.SetRenderState(RS_LIGHTING, 0);
    d.Clear(CLEAR_TARGET, kBackground, 1, 0);
    // Stage 0 modulates "texture" (none: white) with the vertex colour.
    DrawScreenQuad(d, ScreenQuad(0, 0, 32, 32, 0, 0xFF336699));
    ExpectPixel(gl.PixelAt(16, 16), 0x33, 0x66, 0x99);
    // Stage 1 adds its texture to the result of stage 0; stage 0 selects the vertex colour.
    auto texture = d.CreateTexture(SolidImage(4, 4, 16, 32, 64, 255), 0, POOL_MANAGED);
    d.SetTextureStageState(0, TSS_COLOROP, TOP_SELECTARG2);
    d.SetTextureStageState(0, TSS_COLORARG2, TA_DIFFUSE);
    d.SetTexture(1, texture.get());
    d.SetTextureStageState(1, TSS_COLOROP, TOP_ADD);
    d.SetTextureStageState(1, TSS_COLORARG1, TA_TEXTURE);
    d.SetTextureStageState(1, TSS_COLORARG2, TA_CURRENT);
    d.SetVertexShader(FVF_SCREEN_TEX3);
    struct Vertex3 {
        ScreenVertex v;
        float tu3, tv3;
    };
    auto quad = ScreenQuad(32, 0, 64, 32, 0, 0xFF336699);
    Vertex3 vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {quad[i], 0, 0};
    d.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, vertices, sizeof(Vertex3));
    ExpectPixel(gl.PixelAt(48, 16), 0x33 + 16, 0x66 + 32, 0x99 + 64);
    // Disabling stage 0 stops the chain: the vertex colour alone.
    d.SetTextureStageState(0, TSS_COLOROP, TOP_DISABLE);
    DrawScreenQuad(d, ScreenQuad(0, 32, 32, 64, 0, 0xFF102030));
    ExpectPixel(gl.PixelAt(16, 48), 0x10, 0x20, 0x30);
}

TEST(GlDrawing, MeshDrawsOnlyTheAskedSubset) {
    GlTestDevice gl(64, 64);
    Device& d = gl.device();
    MeshData data = FacingSquare(10);
    data.faceSubsets = {1, 0};  // the upper-left triangle is subset 1
    auto mesh = d.CreateMesh(data);
    EXPECT_EQ(mesh->SubsetCount(), 2u);
    d.SetRenderState(RS_LIGHTING, 0);
    d.SetTransform(TS_WORLD, MatrixTranslation(0, 0, 10));
    d.SetTransform(TS_PROJECTION, MatrixPerspectiveFovLH(3.1415927f / 2, 1, 1, 100));
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, kBackground, 1, 0);
    mesh->DrawSubset(1);
    mesh->DrawSubset(7);  // no such subset: nothing
    ExpectPixel(gl.PixelAt(8, 8), 255, 255, 255);
    ExpectPixel(gl.PixelAt(56, 56), 20, 40, 80);
}

TEST(GlDrawing, BackBufferIsStretchedIntoTheWindow) {
    GlTestDevice gl(640, 480, 800, 600);
    Device& d = gl.device();
    EXPECT_EQ(gl.device().BackBufferWidth(), 800);
    EXPECT_EQ(gl.device().BackBufferHeight(), 600);
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF0000FF, 1, 0);
    d.SetRenderState(RS_LIGHTING, 0);
    DrawScreenQuad(d, ScreenQuad(0, 0, 400, 300, 0, 0xFFFF0000));  // the top-left quarter
    const Image window = gl.device().ReadPresentedWindow();
    ASSERT_EQ(window.width, 640);
    ASSERT_EQ(window.height, 480);
    ExpectPixel(GlTestDevice::PixelOf(window, 100, 100), 255, 0, 0);
    ExpectPixel(GlTestDevice::PixelOf(window, 317, 237), 255, 0, 0);
    ExpectPixel(GlTestDevice::PixelOf(window, 323, 100), 0, 0, 255);
    ExpectPixel(GlTestDevice::PixelOf(window, 100, 243), 0, 0, 255);
    ExpectPixel(GlTestDevice::PixelOf(window, 600, 400), 0, 0, 255);
    d.Present();
}

TEST(GlDrawing, ZeroSizeTakesTheWindowsSize) {
    GlTestDevice gl(96, 48, 0, 0);
    EXPECT_EQ(gl.device().BackBufferWidth(), 96);
    EXPECT_EQ(gl.device().BackBufferHeight(), 48);
}

TEST(GlDrawing, MultisampledBackBufferIsResolved) {
    GlTestDevice gl(64, 64, 0, 0, FMT_D24S8, 4);
    EXPECT_GT(gl.device().BackBufferSamples(), 1);
    Device& d = gl.device();
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, kBackground, 1, 0);
    d.SetRenderState(RS_LIGHTING, 0);
    DrawScreenQuad(d, ScreenQuad(0, 0, 32, 64, 0, 0xFFFFFFFF));
    const Image image = gl.device().ReadBackBuffer();
    ExpectPixel(GlTestDevice::PixelOf(image, 10, 10), 255, 255, 255);
    ExpectPixel(GlTestDevice::PixelOf(image, 50, 10), 20, 40, 80);
    d.Present();
}

TEST(GlDevice, DepthFormatsTheContextOffers) {
    GlTestDevice gl(16, 16);
    Direct3D& d3d = gl.direct3d();
    EXPECT_TRUE(d3d.CheckDeviceFormat(0, DEVTYPE_HAL, FMT_X8R8G8B8, USAGE_DEPTHSTENCIL, RTYPE_SURFACE, FMT_D24S8));
    EXPECT_TRUE(d3d.CheckDeviceFormat(0, DEVTYPE_HAL, FMT_X8R8G8B8, USAGE_DEPTHSTENCIL, RTYPE_SURFACE, FMT_D16));
    EXPECT_FALSE(d3d.CheckDeviceFormat(0, DEVTYPE_HAL, FMT_X8R8G8B8, USAGE_DEPTHSTENCIL, RTYPE_SURFACE, 77));
    EXPECT_FALSE(d3d.CheckDeviceFormat(1, DEVTYPE_HAL, FMT_X8R8G8B8, USAGE_DEPTHSTENCIL, RTYPE_SURFACE, FMT_D16));
    const DisplayMode mode = d3d.GetAdapterDisplayMode(0);
    EXPECT_GT(mode.Width, 0u);
    EXPECT_EQ(mode.Format, FMT_X8R8G8B8);
    for (uint32_t format : {FMT_D32, FMT_D16}) {
        if (!d3d.CheckDeviceFormat(0, DEVTYPE_HAL, FMT_X8R8G8B8, USAGE_DEPTHSTENCIL, RTYPE_SURFACE, format)) continue;
        GlTestDevice withFormat(16, 16, 0, 0, format);
        withFormat.device().Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0, 1, 0);
    }
}

TEST(GlDevice, RefusedCallsReportErrors) {
    GlTestDevice gl(16, 16);
    Device& d = gl.device();
    EXPECT_THROW(d.CreateTexture(Image{}, 0, POOL_MANAGED), platform::PlatformError);
    Image broken = SolidImage(4, 4, 0, 0, 0, 0);
    broken.rgba.resize(10);
    EXPECT_THROW(d.CreateTexture(broken, 0, POOL_MANAGED), platform::PlatformError);
    d.SetVertexShader(FVF_SCREEN_TEX1);
    EXPECT_THROW(d.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, nullptr, 40), platform::PlatformError);
    d.SetVertexShader(FVF_DIFFUSE);  // no position
    const auto quad = ScreenQuad(0, 0, 1, 1, 0, 0);
    EXPECT_THROW(d.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad.data(), 40), platform::PlatformError);
    EXPECT_THROW(d.SetTexture(8, nullptr), platform::PlatformError);

    PresentParameters params;
    params.EnableAutoDepthStencil = true;
    params.AutoDepthStencilFormat = FMT_UNKNOWN;
    EXPECT_THROW(gl.direct3d().CreateDevice(0, DEVTYPE_HAL, gl.window(), 0, params), platform::PlatformError);
    params.AutoDepthStencilFormat = FMT_D16;
    EXPECT_THROW(gl.direct3d().CreateDevice(0, DEVTYPE_HAL, nullptr, 0, params), platform::PlatformError);
}

}  // namespace
}  // namespace gfx::testing
