#include "engine/PanelWindow.h"

#include "platform/errors/PlatformError.h"
#include "platform/gfx/D3DX.h"

namespace engine {

PanelWindow::PanelWindow(const std::string& caption, const config::PanelSettings& settings, gfx::Direct3D& direct3d,
                         const std::vector<std::string>& picturePaths, window::KeyHandlers keys, std::ostream& warnings) {
    const std::vector<window::Screen> screens = window::ListScreens();
    const int screen = window::ChooseScreen(screens, settings.screen, warnings);
    window::WindowOptions options;
    options.caption = caption;
    options.placement.mode = window::ScreenMode::Borderless;
    options.placement.screen = screen;
    options.opengl = true;
    int width = screens.empty() ? settings.width : screens[screen].width;
    int height = screens.empty() ? settings.height : screens[screen].height;
    if (!settings.fullscreen) {
        options.placement.mode = window::ScreenMode::Windowed;
        options.placement.region = window::Placement::Region{settings.x, settings.y, settings.width, settings.height};
        width = settings.width;
        height = settings.height;
    }
    window_ = window::CreateSdlWindow(options);
    keys.repaint = [this] {
        if (view_) view_->Invalidate();
    };
    window_->SetKeyHandlers(std::move(keys));
    window_->Show();

    gfx::PresentParameters params;
    params.BackBufferWidth = static_cast<uint32_t>(width);
    params.BackBufferHeight = static_cast<uint32_t>(height);
    params.BackBufferCount = 1;
    params.SwapEffect = gfx::SWAPEFFECT_COPY;
    params.hDeviceWindow = window_->NativeHandle();
    params.Windowed = true;
    device_ = direct3d.CreateDevice(0, gfx::DEVTYPE_HAL, params.hDeviceWindow, gfx::CREATE_HARDWARE_VERTEXPROCESSING,
                                    params);
    // The main window's frames are paced; this one's few presents need not wait for its screen too.
    device_->SetPresentPacing(false);
    for (const std::string& path : picturePaths) {
        std::shared_ptr<gfx::Texture> picture;
        try {
            if (!path.empty()) picture = device_->CreateTexture(gfx::ReadTextureImage(path, 0, 0), 1, gfx::POOL_MANAGED);
        } catch (const platform::PlatformError& error) {
            warnings << "lumdrv: " << caption << ": " << error.what() << "\n";
        }
        pictures_.push_back(std::move(picture));
    }
    view_ = std::make_unique<PanelView>(*device_, width, height, settings.rotation);
}

// The device goes before the window it draws into.
PanelWindow::~PanelWindow() {
    view_.reset();
    pictures_.clear();
    device_.reset();
}

void PanelWindow::Show(size_t index) { view_->Show(index < pictures_.size() ? pictures_[index].get() : nullptr); }

}  // namespace engine
