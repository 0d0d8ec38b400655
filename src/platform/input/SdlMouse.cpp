#include "platform/input/SdlMouse.h"

#include <SDL.h>

#include <string>

#include "platform/input/MouseItemBuffer.h"
#include "platform/errors/PlatformError.h"
#include "platform/window/Events.h"
#include "platform/window/Window.h"

namespace input {
namespace {

// The platform's error numbers for the mouse's failures.
constexpr int kErrorFailed = -2147467259;        // the system refused the call
constexpr int kErrorInvalidParam = -2147024809;  // the device is not set up for the call
constexpr int kErrorNotAcquired = -2147024884;   // the device has not been acquired

constexpr int32_t kWheelNotch = 120;
constexpr int32_t kButtonDown = 0x80;
constexpr int kButtons = DIMOFS_BUTTON7 - DIMOFS_BUTTON0 + 1;

// The button number of an SDL button: left 0, right 1, middle 2, then the extra buttons.
int ButtonNumber(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return sdlButton - 1;
    }
}

// What the device shares with its event listener, which outlives it in the window layer.
struct MouseState {
    MouseItemBuffer buffer;
    bool acquired = false;
    int32_t notification = 0;
};

class SdlMouseDevice : public MouseDevice {
public:
    SdlMouseDevice() : state_(std::make_shared<MouseState>()) {
        window::AddRawEventListener([weak = std::weak_ptr<MouseState>(state_)](const void* sdlEvent) {
            if (auto state = weak.lock()) Receive(*state, sdlEvent);
        });
    }
    ~SdlMouseDevice() override {
        if (state_->acquired) SDL_SetRelativeMouseMode(SDL_FALSE);
    }

    void SetDataFormatMouse() override { formatSet_ = true; }
    void SetCooperativeLevel(void*, uint32_t) override {}
    void SetBufferSize(uint32_t items) override { state_->buffer.SetCapacity(items); }
    void SetEventNotification(int32_t eventHandle) override { state_->notification = eventHandle; }

    void Acquire() override {
        if (!formatSet_) throw platform::PlatformError(kErrorInvalidParam, "The mouse has no data format");
        if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0)
            throw platform::PlatformError(kErrorFailed, std::string("The mouse could not be taken: ") + SDL_GetError());
        state_->acquired = true;
    }

    uint32_t GetDeviceData(DeviceObjectData* items, uint32_t maxItems) override {
        if (!state_->acquired) throw platform::PlatformError(kErrorNotAcquired, "The mouse has not been acquired");
        return state_->buffer.Take(items, maxItems);
    }

private:
    static void Receive(MouseState& state, const void* sdlEvent) {
        if (!state.acquired) return;
        const auto items = MouseItemsFromSdlEvent(sdlEvent);
        if (items.empty()) return;
        const uint32_t timeStamp = static_cast<const SDL_Event*>(sdlEvent)->common.timestamp;
        for (const auto& item : items) state.buffer.Push(item.offset, item.value, timeStamp);
        if (state.notification != 0) window::SignalEvent(state.notification);
    }

    std::shared_ptr<MouseState> state_;
    bool formatSet_ = false;
};

class SdlDirectInput : public DirectInput8 {
public:
    std::unique_ptr<MouseDevice> CreateDevice(const std::string& guid) override {
        if (guid != "guid_SysMouse") throw platform::PlatformError(kErrorInvalidParam, "No such input device: " + guid);
        return std::make_unique<SdlMouseDevice>();
    }
};

}  // namespace

std::unique_ptr<DirectInput8> CreateSdlDirectInput() { return std::make_unique<SdlDirectInput>(); }

std::vector<MouseItem> MouseItemsFromSdlEvent(const void* sdlEvent) {
    const auto& event = *static_cast<const SDL_Event*>(sdlEvent);
    std::vector<MouseItem> items;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            if (event.motion.xrel != 0) items.push_back({DIMOFS_X, event.motion.xrel});
            if (event.motion.yrel != 0) items.push_back({DIMOFS_Y, event.motion.yrel});
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            const int32_t notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (notches != 0) items.push_back({DIMOFS_Z, notches * kWheelNotch});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = ButtonNumber(event.button.button);
            if (button < 0 || button >= kButtons) break;
            items.push_back({DIMOFS_BUTTON0 + static_cast<uint32_t>(button),
                             event.type == SDL_MOUSEBUTTONDOWN ? kButtonDown : 0});
            break;
        }
        default:
            break;
    }
    return items;
}

}  // namespace input
