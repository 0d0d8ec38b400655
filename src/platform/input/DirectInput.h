#pragma once
// The buffered mouse: items of relative movement (offset 0 X, 4 Y, 8 Z or wheel; 12 to 19 buttons)
// kept in a buffer of a set size; new data signals an event whose callback runs in the event pump.

#include <cstdint>
#include <memory>
#include <string>

namespace input {

enum MouseOffset : uint32_t { DIMOFS_X = 0, DIMOFS_Y = 4, DIMOFS_Z = 8, DIMOFS_BUTTON0 = 12, DIMOFS_BUTTON7 = 19 };
enum CooperativeLevel : uint32_t { DISCL_EXCLUSIVE = 1, DISCL_FOREGROUND = 4 };

struct DeviceObjectData {
    uint32_t dwOfs = 0;
    int32_t dwData = 0;
    uint32_t dwTimeStamp = 0;
    uint32_t dwSequence = 0;
};

// Failing calls throw platform::PlatformError.
class MouseDevice {
public:
    virtual ~MouseDevice() = default;
    virtual void SetDataFormatMouse() = 0;
    virtual void SetCooperativeLevel(void* window, uint32_t flags) = 0;
    virtual void SetBufferSize(uint32_t items) = 0;
    virtual void SetEventNotification(int32_t eventHandle) = 0;
    virtual void Acquire() = 0;
    // Takes up to maxItems items out of the buffer, oldest first; returns how many.
    virtual uint32_t GetDeviceData(DeviceObjectData* items, uint32_t maxItems) = 0;
};

class DirectInput8 {
public:
    virtual ~DirectInput8() = default;
    // "guid_SysMouse" names the system mouse.
    virtual std::unique_ptr<MouseDevice> CreateDevice(const std::string& guid) = 0;
};

}  // namespace input
