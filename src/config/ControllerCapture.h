#pragma once
// What the extra settings dialog learns from the joysticks while it is open: the devices plugged in, and
// the axis or button a player moves when asked to. Of the axes, the one that moves furthest from where it
// rested when the capture started is chosen, as soon as one has gone far enough, so that a pedal or a
// stick that drifts a little is not taken for the wheel.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ControllerSettings.h"
#include "platform/input/Joysticks.h"

namespace config {

class ControllerCapture {
public:
    enum class Kind { Axis, Button };

    // How far (of an axis's travel from -1 to 1) an axis must move from its rest to be chosen.
    static constexpr double kChosenMove = 0.5;

    // Starts waiting for an axis or a button, from where the axes are now.
    void Start(Kind kind);
    void Stop() { waiting_.reset(); }
    bool Waiting() const { return waiting_.has_value(); }
    std::optional<Kind> WaitingFor() const { return waiting_; }

    // Takes a device's event; gives the binding once the axis or button is chosen, and then stops waiting.
    std::optional<DeviceBinding> Take(const input::JoystickEvent& event);

    // Where a bound axis is now, on the first device plugged in of the binding's kind; none while no such
    // device is plugged in, it has no such axis or nothing is bound.
    std::optional<double> AxisPosition(const DeviceBinding& axis) const;

    // The names of the devices plugged in, in the order they came.
    std::vector<std::string> DeviceNames() const;

private:
    struct Device {
        std::string guid;
        std::string name;
        std::vector<double> axes;  // where each axis is now
        std::vector<double> rest;  // where each axis was when the capture started
    };
    std::optional<DeviceBinding> TakeAxis(Device& device, int axis, double value);

    std::map<int32_t, Device> devices_;  // by the device's number, which grows as devices come
    std::optional<Kind> waiting_;
};

}  // namespace config
