#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "../support/TempProgramFolder.h"
#include "../support/VirtualJoystick.h"
#include "config/ControllerSettings.h"
#include "platform/window/Window.h"

using namespace testing_support;
using Kind = VirtualJoystick::Kind;

namespace {

// The wheel's buttons bound in these tests.
enum WheelButton { kWheelCoin = 0, kWheelStart = 1, kWheelView = 2, kWheelExit = 3 };

// The ways of holding an exit.
struct ExitHold {
    const char* what;
    bool cabinetHold;
    std::vector<int> padButtons;  // held on the gamepad
    bool exitButton;              // the wheel's exit button held
    bool exitKey;                 // the keyboard's exit key held
};
const ExitHold kExitHolds[] = {{"Back and Start", false, {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START}, false, false},
                               {"exit button, cabinet", true, {}, true, false},
                               {"exit key, cabinet", true, {}, false, true}};

}  // namespace

class ControllersTest : public GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();  // the program lets its devices go before they are unplugged
        pads.clear();
        wheelDevice.reset();
    }

    // A wheel whose axis and buttons are bound as a player would bind them.
    void BindWheel(config::SteerMode mode = config::SteerMode::Absolute) {
        wheelDevice = std::make_unique<VirtualJoystick>(Kind::Wheel);
        config::ControlsSettings& controls = program->controls;
        controls.steer = {wheelDevice->Guid(), 0};
        controls.steerMode = mode;
        controls.coin = {wheelDevice->Guid(), kWheelCoin};
        controls.start = {wheelDevice->Guid(), kWheelStart};
        controls.view = {wheelDevice->Guid(), kWheelView};
        controls.exit = {wheelDevice->Guid(), kWheelExit};
    }
    VirtualJoystick& PlugGamepad() {
        pads.push_back(std::make_unique<VirtualJoystick>(Kind::Gamepad));
        Pump();
        return *pads.back();
    }
    // The devices are opened as the main window's start opens them.
    void OpenDevices() {
        form->InitControllers();
        Pump();
    }
    // Lets the devices' events run, as the frame loop does between frames.
    void Pump() { window::DoEvents(); }
    void Driving() {
        state->attractMode = false;
        state->driving = true;
    }
    void Hold(VirtualJoystick& device, int button, bool pressed) {
        device.SetButton(button, pressed);
        Pump();
    }
    void Click(VirtualJoystick& device, int button) {
        Hold(device, button, true);
        Hold(device, button, false);
    }
    // Turns the wheel's axis from `from` to `to` in small moves, letting each through.
    void Turn(double from, double to) {
        const int moves = 200;
        for (int i = 0; i <= moves; ++i) {
            wheelDevice->SetAxis(0, from + (to - from) * i / moves);
            Pump();
        }
    }
    // Holds a gamepad's stick at `position` for `ms` of the ride.
    void Stick(VirtualJoystick& pad, double position, uint32_t ms) {
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, position);
        Pump();
        RunFor(ms);
    }

    // A fresh program, its wheel bound and a gamepad plugged in, and the exit held down as `c` says; the gamepad.
    VirtualJoystick& StartExitHold(const ExitHold& c) {
        TearDown();
        SetUp();
        exitStatus = -1;
        BindWheel();
        program->cabinet.holdToExit = c.cabinetHold;
        OpenDevices();
        VirtualJoystick& pad = PlugGamepad();
        for (int button : c.padButtons) Hold(pad, button, true);
        if (c.exitButton) Hold(*wheelDevice, kWheelExit, true);
        if (c.exitKey) {
            for (int repeat = 0; repeat < 3; ++repeat) form->Form_KeyDown(kExit, 0);  // auto-repeats
        }
        return pad;
    }

    std::unique_ptr<VirtualJoystick> wheelDevice;
    std::vector<std::unique_ptr<VirtualJoystick>> pads;
};

TEST_F(ControllersTest, WheelTurnedLockToLockStepsOverItsRangeOnlyDuringARide) {
    BindWheel();
    OpenDevices();
    // Outside the ride the wheel is followed but steers nothing.
    Turn(0, -1);
    Turn(-1, 1);
    Turn(1, -1);
    EXPECT_EQ(state->wheelAngle, 0);
    EXPECT_EQ(state->backglassFrame, 0);
    EXPECT_TRUE(wheel->positionsSet.empty());

    Driving();
    wheel->duration = 0.2;
    wheel->position = 0.2;
    // 270 degrees from lock to lock: 54 key steps of 5 to the right, each with a new frame.
    Turn(-1, 1);
    EXPECT_EQ(state->wheelAngle, 270);
    EXPECT_EQ(state->backglassFrame, FrameNumber(53));
    EXPECT_EQ(wheel->positionsSet, std::vector<double>{0});  // the click, rewound once it had ended
    // Back to the centre: 27 steps to the left.
    Turn(1, 0);
    EXPECT_EQ(state->wheelAngle, 135);
    EXPECT_EQ(state->backglassFrame, FrameNumber(80));
    // A narrower range takes fewer steps for the same turn.
    program->controls.steerRange = 90;
    Turn(0, 0);  // the wheel seen at its centre again under the new range
    Turn(0, 1);
    EXPECT_EQ(state->wheelAngle, 135 + 45);
}

TEST_F(ControllersTest, ReversedWheelAndShapedAxisSteerTheOtherWay) {
    BindWheel();
    program->controls.steerReverse = true;
    program->controls.steerSaturation = 0.5;  // half a turn of the wheel reaches its lock
    OpenDevices();
    Turn(0, 0);
    Driving();
    state->wheelAngle = 200;
    Turn(0, 1);
    EXPECT_EQ(state->wheelAngle, 200 - 135);
}

TEST_F(ControllersTest, StickAtHalfDeflectionTurnsAtHalfSpeed) {
    BindWheel(config::SteerMode::Rate);
    program->controls.steerDeadZone = 0;
    OpenDevices();
    Driving();
    for (double deflection : {1.0, 0.5, -0.5}) {
        SCOPED_TRACE(deflection);
        state->wheelAngle = 180;
        wheelDevice->SetAxis(0, deflection);
        Pump();
        RunFor(1000);  // 180 degrees a second at full deflection
        wheelDevice->SetAxis(0, 0);
        Pump();
        EXPECT_NEAR(state->wheelAngle, 180 + 180 * deflection, 5);
        const float stopped = state->wheelAngle;
        RunFor(500);
        EXPECT_EQ(state->wheelAngle, stopped);
    }
    // Outside the ride a held stick turns nothing, and the time held then is not saved up for the ride.
    state->wheelAngle = 180;
    state->driving = false;
    wheelDevice->SetAxis(0, 1);
    Pump();
    RunFor(1000);
    EXPECT_EQ(state->wheelAngle, 180);
    state->driving = true;
    RunFor(100);
    EXPECT_NEAR(state->wheelAngle, 195, 5);
}

TEST_F(ControllersTest, GamepadSteersWithItsStickAndDpadWithoutSetUp) {
    OpenDevices();
    VirtualJoystick& pad = PlugGamepad();
    Driving();
    state->wheelAngle = 180;
    Stick(pad, 0.1, 1000);  // inside the stick's dead zone
    EXPECT_EQ(state->wheelAngle, 180);
    Stick(pad, -1, 500);
    EXPECT_NEAR(state->wheelAngle, 90, 5);
    Stick(pad, 0, 0);
    state->wheelAngle = 180;
    Hold(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    RunFor(500);
    Hold(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    RunFor(500);
    EXPECT_NEAR(state->wheelAngle, 270, 5);
}

TEST_F(ControllersTest, BoundButtonsCoinStartViewAndExit) {
    BindWheel();
    OpenDevices();
    const std::string attractView = state->viewName;
    Click(*wheelDevice, kWheelView);  // no view change in attract mode
    EXPECT_EQ(state->viewName, attractView);
    Click(*wheelDevice, kWheelCoin);
    EXPECT_EQ(state->credits, 1);
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    Click(*wheelDevice, kWheelStart);
    RunUntil([&] { return state->driving; }, 5000);
    const std::string before = state->viewName;
    Hold(*wheelDevice, kWheelView, true);  // the view changes as the button goes down
    EXPECT_NE(state->viewName, before);
    Hold(*wheelDevice, kWheelView, false);
    Hold(*wheelDevice, kWheelExit, true);
    EXPECT_EQ(exitStatus, -1);
    Hold(*wheelDevice, kWheelExit, false);  // and the exit as it comes up
    EXPECT_EQ(exitStatus, 0);
}

TEST_F(ControllersTest, ExitHeldForTwoSecondsQuitsAndShorterDoesNot) {
    for (const ExitHold& c : kExitHolds) {
        for (uint32_t heldMs : {1500u, 2000u}) {
            SCOPED_TRACE(testing::Message() << c.what << " held " << heldMs << " ms");
            VirtualJoystick& pad = StartExitHold(c);
            RunFor(heldMs - 10);
            EXPECT_EQ(exitStatus, -1);
            RunFor(10);
            const bool quits = heldMs == 2000;
            EXPECT_EQ(exitStatus, quits ? 0 : -1);
            if (quits) continue;
            // Let go early: nothing ends later either.
            for (int button : c.padButtons) Hold(pad, button, false);
            if (c.exitButton) Hold(*wheelDevice, kWheelExit, false);
            if (c.exitKey) form->Form_KeyUp(kExit, 0);
            RunFor(3000);
            EXPECT_EQ(exitStatus, -1);
        }
    }
}

TEST_F(ControllersTest, DevicesPluggedAndUnpluggedDuringARide) {
    OpenDevices();
    PlayUntilRide();
    VirtualJoystick& first = PlugGamepad();
    state->wheelAngle = 180;
    Stick(first, 1, 200);
    const float turned = state->wheelAngle;
    EXPECT_GT(turned, 180);
    // Unplugged while held: the steering stops where it was.
    first.Unplug();
    Pump();
    RunFor(300);
    EXPECT_EQ(state->wheelAngle, turned);
    // Another plugged in during the same ride steers at once.
    VirtualJoystick& second = PlugGamepad();
    Stick(second, -1, 200);
    EXPECT_LT(state->wheelAngle, turned);
}

TEST_F(ControllersTest, ExitHeldOnADeviceUnpluggedMidwayDoesNotQuit) {
    for (const ExitHold& c : kExitHolds) {
        if (c.exitKey) continue;  // a keyboard is not unplugged
        SCOPED_TRACE(c.what);
        VirtualJoystick& pad = StartExitHold(c);
        RunFor(1000);
        // Pulled out while held: the hold ends with the device.
        if (c.exitButton) wheelDevice->Unplug();
        else pad.Unplug();
        Pump();
        RunFor(3000);
        EXPECT_EQ(exitStatus, -1);
    }
}

// SDL lets go of an unplugged device's buttons and axes before it says the device is gone; the device's
// going lets go of them too, for a removal that comes without them.
TEST_F(ControllersTest, ADeviceGoneLetsGoOfWhatItHeldWithoutItsReleases) {
    using input::JoystickEventKind;
    const std::string guid = "03000000de2800000000000000000000";
    struct Case {
        const char* what;
        bool cabinetHold;
        std::vector<input::JoystickEvent> held;
    };
    const Case cases[] = {
        {"Back and Start", false,
         {{JoystickEventKind::PadButton, 7, guid, input::kPadBack, 1},
          {JoystickEventKind::PadButton, 7, guid, input::kPadStart, 1}}},
        {"exit button, cabinet", true, {{JoystickEventKind::Button, 7, guid, kWheelExit, 1}}},
        {"stick", false, {{JoystickEventKind::PadAxis, 7, guid, input::kPadLeftX, 1}}},
        {"d-pad", false, {{JoystickEventKind::PadButton, 7, guid, input::kPadDpadRight, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        exitStatus = -1;
        program->controls.exit = {guid, kWheelExit};
        program->cabinet.holdToExit = c.cabinetHold;
        Driving();
        state->wheelAngle = 180;
        for (const input::JoystickEvent& event : c.held) form->JoystickInput(event);
        RunFor(1000);
        form->JoystickInput({JoystickEventKind::Removed, 7, guid});
        const float turned = state->wheelAngle;
        RunFor(3000);
        EXPECT_EQ(exitStatus, -1);
        EXPECT_EQ(state->wheelAngle, turned);
    }
}

TEST_F(ControllersTest, GamepadWhoseOwnAxisIsBoundSteersOnlyWithThatAxis) {
    OpenDevices();
    VirtualJoystick& pad = PlugGamepad();
    program->controls.steer = {pad.Guid(), SDL_CONTROLLER_AXIS_LEFTX};  // its raw stick axis
    program->controls.steerMode = config::SteerMode::Rate;
    program->controls.steerDeadZone = 0;
    Driving();
    state->wheelAngle = 180;
    Stick(pad, 1, 500);  // 180 degrees a second, counted once
    EXPECT_NEAR(state->wheelAngle, 270, 5);
    Stick(pad, 0, 0);
    // Its d-pad steers no more either.
    state->wheelAngle = 180;
    Hold(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    RunFor(500);
    Hold(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_EQ(state->wheelAngle, 180);
}

TEST_F(ControllersTest, WholeRidePlayedWithAGamepadAlone) {
    OpenDevices();
    VirtualJoystick& pad = PlugGamepad();
    Click(pad, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(state->credits, 1);
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    Click(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(state->credits, 0);
    RunUntil([&] { return state->driving; }, 5000);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 1);
    Pump();
    RunFor(1000);
    EXPECT_GT(state->wheelAngle, 100);
    Click(pad, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(state->viewName, "p1top");
    RunUntil([&] { return !state->driving; }, 6000);
    // The result: the ride is over, the wheel stays where it was steered and turns no more.
    EXPECT_FALSE(state->attractMode);
    const float result = state->wheelAngle;
    RunFor(1000);
    EXPECT_EQ(state->wheelAngle, result);
    RunUntil([&] { return state->attractMode; }, 15000);
    EXPECT_EQ(exitStatus, -1);
}

TEST_F(ControllersTest, WholeRidePlayedWithABoundWheelAlone) {
    BindWheel();
    OpenDevices();
    Turn(0, 0);
    Click(*wheelDevice, kWheelCoin);
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    Click(*wheelDevice, kWheelStart);
    RunUntil([&] { return state->driving; }, 5000);
    Turn(0, -0.5);
    EXPECT_EQ(state->wheelAngle, 360 - 5 * 12);  // the first step left wraps 0 to 360
    RunUntil([&] { return !state->driving; }, 6000);
    Turn(-0.5, 0.5);
    EXPECT_EQ(state->wheelAngle, 300);
    RunUntil([&] { return state->attractMode; }, 15000);
}

TEST_F(ControllersTest, BindingOfAnAbsentDeviceIsIgnored) {
    VirtualJoystick& pad = PlugGamepad();
    program->controls.steer = {"0300000000000000000000000000ffff", 0};
    program->controls.coin = {"0300000000000000000000000000ffff", SDL_CONTROLLER_BUTTON_A};
    OpenDevices();
    Click(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(state->credits, 0);
    Driving();
    state->wheelAngle = 180;
    Stick(pad, 1, 500);  // the gamepad's own stick still steers
    EXPECT_NEAR(state->wheelAngle, 270, 5);
}

TEST_F(ControllersTest, MappingsInTheUserConfigurationFolderMakeAStickAGamepad) {
    TempProgramFolder configHome("controllers");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> oldHome = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_CONFIG_HOME", configHome.Path().c_str(), 1);
    VirtualJoystick stick(Kind::UnmappedStick, "Virtual arcade stick");
    configHome.Write("lumdrv/gamecontrollerdb.txt",
                     "# an arcade stick's encoder\n" + stick.Guid() +
                         ",Virtual arcade stick,platform:Linux,back:b2,start:b3,leftx:a0,lefty:a1,\n");
    OpenDevices();
    if (oldHome) setenv("XDG_CONFIG_HOME", oldHome->c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    Click(stick, 2);
    EXPECT_EQ(state->credits, 1);
}
