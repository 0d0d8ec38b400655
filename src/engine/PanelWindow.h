#pragma once
// A further screen of the cabinet (the backglass, the marquee): a window of its own on the screen its
// settings name, with a device of its own showing one of its pictures at the files' own resolution.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "config/PanelSettings.h"
#include "engine/PanelView.h"
#include "platform/gfx/Device.h"
#include "platform/window/Window.h"

namespace engine {

class PanelWindow {
public:
    // Opens the window placed as the settings say and reads the pictures (a file that cannot be read shows
    // black, with a line on `warnings`). The window's keys go to `keys`. Throws platform::PlatformError
    // when the window or its device cannot be made.
    PanelWindow(const std::string& caption, const config::PanelSettings& settings, gfx::Direct3D& direct3d,
                const std::vector<std::string>& picturePaths, window::KeyHandlers keys, std::ostream& warnings);
    ~PanelWindow();

    // Shows picture `index` of the paths; draws only when it changes.
    void Show(size_t index);

private:
    std::unique_ptr<window::Window> window_;
    std::unique_ptr<gfx::Device> device_;
    std::vector<std::shared_ptr<gfx::Texture>> pictures_;
    std::unique_ptr<PanelView> view_;
};

}  // namespace engine
