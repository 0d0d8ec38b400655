#include "VirtualJoystick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace testing_support {

VirtualJoystick::VirtualJoystick(Kind kind, const char* name) {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    switch (kind) {
        case Kind::Wheel:
            desc.type = SDL_JOYSTICK_TYPE_WHEEL;
            desc.naxes = 1;
            desc.nbuttons = 8;
            desc.name = name ? name : "Virtual wheel";
            break;
        case Kind::Gamepad:
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
            desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
            desc.name = name ? name : "Virtual gamepad";
            break;
        case Kind::UnmappedStick:
            desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
            desc.naxes = 2;
            desc.nbuttons = 4;
            desc.name = name ? name : "Virtual stick";
            // SDL finds mappings for a device with a maker's and a product's number
            desc.vendor_id = 0x1234;
            desc.product_id = 0x5678;
            break;
    }
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(index_);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick_), guid, sizeof guid);
    guid_ = guid;
}

VirtualJoystick::~VirtualJoystick() {
    Unplug();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

void VirtualJoystick::SetAxis(int axis, double position) {
    const double raw = std::clamp(position, -1.0, 1.0) * 32767.0;
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(std::lround(raw)));
}

void VirtualJoystick::SetButton(int button, bool pressed) {
    SDL_JoystickSetVirtualButton(joystick_, button, pressed ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualJoystick::Unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

}  // namespace testing_support
