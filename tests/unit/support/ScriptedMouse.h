#pragma once
// A DirectX root for tests with a scripted mouse: the test puts items in the mouse's buffer and signals
// its event by hand; every set-up call is kept, and any one of them can be made to fail.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/directx/DirectX8.h"
#include "platform/input/MouseItemBuffer.h"

namespace testing_support {

struct ScriptedMouseLog {
    std::vector<std::string> calls;  // "DirectInputCreate", "CreateDevice(guid_SysMouse)", ...
    std::string failAt;              // the call that throws, by its name before "("; empty for none
    uint32_t cooperativeFlags = 0;
    void* cooperativeWindow = nullptr;
    int32_t notification = 0;
    bool acquired = false;
    int reads = 0;
    bool readFails = false;
    input::MouseItemBuffer buffer;
    void Call(const std::string& description);
};

class ScriptedMouseDevice : public input::MouseDevice {
public:
    explicit ScriptedMouseDevice(std::shared_ptr<ScriptedMouseLog> log) : log_(std::move(log)) {}
    ~ScriptedMouseDevice() override;
    void SetDataFormatMouse() override;
    void SetCooperativeLevel(void* window, uint32_t flags) override;
    void SetBufferSize(uint32_t items) override;
    void SetEventNotification(int32_t eventHandle) override;
    void Acquire() override;
    uint32_t GetDeviceData(input::DeviceObjectData* items, uint32_t maxItems) override;

private:
    std::shared_ptr<ScriptedMouseLog> log_;
};

class ScriptedDirectX8 : public platform::DirectX8 {
public:
    std::shared_ptr<ScriptedMouseLog> mouse = std::make_shared<ScriptedMouseLog>();
    std::map<int32_t, std::function<void(int32_t)>> events;
    ~ScriptedDirectX8() override;

    std::unique_ptr<gfx::Direct3D> Direct3DCreate() override { return nullptr; }
    std::unique_ptr<input::DirectInput8> DirectInputCreate() override;
    int32_t CreateEvent(std::function<void(int32_t eventHandle)> callback) override;

    // Buffers a mouse item as the device would when the mouse moves.
    void Move(uint32_t offset, int32_t value);
    // Runs the callback of an event, as the event pump does when it has been signalled.
    void Signal(int32_t eventHandle);
};

}  // namespace testing_support
