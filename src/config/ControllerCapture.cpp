#include "config/ControllerCapture.h"

#include <cmath>

namespace config {

using input::JoystickEventKind;

void ControllerCapture::Start(Kind kind) {
    waiting_ = kind;
    for (auto& [id, device] : devices_) device.rest = device.axes;
}

std::optional<DeviceBinding> ControllerCapture::Take(const input::JoystickEvent& event) {
    switch (event.kind) {
        case JoystickEventKind::Added:
            devices_[event.device] = {event.guid, event.name, event.axes, event.axes};
            return std::nullopt;
        case JoystickEventKind::Removed:
            devices_.erase(event.device);
            return std::nullopt;
        case JoystickEventKind::Axis: {
            auto it = devices_.find(event.device);
            if (it == devices_.end()) return std::nullopt;
            return TakeAxis(it->second, event.number, event.value);
        }
        case JoystickEventKind::Button:
            if (waiting_ != Kind::Button || event.value == 0) return std::nullopt;
            waiting_.reset();
            return DeviceBinding{event.guid, event.number};
        case JoystickEventKind::PadAxis:
        case JoystickEventKind::PadButton: return std::nullopt;  // bindings name the raw axes and buttons
    }
    return std::nullopt;
}

std::optional<DeviceBinding> ControllerCapture::TakeAxis(Device& device, int axis, double value) {
    if (axis < 0) return std::nullopt;
    const size_t index = static_cast<size_t>(axis);
    if (index >= device.axes.size()) {
        device.axes.resize(index + 1, 0);
        device.rest.resize(index + 1, 0);
    }
    device.axes[index] = value;
    // Every axis is checked as it moves, so the first one to go far enough is the one that has gone furthest.
    if (waiting_ != Kind::Axis || std::fabs(value - device.rest[index]) < kChosenMove) return std::nullopt;
    waiting_.reset();
    return DeviceBinding{device.guid, axis};
}

std::optional<double> ControllerCapture::AxisPosition(const DeviceBinding& axis) const {
    for (const auto& [id, device] : devices_) {
        if (!axis.Bound() || device.guid != axis.guid) continue;
        const auto index = static_cast<size_t>(axis.number);
        if (index >= device.axes.size()) return std::nullopt;  // the device has no such axis
        return device.axes[index];
    }
    return std::nullopt;
}

std::vector<std::string> ControllerCapture::DeviceNames() const {
    std::vector<std::string> names;
    for (const auto& [id, device] : devices_) names.push_back(device.name);
    return names;
}

}  // namespace config
