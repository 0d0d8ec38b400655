#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/GameFixture.h"
#include "config/Settings.h"
#include "engine/DirectXObjects.h"
#include "engine/View.h"
#include "platform/random/RandomGenerator.h"
#include "platform/window/VirtualKeys.h"

using namespace testing_support;

class ControlsTest : public GameFixture {
protected:
    // Puts the machine into a ride without timers, so that only the keys move anything.
    void Driving() {
        state->attractMode = false;
        state->driving = true;
    }
};

TEST_F(ControlsTest, SteeringKeysStepFiveDegreesAndWrapAtTheEnds) {
    struct Case {
        float before;
        uint16_t key;
        float after;
    };
    Driving();
    for (const Case& c : {Case{0, kLeft, 360}, Case{360, kRight, 0}, Case{357.5f, kRight, 0},
                          Case{2.5f, kLeft, 360}, Case{5, kLeft, 0}, Case{355, kRight, 360}, Case{100, kLeft, 95},
                          Case{100, kRight, 105}, Case{500, kLeft, 495}, Case{-50, kRight, -45},
                          Case{-50, kLeft, 360}, Case{500, kRight, 0}}) {
        SCOPED_TRACE(testing::Message() << c.before << (c.key == kLeft ? " left" : " right"));
        state->wheelAngle = c.before;
        form->Form_KeyDown(c.key, 0);
        EXPECT_EQ(state->wheelAngle, c.after);
    }
}

TEST_F(ControlsTest, SteeringKeyDrawsAFrameAndClicksOnlyWhenTheClickHasEnded) {
    Driving();
    state->wheelAngle = 100;
    wheel->duration = 0.3;
    wheel->position = 0.3;  // the last click has played to its end
    form->Form_KeyDown(kLeft, 0);
    EXPECT_EQ(state->backglassFrame, FrameNumber(0));
    EXPECT_EQ(wheel->positionsSet, std::vector<double>{0});
    EXPECT_EQ(bell->positionsSet, std::vector<double>{0});
    wheel->position = 0.1;  // still sounding: left alone
    form->Form_KeyDown(kLeft, 0);  // auto-repeat
    EXPECT_EQ(state->backglassFrame, FrameNumber(1));
    EXPECT_EQ(wheel->positionsSet, std::vector<double>{0});
    EXPECT_EQ(state->wheelAngle, 90);
    // Without a wheel sound the steering still acts.
    program->channels.wheelChannel = {};
    form->Form_KeyDown(kRight, 0);
    EXPECT_EQ(state->wheelAngle, 95);
}

TEST_F(ControlsTest, SteeringKeysDoNothingOutsideTheRide) {
    struct Phase {
        bool attractMode;
        bool driving;
    };
    for (const Phase& p : {Phase{true, false}, Phase{false, false}, Phase{true, true}}) {
        state->attractMode = p.attractMode;
        state->driving = p.driving;
        state->wheelAngle = 20;
        form->Form_KeyDown(kLeft, 0);
        form->Form_KeyDown(kRight, 0);
        EXPECT_EQ(state->wheelAngle, 20);
        EXPECT_EQ(state->backglassFrame, 0);
        EXPECT_TRUE(wheel->positionsSet.empty());
        EXPECT_TRUE(bell->positionsSet.empty());
    }
}

TEST_F(ControlsTest, ViewKeyCyclesTheDriverViewsDuringARide) {
    PlayUntilRide();
    for (const char* expected : {"p1top", "p1up", "p1down", "p1top"}) {
        form->Form_KeyDown(kView, 0);
        EXPECT_EQ(state->viewName, expected);
        EXPECT_EQ(program->cameras.panTarget, form->CameraPreset(expected));
        EXPECT_TRUE(form->timpan.Enabled());
        // A press while the camera still glides is refused.
        form->Form_KeyDown(kView, 0);
        EXPECT_EQ(state->viewName, expected);
        RunUntil([&] { return !form->timpan.Enabled(); }, 3000);
        EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset(expected));
    }
}

TEST_F(ControlsTest, ViewKeyIsRefusedInAttractMode) {
    form->Form_KeyDown(kView, 0);
    EXPECT_EQ(state->viewName, "");
    EXPECT_FALSE(form->timpan.Enabled());
    Press(kCoin);
    RunUntil([&] { return !form->timpan.Enabled(); }, 3000);
    form->Form_KeyDown(kView, 0);
    EXPECT_EQ(state->viewName, "icard");
    EXPECT_FALSE(form->timpan.Enabled());
}

TEST_F(ControlsTest, ViewKeyInTheResultPhaseNamesTheViewAlreadyShown) {
    PlayUntilRide();
    RunUntil([&] { return !state->driving && !form->timpan.Enabled(); }, 8000);
    EXPECT_EQ(state->viewName, "p1down");
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("p1top"));
    form->Form_KeyDown(kView, 0);
    EXPECT_EQ(state->viewName, "p1top");
    RunFor(10);
    EXPECT_FALSE(form->timpan.Enabled());
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("p1top"));
}

// Coin, start and exit act as their key comes up: a key held down, repeating, does nothing until then.
TEST_F(ControlsTest, KeysActingOnTheirReleaseActOnceHoweverLongTheyAreHeld) {
    const auto hold = [&](uint16_t key) {
        for (int repeat = 0; repeat < 10; ++repeat) form->Form_KeyDown(key, 0);
    };
    hold(kCoin);
    EXPECT_EQ(state->credits, 0);
    form->Form_KeyUp(kCoin, 0);
    EXPECT_EQ(state->credits, 1);
    RunUntil([&] { return !form->timpan.Enabled(); }, 3000);
    Press(kCoin);
    hold(kStart);
    EXPECT_TRUE(state->attractMode);
    EXPECT_EQ(state->credits, 2);
    form->Form_KeyUp(kStart, 0);
    EXPECT_FALSE(state->attractMode);
    EXPECT_EQ(state->credits, 1);
    hold(kExit);
    EXPECT_EQ(exitStatus, -1);
    form->Form_KeyUp(kExit, 0);
    EXPECT_EQ(exitStatus, 0);
}

TEST_F(ControlsTest, KeyReleasedWithAModifierIsSeenAsTheMask) {
    Press(kCoin, window::MOD_CTRL);
    EXPECT_EQ(state->credits, 0);
    EXPECT_EQ(state->viewName, "");
    // Bound to code 2, any key released with Ctrl inserts a coin.
    program->settings.keyCoinUp = 2;
    form->Form_KeyUp(65, window::MOD_CTRL);
    EXPECT_EQ(state->credits, 1);
    // The release of Ctrl itself comes with its own code.
    program->settings.keyExit = 17;
    form->Form_KeyUp(17, 0);
    EXPECT_EQ(exitStatus, 0);
}

TEST_F(ControlsTest, SharedCodesFollowTheOrderOfPrecedence) {
    // Key down: left over right over the view key.
    Driving();
    state->wheelAngle = 100;
    program->settings.keyP1Right = kLeft;
    program->settings.keyViewChange = kLeft;
    form->Form_KeyDown(kLeft, 0);
    EXPECT_EQ(state->wheelAngle, 95);
    EXPECT_FALSE(form->timpan.Enabled());
    program->settings.keyP1Left = 0;
    form->Form_KeyDown(kLeft, 0);
    EXPECT_EQ(state->wheelAngle, 100);
    EXPECT_FALSE(form->timpan.Enabled());
    // The first binding decides even when its action does nothing: no steering outside a ride, no view.
    state->driving = false;
    form->Form_KeyDown(kLeft, 0);
    EXPECT_EQ(state->viewName, "");

    // Key up: start over coin over exit.
    state->attractMode = true;
    program->settings.keyCoinUp = kStart;
    program->settings.keyExit = kStart;
    form->Form_KeyUp(kStart, 0);
    EXPECT_EQ(state->credits, 0);  // a start without credit, not a coin
    program->settings.keyStart1 = 0;
    form->Form_KeyUp(kStart, 0);
    EXPECT_EQ(state->credits, 1);
    EXPECT_EQ(exitStatus, -1);
    program->settings.keyCoinUp = 0;
    form->Form_KeyUp(kStart, 0);
    EXPECT_EQ(exitStatus, 0);
}

TEST_F(ControlsTest, BindingOfZeroMatchesNoKey) {
    program->settings = {};  // every binding 0
    Driving();
    form->Form_KeyDown(0, 0);
    form->Form_KeyUp(0, 0);
    state->attractMode = true;
    form->Form_KeyUp(0, 0);
    EXPECT_EQ(state->wheelAngle, 0);
    EXPECT_EQ(state->credits, 0);
    EXPECT_EQ(state->viewName, "");
    EXPECT_EQ(exitStatus, -1);
}

TEST_F(ControlsTest, KeysNoBindingMatchesAreIgnored) {
    for (uint16_t code : {uint16_t{65}, uint16_t{13}, uint16_t{0xFFFF}}) {
        form->Form_KeyDown(code, 0);
        form->Form_KeyUp(code, 0);
    }
    EXPECT_EQ(state->credits, 0);
    EXPECT_EQ(exitStatus, -1);
}

TEST_F(ControlsTest, MouseIsSetUpInOrder) {
    EXPECT_EQ(root->mouse->calls,
              (std::vector<std::string>{"DirectInputCreate", "CreateDevice(guid_SysMouse)", "SetDataFormatMouse",
                                        "SetCooperativeLevel(5)", "SetBufferSize(10)", "CreateEvent",
                                        "SetEventNotification(" + std::to_string(form->mouseEvent) + ")",
                                        "Acquire"}));
    EXPECT_NE(form->mouseEvent, 0);
    EXPECT_TRUE(root->mouse->acquired);
}

TEST_F(ControlsTest, MouseThatCannotBeSetUpLeavesTheKeys) {
    for (const char* failing : {"DirectInputCreate", "CreateDevice", "SetDataFormatMouse", "SetCooperativeLevel",
                                "SetBufferSize", "CreateEvent", "SetEventNotification", "Acquire"}) {
        SCOPED_TRACE(failing);
        auto scripted = std::make_unique<ScriptedDirectX8>();
        scripted->mouse->failAt = failing;
        auto* log = scripted->mouse.get();
        program->dx.dxRoot = std::move(scripted);
        frmMain other(timers, {program->settings, program->controls, program->cabinet, program->display,
                               program->operatorSettings, program->gameName, program->audits,
                               program->dx, program->channels, program->cameras});
        EXPECT_NO_THROW(other.InitMouse());
        EXPECT_EQ(log->calls.back().rfind(failing, 0), 0u) << "the steps after the failing one are not taken";
        EXPECT_EQ(other.mouseDevice, nullptr);
        // The keys still play.
        other.game.attractMode = true;
        other.Form_KeyUp(kCoin, 0);
        EXPECT_EQ(other.game.credits, 1);
        other.DirectXEvent8_DXCallback(other.mouseEvent);
    }
}

class MouseSteeringTest : public ControlsTest {
protected:
    void Notify() { root->Signal(form->mouseEvent); }
};

TEST_F(MouseSteeringTest, OnlyTheConfiguredAxisSteersScaledByTheFactor) {
    struct Case {
        int16_t axis;
        double multi;
        float expected;
    };
    // Items: X +3, Y -2, wheel +120, button 0 pressed.
    for (const Case& c : {Case{0, 1, 6}, Case{1, 1, -4}, Case{2, 1, 240}, Case{0, 0.5, 3}, Case{2, 0.01f, 2.4f},
                          Case{3, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " factor " << c.multi);
        program->settings.wheelAxis = c.axis;
        program->settings.mouseMulti = c.multi;
        Driving();
        state->wheelAngle = 0;
        root->Move(input::DIMOFS_X, 3);
        root->Move(input::DIMOFS_Y, -2);
        root->Move(input::DIMOFS_Z, 120);
        root->Move(input::DIMOFS_BUTTON0, 0x80);
        Notify();
        EXPECT_NEAR(state->wheelAngle, c.expected, 1e-4);
        EXPECT_EQ(root->mouse->buffer.Size(), 0u);
        EXPECT_EQ(state->backglassFrame, 0);  // the mouse draws no frame
    }
}

TEST_F(MouseSteeringTest, MouseDoesNotWrapTheAngle) {
    program->settings.mouseMulti = 1;
    Driving();
    state->wheelAngle = 358;
    for (int i = 0; i < 3; ++i) root->Move(input::DIMOFS_X, 1);
    Notify();
    EXPECT_EQ(state->wheelAngle, 364);
    root->Move(input::DIMOFS_X, -200);
    Notify();
    EXPECT_EQ(state->wheelAngle, -36);
}

TEST_F(MouseSteeringTest, EachStepClicksTheWheel) {
    program->settings.mouseMulti = 1;
    Driving();
    wheel->duration = 0.2;
    wheel->position = 0.2;
    root->Move(input::DIMOFS_X, 1);
    root->Move(input::DIMOFS_Y, 1);  // not the steering axis: no click
    root->Move(input::DIMOFS_X, 1);
    Notify();
    // The first click rewinds the ended sound; the second finds it playing.
    EXPECT_EQ(wheel->positionsSet, std::vector<double>{0});
}

TEST_F(MouseSteeringTest, ItemsBufferedBeforeTheRideTurnTheWheelAtItsFirstNotification) {
    program->settings.mouseMulti = 1;
    // Attract mode, the card and the start pan leave the items in the device.
    root->Move(input::DIMOFS_X, 1);
    Notify();
    Press(kCoin);
    root->Move(input::DIMOFS_X, 2);
    Notify();
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    Press(kStart);
    for (int i = 0; i < 12; ++i) root->Move(input::DIMOFS_X, 10);  // the buffer keeps the oldest ten
    Notify();
    EXPECT_EQ(root->mouse->reads, 0);
    EXPECT_EQ(state->wheelAngle, 0);
    RunUntil([&] { return state->driving; }, 5000);
    EXPECT_EQ(state->wheelAngle, 0);
    Notify();
    EXPECT_EQ(root->mouse->reads, 1);
    EXPECT_EQ(state->wheelAngle, 2 * (1 + 2 + 8 * 10));
    // The Result phase leaves new items for the next ride.
    RunUntil([&] { return !state->driving; }, 6000);
    root->Move(input::DIMOFS_X, 5);
    Notify();
    EXPECT_EQ(root->mouse->reads, 1);
    EXPECT_EQ(root->mouse->buffer.Size(), 1u);
}

TEST_F(MouseSteeringTest, CallbackIgnoresOtherEventsAndSurvivesAFailedRead) {
    program->settings.mouseMulti = 1;
    Driving();
    root->Move(input::DIMOFS_X, 4);
    form->DirectXEvent8_DXCallback(form->mouseEvent + 1);
    EXPECT_EQ(root->mouse->reads, 0);
    root->mouse->readFails = true;
    EXPECT_NO_THROW(Notify());
    EXPECT_EQ(state->wheelAngle, 0);
    root->mouse->readFails = false;
    Notify();
    EXPECT_EQ(state->wheelAngle, 8);
}
