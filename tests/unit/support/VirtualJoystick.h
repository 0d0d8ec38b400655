#pragma once
// Joysticks made by SDL itself in memory, no hardware: a wheel (one axis, a few buttons, no gamepad
// mapping), a gamepad (every axis and button of one, mapped by SDL) or a plain stick SDL has no mapping
// for. Changes reach the program in the next event pump.

#include <SDL.h>

#include <string>

namespace testing_support {

class VirtualJoystick {
public:
    enum class Kind { Wheel, Gamepad, UnmappedStick };
    explicit VirtualJoystick(Kind kind, const char* name = nullptr);
    ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    // An axis at `position` (-1 to 1).
    void SetAxis(int axis, double position);
    void SetButton(int button, bool pressed);
    // Pulls the plug; nothing works after it.
    void Unplug();
    const std::string& Guid() const { return guid_; }

private:
    SDL_Joystick* joystick_ = nullptr;
    int index_ = -1;
    std::string guid_;
};

}  // namespace testing_support
