#pragma once
// Joysticks, wheels and gamepads through SDL: every device SDL sees is opened, at start and whenever one
// is plugged in, and let go when it is unplugged. Their events reach a handler inside the event pump, as
// the mouse's do. A gamepad that SDL's mapping database knows gives its events twice: as the raw
// joystick's numbered axes and buttons, and as the gamepad's named ones (SDL_GameControllerAxis and
// SDL_GameControllerButton numbers).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace input {

enum class JoystickEventKind { Added, Removed, Axis, Button, PadAxis, PadButton };

struct JoystickEvent {
    JoystickEventKind kind;
    int32_t device = 0;  // the device's number for this run
    std::string guid;    // the kind of device: the same on every run and for every device of that kind
    int number = 0;      // the axis or button
    double value = 0;    // an axis from -1 to 1 (a trigger from 0 to 1); a button 1 pressed, 0 released
    // Added only: the device's name and where its numbered axes rest as it comes.
    std::string name{};
    std::vector<double> axes{};
};

// The gamepad's axes and buttons the game's defaults use.
enum PadInput { kPadLeftX = 0, kPadY = 3, kPadBack = 4, kPadStart = 6, kPadDpadLeft = 13, kPadDpadRight = 14 };

using JoystickHandler = std::function<void(const JoystickEvent&)>;

class Joysticks {
public:
    // `mappingFile`, when it exists, adds to SDL's gamepad mappings (as SDL_GAMECONTROLLERCONFIG does); so
    // does the file SDL_GAMECONTROLLERCONFIG_FILE names. One that cannot be read is a line on standard error.
    // With `backgroundInput` the devices are heard also while no window of the program has the focus.
    // Without a joystick subsystem there are simply no devices.
    Joysticks(const std::string& mappingFile, bool backgroundInput, JoystickHandler handler);
    ~Joysticks();
    Joysticks(const Joysticks&) = delete;
    Joysticks& operator=(const Joysticks&) = delete;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace input
