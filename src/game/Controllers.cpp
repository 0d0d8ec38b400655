// Joysticks, wheels and gamepads play the machine through the same actions as the keys: each 5 degrees
// the wheel is turned through is one steering key step, and buttons stand for the coin, start, view and
// exit keys.

#include "engine/frmMain.h"
#include "platform/files/Files.h"

namespace {

using input::JoystickEventKind;

constexpr double kStepDegrees = 5;

// The rate sources of one device: a bound axis, a gamepad's left stick, its d-pad.
enum RateSource { kBoundAxis, kPadStick, kPadDpad };

// A gamepad's stick needs a dead zone (it seldom rests at its centre) but no other shaping.
const input::AxisShape kPadStickShape{config::kStickDeadZone, 1, false, 1};

// The buttons that hold an exit: an exit button, or a gamepad's Back and Start together.
enum ExitHold { kExitButton, kBackAndStart };

}  // namespace

void frmMain::InitControllers() {
    joysticks = std::make_unique<input::Joysticks>(files::UserConfigFolder() + "/gamecontrollerdb.txt",
                                                   cabinet.inputWithoutFocus,
                                                   [this](const input::JoystickEvent& event) { JoystickInput(event); });
}

void frmMain::JoystickInput(const input::JoystickEvent& event) {
    // The service screen is worked with the keys; the game's controls wait behind it.
    const bool plugging = event.kind == JoystickEventKind::Added || event.kind == JoystickEventKind::Removed;
    if (serviceOpen && !plugging) return;
    switch (event.kind) {
        case JoystickEventKind::Added: break;
        case JoystickEventKind::Removed:
            // Whatever the device held is let go; a wheel's angle stays where it was.
            for (int source : {kBoundAxis, kPadStick, kPadDpad}) SetRateDeflection({event.device, source}, 0);
            for (int hold : {kExitButton, kBackAndStart}) HoldExit({event.device, hold}, false);
            padButtonsHeld_.erase(event.device);
            break;
        case JoystickEventKind::Axis:
            if (!controls.steer.Is(event.guid, event.number)) break;
            if (controls.steerMode == config::SteerMode::Absolute)
                SteerTo(input::Shape(event.value, controls.SteerShape()) * controls.steerRange / 2);
            else
                SetRateDeflection({event.device, kBoundAxis}, input::Shape(event.value, controls.SteerShape()));
            break;
        case JoystickEventKind::Button: BoundButton(event); break;
        case JoystickEventKind::PadAxis:
            // A device with a steering axis of its own steers only with that.
            if (event.number == input::kPadLeftX && controls.steer.guid != event.guid)
                SetRateDeflection({event.device, kPadStick}, input::Shape(event.value, kPadStickShape));
            break;
        case JoystickEventKind::PadButton: PadButton(event); break;
    }
}

void frmMain::BoundButton(const input::JoystickEvent& event) {
    const bool pressed = event.value != 0;
    if (controls.start.Is(event.guid, event.number)) {
        if (!pressed) RequestStart();
    } else if (controls.coin.Is(event.guid, event.number)) {
        if (!pressed) InsertCoin();
    } else if (controls.view.Is(event.guid, event.number)) {
        if (pressed) ChangeView();
    } else if (controls.exit.Is(event.guid, event.number)) {
        if (cabinet.holdToExit) HoldExit({event.device, kExitButton}, pressed);
        else if (!pressed) KillEngine();
    }
}

void frmMain::PadButton(const input::JoystickEvent& event) {
    const bool pressed = event.value != 0;
    std::set<int>& held = padButtonsHeld_[event.device];
    if (pressed) held.insert(event.number);
    else held.erase(event.number);
    switch (event.number) {
        case input::kPadBack:
            if (!pressed) InsertCoin();
            break;
        case input::kPadStart:
            if (!pressed) RequestStart();
            break;
        case input::kPadY:
            if (pressed) ChangeView();
            break;
        case input::kPadDpadLeft:
        case input::kPadDpadRight:
            if (controls.steer.guid != event.guid)
                SetRateDeflection({event.device, kPadDpad}, static_cast<double>(held.count(input::kPadDpadRight)) -
                                                                static_cast<double>(held.count(input::kPadDpadLeft)));
            break;
        default: break;
    }
    HoldExit({event.device, kBackAndStart},
             held.count(input::kPadBack) && held.count(input::kPadStart));
}

void frmMain::HoldExit(Holder holder, bool held) {
    if (held) exitHolders_.insert(holder);
    else exitHolders_.erase(holder);
    // Enabling the running timer keeps its count: the two seconds run from the first hold.
    timExitHold.SetEnabled(!exitHolders_.empty());
}

void frmMain::SteerTo(double angle) {
    // Outside a ride the wheel is followed without steering, so the ride starts from where it stands.
    if (game.attractMode || !game.driving) {
        steppedAngle_ = angle;
        return;
    }
    for (; angle - steppedAngle_ >= kStepDegrees; steppedAngle_ += kStepDegrees) SteerStep(+1);
    for (; steppedAngle_ - angle >= kStepDegrees; steppedAngle_ -= kStepDegrees) SteerStep(-1);
}

void frmMain::SetRateDeflection(Holder source, double deflection) {
    if (deflection == 0) rateDeflection_.erase(source);
    else rateDeflection_[source] = deflection;
    if (!rateDeflection_.empty() && !timSteer.Enabled()) {
        rateTick_ = clock_.Now();
        rateTurn_ = 0;
    }
    timSteer.SetEnabled(!rateDeflection_.empty());
}

void frmMain::SteerAtRate() {
    const uint32_t now = clock_.Now();
    const uint32_t elapsed = now - rateTick_;
    rateTick_ = now;
    if (game.attractMode || !game.driving) {
        rateTurn_ = 0;
        return;
    }
    double deflection = 0;
    for (const auto& [source, value] : rateDeflection_) deflection += value;
    rateTurn_ += deflection * controls.steerSpeed * elapsed / 1000.0;
    for (; rateTurn_ >= kStepDegrees; rateTurn_ -= kStepDegrees) SteerStep(+1);
    for (; rateTurn_ <= -kStepDegrees; rateTurn_ += kStepDegrees) SteerStep(-1);
}
