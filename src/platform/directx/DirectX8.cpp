#include "platform/directx/DirectX8.h"

#include "platform/gfx/GlDirect3D.h"
#include "platform/input/SdlMouse.h"
#include "platform/window/Events.h"

namespace platform {
namespace {

class SystemDirectX8 : public DirectX8 {
public:
    std::unique_ptr<gfx::Direct3D> Direct3DCreate() override { return gfx::CreateGlDirect3D(); }
    std::unique_ptr<input::DirectInput8> DirectInputCreate() override { return input::CreateSdlDirectInput(); }
    int32_t CreateEvent(std::function<void(int32_t)> callback) override { return window::MakeEvent(std::move(callback)); }
};

}  // namespace

std::unique_ptr<DirectX8> CreateDirectX8() { return std::make_unique<SystemDirectX8>(); }

}  // namespace platform
