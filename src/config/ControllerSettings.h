#pragma once
// The extra settings of joysticks, wheels and gamepads ([controls] in lumdrv.ini) and of a cabinet
// ([cabinet]). Without them the program behaves as it always has: a gamepad that SDL knows plays with
// its defaults, other devices do nothing until an axis or button is bound.

#include <optional>
#include <string>

#include "config/IniTable.h"
#include "config/SettingsGroup.h"
#include "platform/input/AxisShape.h"

namespace config {

// An axis or a button of a kind of device, by the device's GUID; written "GUID axis 0" or "GUID button 6".
struct DeviceBinding {
    std::string guid;  // empty: nothing bound
    int number = 0;
    bool Bound() const { return !guid.empty(); }
    bool Is(const std::string& deviceGuid, int inputNumber) const {
        return Bound() && guid == deviceGuid && number == inputNumber;
    }
    bool operator==(const DeviceBinding&) const = default;
};

// Absolute: the wheel on the screen follows the device's angle over its range (a wheel). Rate: the
// deflection turns the wheel, faster the further out (a stick).
enum class SteerMode { Absolute, Rate };

struct ControlsSettings {
    DeviceBinding steer;  // an axis
    SteerMode steerMode = SteerMode::Absolute;
    double steerRange = 270;  // degrees from lock to lock, absolute mode
    double steerSpeed = 180;  // degrees per second at full deflection, rate mode
    std::optional<double> steerDeadZone;  // none: the mode's own (none for a wheel, some for a stick)
    double steerSaturation = 1;
    bool steerReverse = false;
    double steerSensitivity = 1;
    DeviceBinding coin, start, view, exit;  // buttons

    // The steering axis's shape with the mode's dead zone filled in.
    input::AxisShape SteerShape() const;
};

struct CabinetSettings {
    bool inputWithoutFocus = false;  // joysticks are heard while the window lacks the focus
    bool holdToExit = false;         // the exit key and button must be held two seconds to quit
};

// The dead zone a stick gets without one set: a stick seldom rests exactly at its centre.
inline constexpr double kStickDeadZone = 0.15;

extern const IniTable<ControlsSettings> kControlsKeys;
extern const IniTable<CabinetSettings> kCabinetKeys;

// A binding read from lumdrv.ini's text, `kind` "axis" or "button"; "" binds nothing; none: not a binding.
std::optional<DeviceBinding> ParseBinding(const std::string& text, const std::string& kind);
// A binding as lumdrv.ini holds it, `kind` "axis" or "button": "GUID axis 0"; nothing bound is "".
std::string BindingText(const DeviceBinding& binding, const std::string& kind);

// The extra settings dialog's groups: the steering and the buttons (bound by capture, the devices seen
// noted under them), and the cabinet's keys.
SettingsGroup ControllersGroup();
SettingsGroup CabinetGroup();

}  // namespace config
