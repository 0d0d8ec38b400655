#include "platform/directx/DirectX8.h"

#include <map>

#include "platform/gfx/GlDirect3D.h"
#include "platform/input/SdlMouse.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

struct Event {
    std::function<void(int32_t)> callback;
    bool signalled = false;  // signals that come before the callback has run merge into one
    bool running = false;    // a callback that pumps events does not run again inside itself
};

std::map<int32_t, Event>& Events() {
    static std::map<int32_t, Event> events;
    return events;
}

class SystemDirectX8 : public DirectX8 {
public:
    std::unique_ptr<gfx::Direct3D> Direct3DCreate() override { return gfx::CreateGlDirect3D(); }
    std::unique_ptr<input::DirectInput8> DirectInputCreate() override { return input::CreateSdlDirectInput(); }
    int32_t CreateEvent(std::function<void(int32_t)> callback) override {
        const int32_t handle = static_cast<int32_t>(Events().size()) + 1;
        Events()[handle].callback = std::move(callback);
        return handle;
    }
};

DirectXFactory& Factory() {
    static DirectXFactory factory;
    return factory;
}

}  // namespace

void SetDirectXFactory(DirectXFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<DirectX8> CreateDirectX8() {
    if (Factory()) return Factory()();
    return std::make_unique<SystemDirectX8>();
}

namespace {

void RunEvent(int32_t eventHandle) {
    auto& event = Events()[eventHandle];
    if (event.running) {  // signalled again from the pump inside its own callback: run after it, later
        window::PostCallback([eventHandle] { RunEvent(eventHandle); });
        return;
    }
    event.signalled = false;
    event.running = true;
    struct Done {
        Event& event;
        ~Done() { event.running = false; }
    } done{event};
    if (event.callback) event.callback(eventHandle);
}

}  // namespace

void SignalEvent(int32_t eventHandle) {
    auto it = Events().find(eventHandle);
    if (it == Events().end() || it->second.signalled) return;
    it->second.signalled = true;
    window::PostCallback([eventHandle] { RunEvent(eventHandle); });
}

}  // namespace platform
