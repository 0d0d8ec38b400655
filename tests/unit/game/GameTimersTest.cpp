#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/GameFixture.h"
#include "engine/DirectXObjects.h"
#include "engine/View.h"
#include "platform/random/RandomGenerator.h"

using namespace testing_support;

namespace {

// The names of the enabled timers, besides the blink and the music loop, which always run.
std::vector<std::string> GameTimersEnabled(frmMain& form) {
    std::vector<std::string> names;
    for (auto* timer : {&form.timpan, &form.TimWaitToSignal, &form.timRndCar, &form.timAccelCar,
                        &form.timBacktoAttract})
        if (timer->Enabled()) names.push_back(timer->Name());
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

class GameTimersTest : public GameFixture {};

TEST_F(GameTimersTest, StartsInAttractModeWithOnlyTheBlinkAndMusicLoopRunning) {
    EXPECT_TRUE(state->attractMode);
    EXPECT_FALSE(state->driving);
    EXPECT_EQ(state->credits, 0);
    EXPECT_EQ(state->viewName, "");
    EXPECT_EQ(GameTimersEnabled(*form), Names{});
    EXPECT_TRUE(form->Timer2.Enabled());
    EXPECT_TRUE(form->timreplayloop.Enabled());
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("attractmode"));
}

TEST_F(GameTimersTest, CoinShowsTheCardAndReturnsFourteenSecondsLaterKeepingTheCredit) {
    const uint32_t coinAt = Now();
    Press(kCoin);
    EXPECT_EQ(state->credits, 1);
    EXPECT_TRUE(state->attractMode);
    EXPECT_EQ(state->viewName, "icard");
    EXPECT_EQ(program->cameras.panTarget, form->CameraPreset("icard"));
    EXPECT_EQ(GameTimersEnabled(*form), (Names{"timpan", "timBacktoAttract"}));

    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("icard"));
    EXPECT_EQ(GameTimersEnabled(*form), Names{"timBacktoAttract"});

    RunFor(coinAt + 13990 - Now());
    EXPECT_EQ(state->viewName, "icard");
    RunFor(10);
    EXPECT_EQ(Now() - coinAt, 14000u);
    EXPECT_EQ(state->viewName, "attractmode");
    EXPECT_EQ(program->cameras.panTarget, form->CameraPreset("attractmode"));
    EXPECT_TRUE(state->attractMode);
    EXPECT_EQ(state->credits, 1);
    EXPECT_EQ(GameTimersEnabled(*form), Names{"timpan"});
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("attractmode"));
}

TEST_F(GameTimersTest, TwoCoinsFiveSecondsApartReturnFourteenSecondsAfterTheFirst) {
    const uint32_t firstAt = Now();
    Press(kCoin);
    RunFor(5000);
    Press(kCoin);
    EXPECT_EQ(state->credits, 2);
    RunFor(firstAt + 13990 - Now());
    EXPECT_EQ(state->viewName, "icard");
    RunFor(10);
    EXPECT_EQ(state->viewName, "attractmode");
    EXPECT_EQ(state->credits, 2);
    EXPECT_FALSE(form->timBacktoAttract.Enabled());
}

TEST_F(GameTimersTest, StartWithoutCreditDoesNothing) {
    Press(kStart);
    RunFor(2000);
    EXPECT_TRUE(state->attractMode);
    EXPECT_EQ(state->credits, 0);
    EXPECT_EQ(state->viewName, "");
    EXPECT_EQ(GameTimersEnabled(*form), Names{});
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("attractmode"));
}

TEST_F(GameTimersTest, StartSpendsTheCreditAndTheRideBeginsWhenThePanHasArrived) {
    Press(kCoin);
    RunFor(300);  // the start comes while the camera still glides to the card
    Press(kStart);
    EXPECT_EQ(state->credits, 0);
    EXPECT_FALSE(state->attractMode);
    EXPECT_FALSE(state->driving);
    EXPECT_EQ(state->viewName, "p1down");
    EXPECT_EQ(program->cameras.panTarget, form->CameraPreset("p1down"));
    EXPECT_EQ(GameTimersEnabled(*form), (Names{"timpan", "TimWaitToSignal", "timBacktoAttract"}));

    // Each tick of the start pan leaves the ride waiting.
    while (form->timpan.Enabled()) {
        EXPECT_FALSE(state->driving);
        RunFor(10);
    }
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("p1down"));
    EXPECT_TRUE(state->driving);
    EXPECT_EQ(state->rideSeconds, 0);
    EXPECT_EQ(form->timRndCar.Interval(), 33u);
    EXPECT_EQ(GameTimersEnabled(*form), (Names{"timRndCar", "timAccelCar", "timBacktoAttract"}));
}

TEST_F(GameTimersTest, RideSlowsTheRouletteEachSecondAndEndsOnTheBellAfterFive) {
    // The ride's start comes after the card has timed out, so nothing waits to return before its end.
    Press(kCoin);
    RunFor(14000);
    ASSERT_EQ(state->viewName, "attractmode");
    Press(kStart);
    RunUntil([&] { return state->driving; }, 5000);
    const uint32_t rideStart = Now();
    const size_t bellRewindsBefore = bell->positionsSet.size();
    EXPECT_EQ(GameTimersEnabled(*form), (Names{"timRndCar", "timAccelCar"}));

    platform::RandomGenerator expected;
    int framesSeen = 0;
    const uint32_t intervals[] = {33, 66, 132, 264, 528};
    const int framesPerSecond[] = {30, 15, 7, 3, 1};
    for (int second = 0; second < 5; ++second) {
        EXPECT_EQ(form->timRndCar.Interval(), intervals[second]) << "second " << second + 1;
        int frames = 0;
        for (int step = 0; step < 100; ++step) {
            const size_t before = bell->positionsSet.size();
            RunFor(10);
            if (Now() - rideStart == 1000u * (second + 1)) break;
            if (bell->positionsSet.size() > before) {
                ++frames;
                EXPECT_EQ(state->backglassFrame, static_cast<int16_t>(std::nearbyint(expected.Next() * 20.0)));
            }
        }
        EXPECT_EQ(frames, framesPerSecond[second]) << "second " << second + 1;
        framesSeen += frames;
        if (second < 4) {
            EXPECT_EQ(state->rideSeconds, second + 1);
            EXPECT_TRUE(state->driving);
        }
    }
    // The fifth second's tick ends the ride on one last frame.
    EXPECT_EQ(state->rideSeconds, 5);
    EXPECT_FALSE(state->driving);
    EXPECT_EQ(state->backglassFrame, static_cast<int16_t>(std::nearbyint(expected.Next() * 20.0)));
    EXPECT_EQ(bell->positionsSet.size() - bellRewindsBefore, static_cast<size_t>(framesSeen + 1));
    EXPECT_EQ(state->viewName, "p1down");
    EXPECT_EQ(program->cameras.panTarget, form->CameraPreset("p1top"));
    EXPECT_EQ(GameTimersEnabled(*form), (Names{"timpan", "timBacktoAttract"}));

    const uint32_t rideEnd = Now();
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    EXPECT_EQ(Now() - rideEnd, 1000u);  // 100 ticks from "p1down" to "p1top"
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("p1top"));

    RunFor(rideEnd + 13990 - Now());
    EXPECT_FALSE(state->attractMode);
    const int16_t finalFrame = state->backglassFrame;
    RunFor(10);
    EXPECT_TRUE(state->attractMode);
    EXPECT_EQ(state->viewName, "attractmode");
    EXPECT_EQ(state->rideSeconds, 0);
    EXPECT_EQ(state->backglassFrame, finalFrame);
    EXPECT_EQ(GameTimersEnabled(*form), Names{"timpan"});
}

TEST_F(GameTimersTest, ReturnAfterARideStartedFromTheCardFollowsTheCoinsCount) {
    const uint32_t coinAt = Now();
    PlayUntilRide();
    RunUntil([&] { return !state->driving; }, 6000);
    // The coin's count goes on: the return comes at the first multiple of 14 s after the coin.
    RunFor(coinAt + 13990 - Now());
    EXPECT_FALSE(state->attractMode);
    RunFor(10);
    EXPECT_TRUE(state->attractMode);
    EXPECT_EQ(state->viewName, "attractmode");
}

TEST_F(GameTimersTest, CardCountDoesNotEndAGameThatIsStillRunning) {
    const uint32_t coinAt = Now();
    Press(kCoin);
    RunFor(12000);
    Press(kStart);
    RunFor(coinAt + 14000 - Now());
    EXPECT_FALSE(state->attractMode);
    EXPECT_EQ(state->viewName, "p1down");
    EXPECT_TRUE(form->timBacktoAttract.Enabled());
    // The next tick, 14 s later, finds the ride over and returns.
    RunUntil([&] { return state->attractMode; }, 14000);
    EXPECT_EQ(Now() - coinAt, 28000u);
}

TEST_F(GameTimersTest, CoinsAndStartsDuringARide) {
    PlayUntilRide();
    RunFor(500);
    const engine::Camera panBefore = program->cameras.panTarget;
    Press(kCoin);
    EXPECT_EQ(state->credits, 1);
    EXPECT_EQ(state->viewName, "p1down");
    EXPECT_EQ(program->cameras.panTarget, panBefore);
    EXPECT_FALSE(form->timpan.Enabled());
    Press(kStart);
    EXPECT_EQ(state->credits, 1);
    EXPECT_TRUE(state->driving);

    // A start in the Result phase is ignored as well.
    RunUntil([&] { return !state->driving; }, 6000);
    Press(kStart);
    EXPECT_EQ(state->credits, 1);
    EXPECT_FALSE(state->attractMode);
    EXPECT_FALSE(form->TimWaitToSignal.Enabled());

    // Back in attract mode the credit buys the next game.
    RunUntil([&] { return state->attractMode; }, 15000);
    Press(kStart);
    EXPECT_EQ(state->credits, 0);
    EXPECT_EQ(state->viewName, "p1down");
}

TEST_F(GameTimersTest, SecondGameShowsTheFirstRidesLastFrameDuringItsStartPan) {
    PlayUntilRide();
    RunUntil([&] { return state->attractMode; }, 20000);
    const int16_t lastFrame = state->backglassFrame;
    Press(kCoin);
    Press(kStart);
    RunFor(500);
    EXPECT_FALSE(state->driving);
    EXPECT_EQ(state->backglassFrame, lastFrame);
}

TEST_F(GameTimersTest, CoinAtTheLargestCountKeepsIt) {
    state->credits = 32766;
    Press(kCoin);
    EXPECT_EQ(state->credits, 32767);  // one below: the coin still counts
    Press(kCoin);
    EXPECT_EQ(state->credits, 32767);
    EXPECT_EQ(state->viewName, "icard");
}

TEST_F(GameTimersTest, BlinkTogglesEvery450Milliseconds) {
    const bool first = state->blinkOn;
    RunFor(440);
    EXPECT_EQ(state->blinkOn, first);
    RunFor(10);
    EXPECT_NE(state->blinkOn, first);
    RunFor(450);
    EXPECT_EQ(state->blinkOn, first);
}

TEST_F(GameTimersTest, MusicLoopRewindsOnlyAtTheEnd) {
    music->duration = 30;
    music->position = 29.9;
    RunFor(100);
    EXPECT_TRUE(music->positionsSet.empty());
    music->position = 30;
    RunFor(10);
    EXPECT_EQ(music->positionsSet, std::vector<double>{0});
    // A channel that cannot tell its position, or holds nothing, is left alone.
    music->positionFails = true;
    music->position = 31;
    RunFor(50);
    program->channels.musicChannel = {};
    RunFor(50);
    EXPECT_EQ(music->positionsSet, std::vector<double>{0});
}

TEST_F(GameTimersTest, ExitEndsTheProgramInEveryPhase) {
    for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(phase);
        TearDown();
        SetUp();
        if (phase >= 1) Press(kCoin);
        if (phase >= 2) Press(kStart);
        if (phase >= 3) RunUntil([&] { return state->driving; }, 5000);
        Press(kExit);
        EXPECT_EQ(exitStatus, 0);
        EXPECT_EQ(program->dx.d3dDevice, nullptr);
        EXPECT_EQ(program->dx.dxRoot, nullptr);
        EXPECT_EQ(form->mouseDevice, nullptr);
        EXPECT_EQ(form->directInput, nullptr);
    }
}
