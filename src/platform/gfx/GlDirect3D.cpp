#include "platform/gfx/GlDirect3D.h"

#include <SDL.h>

#include <string>

#include "platform/gfx/DepthFormatProbe.h"
#include "platform/gfx/gl/DepthFormats.h"
#include "platform/gfx/gl/GlCheck.h"
#include "platform/gfx/gl/GlContext.h"
#include "platform/gfx/gl/GlDevice.h"

namespace gfx {
namespace {

class GlDirect3D : public Direct3D {
public:
    GlDirect3D() {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                gl::ThrowDeviceError(std::string("The display could not be opened: ") + SDL_GetError());
            startedVideo_ = true;
        }
    }
    ~GlDirect3D() override {
        if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GlDirect3D(const GlDirect3D&) = delete;
    GlDirect3D& operator=(const GlDirect3D&) = delete;

    DisplayMode GetAdapterDisplayMode(uint32_t adapter) override {
        SDL_DisplayMode mode{};
        if (adapter != 0 || SDL_GetCurrentDisplayMode(0, &mode) != 0)
            gl::ThrowDeviceError("The display mode of adapter " + std::to_string(adapter) + " could not be read");
        return DisplayMode{static_cast<uint32_t>(mode.w), static_cast<uint32_t>(mode.h),
                           static_cast<uint32_t>(mode.refresh_rate), FMT_X8R8G8B8};
    }

    bool CheckDeviceFormat(uint32_t adapter, uint32_t deviceType, uint32_t, uint32_t usage, uint32_t resourceType,
                           uint32_t checkFormat) override {
        if (adapter != 0 || deviceType != DEVTYPE_HAL || usage != USAGE_DEPTHSTENCIL || resourceType != RTYPE_SURFACE)
            return false;
        return probe_.Accepts(checkFormat);
    }

    std::unique_ptr<Device> CreateDevice(uint32_t adapter, uint32_t deviceType, void* focusWindow, uint32_t,
                                         const PresentParameters& params) override {
        if (adapter != 0 || deviceType != DEVTYPE_HAL)
            gl::ThrowDeviceError("The graphics device could not be created on adapter " + std::to_string(adapter));
        void* window = params.hDeviceWindow != nullptr ? params.hDeviceWindow : focusWindow;
        return std::make_unique<gl::GlDevice>(static_cast<SDL_Window*>(window), params);
    }

private:
    bool startedVideo_ = false;
    DepthFormatProbe probe_;
};

}  // namespace

std::unique_ptr<Direct3D> CreateGlDirect3D() { return std::make_unique<GlDirect3D>(); }

}  // namespace gfx
