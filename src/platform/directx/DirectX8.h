#pragma once
// The root object from which the Direct3D object, the DirectInput object and events are made.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gfx/Device.h"
#include "platform/input/DirectInput.h"

namespace platform {

class DirectX8 {
public:
    virtual ~DirectX8() = default;
    virtual std::unique_ptr<gfx::Direct3D> Direct3DCreate() = 0;
    virtual std::unique_ptr<input::DirectInput8> DirectInputCreate() = 0;
    // An event whose signal (window::SignalEvent) calls back with its handle, inside the event pump.
    // Handles are never 0.
    virtual int32_t CreateEvent(std::function<void(int32_t eventHandle)> callback) = 0;
};

// Makes the system's root object: OpenGL, SDL and the mouse.
std::unique_ptr<DirectX8> CreateDirectX8();

}  // namespace platform
