#include "ScriptedMouse.h"

#include "ReleaseLog.h"

#include "platform/errors/PlatformError.h"

namespace testing_support {
namespace {

class ScriptedDirectInput : public input::DirectInput8 {
public:
    explicit ScriptedDirectInput(std::shared_ptr<ScriptedMouseLog> log) : log_(std::move(log)) {}
    ~ScriptedDirectInput() override { ReleaseLog().push_back("DirectInput"); }
    std::unique_ptr<input::MouseDevice> CreateDevice(const std::string& guid) override {
        log_->Call("CreateDevice(" + guid + ")");
        return std::make_unique<ScriptedMouseDevice>(log_);
    }

private:
    std::shared_ptr<ScriptedMouseLog> log_;
};

}  // namespace

void ScriptedMouseLog::Call(const std::string& description) {
    calls.push_back(description);
    if (!failAt.empty() && description.rfind(failAt, 0) == 0)
        throw platform::PlatformError(-2147467259, "scripted failure of " + failAt);
}

ScriptedMouseDevice::~ScriptedMouseDevice() { ReleaseLog().push_back("mouse device"); }

void ScriptedMouseDevice::SetDataFormatMouse() { log_->Call("SetDataFormatMouse"); }
void ScriptedMouseDevice::SetCooperativeLevel(void* window, uint32_t flags) {
    log_->Call("SetCooperativeLevel(" + std::to_string(flags) + ")");
    log_->cooperativeWindow = window;
    log_->cooperativeFlags = flags;
}
void ScriptedMouseDevice::SetBufferSize(uint32_t items) {
    log_->Call("SetBufferSize(" + std::to_string(items) + ")");
    log_->buffer.SetCapacity(items);
}
void ScriptedMouseDevice::SetEventNotification(int32_t eventHandle) {
    log_->Call("SetEventNotification(" + std::to_string(eventHandle) + ")");
    log_->notification = eventHandle;
}
void ScriptedMouseDevice::Acquire() {
    log_->Call("Acquire");
    log_->acquired = true;
}
uint32_t ScriptedMouseDevice::GetDeviceData(input::DeviceObjectData* items, uint32_t maxItems) {
    ++log_->reads;
    if (log_->readFails) throw platform::PlatformError(-2147024884, "scripted read failure");
    return log_->buffer.Take(items, maxItems);
}

ScriptedDirectX8::~ScriptedDirectX8() { ReleaseLog().push_back("DirectX root"); }

std::unique_ptr<input::DirectInput8> ScriptedDirectX8::DirectInputCreate() {
    mouse->Call("DirectInputCreate");
    return std::make_unique<ScriptedDirectInput>(mouse);
}

int32_t ScriptedDirectX8::CreateEvent(std::function<void(int32_t eventHandle)> callback) {
    mouse->Call("CreateEvent");
    const int32_t handle = 1000 + static_cast<int32_t>(events.size());
    events[handle] = std::move(callback);
    return handle;
}

void ScriptedDirectX8::Move(uint32_t offset, int32_t value) { mouse->buffer.Push(offset, value, 0); }

void ScriptedDirectX8::Signal(int32_t eventHandle) { events.at(eventHandle)(eventHandle); }

}  // namespace testing_support
