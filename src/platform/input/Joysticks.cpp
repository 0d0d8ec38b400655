#include "platform/input/Joysticks.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "platform/input/GamepadMappings.h"
#include "platform/text/OutsideText.h"
#include "platform/window/Window.h"

namespace input {

static_assert(int{kPadLeftX} == SDL_CONTROLLER_AXIS_LEFTX && int{kPadY} == SDL_CONTROLLER_BUTTON_Y &&
              int{kPadBack} == SDL_CONTROLLER_BUTTON_BACK && int{kPadStart} == SDL_CONTROLLER_BUTTON_START &&
              int{kPadDpadLeft} == SDL_CONTROLLER_BUTTON_DPAD_LEFT &&
              int{kPadDpadRight} == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

struct Joysticks::State {
    struct Device {
        SDL_Joystick* joystick = nullptr;
        SDL_GameController* gamepad = nullptr;  // also owns `joystick` when there is one
        std::string guid;
    };
    JoystickHandler handler;
    std::map<SDL_JoystickID, Device> devices;
    bool started = false;

    ~State() {
        for (auto& [id, device] : devices) Close(device);
        if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    }

    static void Close(Device& device) {
        if (device.gamepad) SDL_GameControllerClose(device.gamepad);
        else SDL_JoystickClose(device.joystick);
    }

    void Open(int index) {
        Device device;
        if (SDL_IsGameController(index)) {
            device.gamepad = SDL_GameControllerOpen(index);
            if (device.gamepad) device.joystick = SDL_GameControllerGetJoystick(device.gamepad);
        }
        if (!device.joystick) device.joystick = SDL_JoystickOpen(index);
        if (!device.joystick) return;
        char guid[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(device.joystick), guid, sizeof guid);
        device.guid = guid;
        const SDL_JoystickID id = SDL_JoystickInstanceID(device.joystick);
        if (devices.count(id)) {  // already open
            Close(device);
            return;
        }
        devices[id] = device;
        JoystickEvent added{JoystickEventKind::Added, id, device.guid};
        if (const char* name = SDL_JoystickName(device.joystick)) added.name = name;
        for (int axis = 0; axis < SDL_JoystickNumAxes(device.joystick); ++axis)
            added.axes.push_back(AxisValue(SDL_JoystickGetAxis(device.joystick, axis)));
        handler(added);
    }

    void Remove(SDL_JoystickID id) {
        auto it = devices.find(id);
        if (it == devices.end()) return;
        const std::string guid = it->second.guid;
        Close(it->second);
        devices.erase(it);
        handler({JoystickEventKind::Removed, id, guid});
    }

    void Deliver(JoystickEventKind kind, SDL_JoystickID id, int number, double value) {
        auto it = devices.find(id);
        if (it != devices.end()) handler({kind, id, it->second.guid, number, value});
    }

    void Receive(const SDL_Event& event) {
        switch (event.type) {
            case SDL_JOYDEVICEADDED: Open(event.jdevice.which); break;
            case SDL_JOYDEVICEREMOVED: Remove(event.jdevice.which); break;
            case SDL_JOYAXISMOTION:
                Deliver(JoystickEventKind::Axis, event.jaxis.which, event.jaxis.axis, AxisValue(event.jaxis.value));
                break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP:
                Deliver(JoystickEventKind::Button, event.jbutton.which, event.jbutton.button,
                        event.jbutton.state == SDL_PRESSED ? 1 : 0);
                break;
            case SDL_CONTROLLERAXISMOTION:
                Deliver(JoystickEventKind::PadAxis, event.caxis.which, event.caxis.axis, AxisValue(event.caxis.value));
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                Deliver(JoystickEventKind::PadButton, event.cbutton.which, event.cbutton.button,
                        event.cbutton.state == SDL_PRESSED ? 1 : 0);
                break;
            default: break;
        }
    }

    static double AxisValue(int16_t raw) { return std::clamp(raw / 32767.0, -1.0, 1.0); }
};

Joysticks::Joysticks(const std::string& mappingFile, bool backgroundInput, JoystickHandler handler)
    : state_(std::make_shared<State>()) {
    state_->handler = std::move(handler);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, backgroundInput ? "1" : "0");
    // SDL reads SDL_GAMECONTROLLERCONFIG itself when its gamepad layer starts; the file that
    // SDL_GAMECONTROLLERCONFIG_FILE names is read here instead, as every other text file is.
    const char* configFile = SDL_getenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE);
    const std::string environmentFile = configFile ? configFile : "";
    SDL_SetHintWithPriority(SDL_HINT_GAMECONTROLLERCONFIG_FILE, "", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) return;
    state_->started = true;
    if (!environmentFile.empty())
        AddGamepadMappings(environmentFile, SDL_HINT_GAMECONTROLLERCONFIG_FILE "=" + text::Quoted(environmentFile),
                           std::cerr);
    if (!mappingFile.empty()) AddGamepadMappings(mappingFile, mappingFile, std::cerr);
    // The devices present now; SDL may announce them again as plugged in, which changes nothing.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) state_->Open(index);
    window::AddRawEventListener([weak = std::weak_ptr<State>(state_)](const void* sdlEvent) {
        if (auto state = weak.lock()) state->Receive(*static_cast<const SDL_Event*>(sdlEvent));
    });
}

Joysticks::~Joysticks() = default;

}  // namespace input
