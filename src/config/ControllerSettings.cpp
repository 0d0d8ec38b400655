#include "config/ControllerSettings.h"

#include <cctype>
#include <sstream>

namespace config {
namespace {

bool IsGuid(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A binding of an axis or button ("GUID axis 0", `kind` "axis" or "button"); an empty text binds nothing.
IniKey<ControlsSettings> Binding(std::string key, DeviceBinding ControlsSettings::*member, const std::string& kind) {
    return Key(
        "controls", std::move(key), member, DeviceBinding{}, "a device GUID, \"" + kind + "\" and its number",
        [kind](const std::string& text) { return ParseBinding(text, kind); },
        [kind](const DeviceBinding& binding) { return BindingText(binding, kind); });
}

}  // namespace

std::optional<DeviceBinding> ParseBinding(const std::string& text, const std::string& kind) {
    std::istringstream words(text);
    std::string guid, word, number, extra;
    if (!(words >> guid)) return DeviceBinding{};
    words >> word >> number;
    auto value = ParseWhole(number, 0, 255);
    if (!IsGuid(guid) || !IniNamesMatch(word, kind) || !value || (words >> extra)) return std::nullopt;
    return DeviceBinding{guid, static_cast<int>(*value)};
}

std::string BindingText(const DeviceBinding& binding, const std::string& kind) {
    return binding.Bound() ? binding.guid + " " + kind + " " + std::to_string(binding.number) : std::string();
}

input::AxisShape ControlsSettings::SteerShape() const {
    const double modeDeadZone = steerMode == SteerMode::Rate ? kStickDeadZone : 0;
    return {steerDeadZone.value_or(modeDeadZone), steerSaturation, steerReverse, steerSensitivity};
}

const IniTable<ControlsSettings> kControlsKeys = {
    Binding("steer", &ControlsSettings::steer, "axis").About("The steering axis of a wheel or stick"),
    Choice("controls", "steer_mode", &ControlsSettings::steerMode, SteerMode::Absolute,
           {{"absolute", SteerMode::Absolute}, {"rate", SteerMode::Rate}})
        .About("How the axis steers (absolute: the wheel follows it, for a wheel; rate: it turns the wheel, for a stick)"),
    Number("controls", "steer_range", &ControlsSettings::steerRange, 270.0, 30.0, 1080.0)
        .About("The wheel's turn from lock to lock in degrees, absolute mode"),
    Number("controls", "steer_speed", &ControlsSettings::steerSpeed, 180.0, 10.0, 2000.0)
        .About("Degrees a second at full deflection, rate mode"),
    Key("controls", "steer_dead_zone", &ControlsSettings::steerDeadZone, std::optional<double>(),
        "auto or a number from 0 to 0.9",
        [](const std::string& text) -> std::optional<std::optional<double>> {
            if (IniNamesMatch(text, "auto")) return std::optional<double>();
            if (auto value = ParseDecimal(text, 0, 0.9)) return value;
            return std::nullopt;
        },
        [](const std::optional<double>& value) { return value ? DecimalText(*value) : std::string("auto"); })
        .About("The part of the axis's travel around its centre that counts as the centre"),
    Number("controls", "steer_saturation", &ControlsSettings::steerSaturation, 1.0, 0.1, 1.0)
        .About("The part of the travel at which the steering is full"),
    YesNo("controls", "steer_reverse", &ControlsSettings::steerReverse, false).About("The steering turns the other way"),
    Number("controls", "steer_sensitivity", &ControlsSettings::steerSensitivity, 1.0, 0.1, 10.0)
        .About("How much the axis's movement counts"),
    Binding("coin", &ControlsSettings::coin, "button").About("The button that inserts a coin"),
    Binding("start", &ControlsSettings::start, "button").About("The button that starts the ride"),
    Binding("view", &ControlsSettings::view, "button").About("The button that changes the view"),
    Binding("exit", &ControlsSettings::exit, "button").About("The button that quits"),
};

const IniTable<CabinetSettings> kCabinetKeys = {
    YesNo("cabinet", "input_without_focus", &CabinetSettings::inputWithoutFocus, false)
        .About("Joysticks are heard while the window does not have the focus"),
    YesNo("cabinet", "hold_to_exit", &CabinetSettings::holdToExit, false)
        .About("The exit key and button must be held two seconds to quit"),
};

SettingsGroup ControllersGroup() {
    using Kind = dialogs::Field::Kind;
    SettingsGroup group = SettingsGroupOf("Controllers", kControlsKeys,
                                          {
                                              {"steer", {"Steering axis:", Kind::AxisCapture, {}}},
                                              {"steer_mode", {"Steering mode:", Kind::Choice, {}}},
                                              {"steer_range", {"Wheel range (degrees):", Kind::Text, {}}},
                                              {"steer_speed", {"Stick speed (degrees a second):", Kind::Text, {}}},
                                              {"steer_dead_zone", {"Dead zone (auto, 0 to 0.9):", Kind::Text, {}}},
                                              {"steer_saturation", {"Saturation (0.1 to 1):", Kind::Text, {}}},
                                              {"steer_reverse", {"Reverse the steering", Kind::Check, {}}},
                                              {"steer_sensitivity", {"Sensitivity (0.1 to 10):", Kind::Text, {}}},
                                              {"coin", {"Coin button:", Kind::ButtonCapture, {}}},
                                              {"start", {"Start button:", Kind::ButtonCapture, {}}},
                                              {"view", {"View button:", Kind::ButtonCapture, {}}},
                                              {"exit", {"Exit button:", Kind::ButtonCapture, {}}},
                                          });
    group.layout.note = true;
    group.shapeAxis = [write = group.write](const std::vector<std::string>& values, double position) {
        IniFile edited;
        if (write(edited, values)) return position;  // a field that does not fit: no shape to show yet
        return input::Shape(position, ReadSettings(edited, kControlsKeys).SteerShape());
    };
    return group;
}

SettingsGroup CabinetGroup() {
    using Kind = dialogs::Field::Kind;
    return SettingsGroupOf("Cabinet", kCabinetKeys,
                           {
                               {"input_without_focus", {"Controllers work without the focus", Kind::Check, {}}},
                               {"hold_to_exit", {"Hold exit two seconds to quit", Kind::Check, {}}},
                           });
}

}  // namespace config
