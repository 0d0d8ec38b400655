#pragma once
// The graphics objects: the DirectX root object, the Direct3D object, the device and the helper.

#include <functional>
#include <memory>

#include "platform/directx/DirectX8.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/Device.h"

namespace engine {

struct DirectXObjects {
    // Makes the root object when the device is set up: the system's, unless a test puts its own here.
    std::function<std::unique_ptr<platform::DirectX8>()> createRoot = platform::CreateDirectX8;

    std::unique_ptr<platform::DirectX8> dxRoot;
    std::unique_ptr<gfx::Direct3D> d3dObject;
    std::unique_ptr<gfx::Device> d3dDevice;
    std::unique_ptr<gfx::D3DX> d3dxHelper;

    // Releases the device, the Direct3D object and the root object, in that order.
    void Release() {
        d3dDevice.reset();
        d3dObject.reset();
        dxRoot.reset();
    }
};

}  // namespace engine
