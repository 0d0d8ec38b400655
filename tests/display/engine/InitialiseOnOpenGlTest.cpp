// Initialise on the real OpenGL device: the device it makes for the main window draws the game's modes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/frmMain.h"
#include "platform/directx/DirectX8.h"
#include "platform/files/Files.h"
#include "platform/gfx/GlDirect3D.h"
#include "platform/gfx/gl/GlDevice.h"
#include "platform/window/Timers.h"
#include "startup/Program.h"
#include "support/FakeClock.h"

namespace {

// The main window's stand-in: an SDL window made for OpenGL.
class SdlTestWindow : public window::Window {
public:
    SdlTestWindow(int width, int height) {
        window_ = SDL_CreateWindow("main", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) throw std::runtime_error(SDL_GetError());
    }
    ~SdlTestWindow() override { SDL_DestroyWindow(window_); }
    void Show() override {}
    void Focus() override {}
    bool Visible() const override { return false; }
    void* NativeHandle() override { return window_; }
    void SetKeyHandlers(window::KeyHandlers) override {}
    int ClientWidth() const override { return 640; }
    int ClientHeight() const override { return 480; }
    void ShowPicture(const std::string&) override {}
    void ShowImage(const gfx::Image&) override {}
    void Place(const window::Placement&) override {}
    window::WindowArea Area() const override { return {{0, 0}, 640, 480}; }
    void HideCursor(bool) override {}

private:
    SDL_Window* window_;
};

class OpenGlRoot : public platform::DirectX8 {
public:
    std::unique_ptr<gfx::Direct3D> Direct3DCreate() override { return gfx::CreateGlDirect3D(); }
    std::unique_ptr<input::DirectInput8> DirectInputCreate() override { return nullptr; }
    int32_t CreateEvent(std::function<void(int32_t)>) override { return 1; }
};

class InitialiseOnOpenGl : public ::testing::Test {
protected:
    InitialiseOnOpenGl() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        program_.dx.createRoot = [] { return std::make_unique<OpenGlRoot>(); };
        program_.settings.screenWidth = 800;
        program_.settings.screenHeight = 600;
        files::SetProgramFolder(LUMDRV_DIST_DIR);
        form_.window = std::make_unique<SdlTestWindow>(640, 480);
    }
    ~InitialiseOnOpenGl() override {
        // The device goes before the window it draws in, and both before the video system.
        program_.dx.Release();
        program_.dx.d3dxHelper.reset();
        form_.window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    window::FakeClock clock_;
    window::TimerSet timers_{clock_};
    MainModule::Program program_{timers_};
    frmMain& form_ = program_.mainWindow;
};

TEST_F(InitialiseOnOpenGl, MakesTheConfiguredBackBufferForTheMainWindow) {
    for (bool antiAliasing : {false, true}) {
        SCOPED_TRACE(antiAliasing);
        program_.settings.antiAliasing = antiAliasing;
        form_.Initialise();
        auto* device = dynamic_cast<gfx::gl::GlDevice*>(program_.dx.d3dDevice.get());
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->BackBufferWidth(), 800);
        EXPECT_EQ(device->BackBufferHeight(), 600);
        EXPECT_EQ(device->BackBufferSamples() > 1, antiAliasing);

        // One frame's modes: scene mode, then an overlay through preset 1, then back.
        device->SetPresentPacing(false);
        device->Clear(gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0, 1, 0);
        form_.SetAlpha(5);
        form_.SetWorld(0);
        form_.SetAlpha(1);
        const engine::ScreenVertex quad[4] = {
            engine::MakeScreenVertex(0, 0, 0, 1, 0x00FFFFFF, 0, 0, 0),
            engine::MakeScreenVertex(400, 0, 0, 1, 0x00FFFFFF, 0, 1, 0),
            engine::MakeScreenVertex(0, 120, 0, 1, 0x00FFFFFF, 0, 0, 1),
            engine::MakeScreenVertex(400, 120, 0, 1, 0x00FFFFFF, 0, 1, 1),
        };
        gfx::Image image;
        image.width = image.height = 2;
        image.rgba.assign(16, 255);
        auto texture = device->CreateTexture(image, -1, gfx::POOL_DEFAULT);
        device->SetTexture(0, texture.get());
        device->DrawPrimitiveUP(gfx::PT_TRIANGLESTRIP, 2, quad, sizeof(engine::ScreenVertex));
        form_.SetWorld(1);
        device->Present();
        const gfx::Image pixels = device->ReadBackBuffer();
        auto at = [&](int x, int y) { return pixels.rgba[(static_cast<size_t>(y) * 800 + x) * 4]; };
        EXPECT_EQ(at(200, 60), 255);
        EXPECT_EQ(at(600, 60), 0);
        EXPECT_EQ(at(200, 300), 0);
        program_.dx.d3dDevice.reset();
    }
}

}  // namespace
