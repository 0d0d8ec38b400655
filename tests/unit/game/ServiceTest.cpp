#include <gtest/gtest.h>

#include <algorithm>

#include "../support/GameFixture.h"

using namespace testing_support;

namespace {

constexpr uint16_t kF2 = 0x71;

}  // namespace

class ServiceTest : public GameFixture {
protected:
    bool Lists(const std::string& line) {
        const auto lines = form->ServiceLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(ServiceTest, TheGameWaitsBehindTheScreenAndGoesOnExactlyWhereItWas) {
    uint32_t rideLeft[2] = {};
    for (bool service : {false, true}) {
        SCOPED_TRACE(service ? "with the service screen" : "without");
        TearDown();
        SetUp();
        PlayUntilRide();
        RunFor(2350);
        const engine::GameState before = *state;
        if (service) {
            Press(kF2);
            ASSERT_TRUE(form->serviceOpen);
            RunFor(20000);
            Press(kLeft);
            Press(kCoin);
            Press(kView);
            EXPECT_EQ(state->rideSeconds, before.rideSeconds);
            EXPECT_EQ(state->backglassFrame, before.backglassFrame);
            EXPECT_EQ(state->blinkOn, before.blinkOn);
            EXPECT_EQ(state->wheelAngle, before.wheelAngle);
            EXPECT_EQ(state->credits, before.credits);
            EXPECT_EQ(state->viewName, before.viewName);
            Press(kF2);
            ASSERT_FALSE(form->serviceOpen);
        }
        rideLeft[service] = RunUntil([&] { return !state->driving; }, 10000);
    }
    EXPECT_EQ(rideLeft[true], rideLeft[false]);
}

TEST_F(ServiceTest, TheCardWaitsBehindTheScreenForTheTimeItHadLeft) {
    uint32_t cardLeft[2] = {};
    for (bool service : {false, true}) {
        SCOPED_TRACE(service ? "with the service screen" : "without");
        TearDown();
        SetUp();
        Press(kCoin);
        RunFor(5000);
        ASSERT_EQ(state->viewName, "icard");
        if (service) {
            Press(kF2);
            RunFor(20000);
            Press(kF2);
            ASSERT_EQ(state->viewName, "icard");
        }
        cardLeft[service] = RunUntil([&] { return state->viewName == "attractmode"; }, 20000);
    }
    EXPECT_GT(cardLeft[false], 0u);
    EXPECT_EQ(cardLeft[true], cardLeft[false]);
}

TEST_F(ServiceTest, StartHeldTwoSecondsResetsTheAudits) {
    struct Case {
        uint32_t heldMs;
        bool repeats;  // the key's auto-repeat while held
        bool reset;
    };
    for (const Case& c : std::vector<Case>{{1990, false, false}, {2000, false, true}, {2000, true, true}, {5000, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.heldMs << " ms" << (c.repeats ? " with repeats" : ""));
        TearDown();
        SetUp();
        program->audits.Machine("lumdrv") = {4, 3, 2, 60'000, 120'000, 1};
        Press(kF2);
        EXPECT_TRUE(Lists("Coins: 4"));
        form->Form_KeyDown(kStart, 0);
        for (uint32_t held = 0; held < c.heldMs; held += 100) {
            RunFor(std::min<uint32_t>(100, c.heldMs - held));
            if (c.repeats) form->Form_KeyDown(kStart, 0);
        }
        form->Form_KeyUp(kStart, 0);
        RunFor(3000);
        EXPECT_EQ(program->audits.Machine("lumdrv").coins, c.reset ? 0u : 4u);
        EXPECT_EQ(Lists("Coins: 0"), c.reset);
        EXPECT_TRUE(state->attractMode) << "start on the service screen starts nothing";
        EXPECT_TRUE(form->serviceOpen);
    }
}

TEST_F(ServiceTest, ListsTheAuditsAndTheOperatorSettings) {
    program->operatorSettings.coinsPerRide = 2;
    program->operatorSettings.quietHours = {22 * 60, 8 * 60};
    program->audits.Machine("lumdrv") = {5, 2, 1, 42'000, 3'723'000, 0};
    Press(kF2);
    for (const char* line : {"Service: lumdrv", "Coins: 5", "Rides: 2", "Rides finished: 1",
                             "Ride time: 0:00:42", "Attract time: 1:02:03", "Free play: no",
                             "Coins per ride: 2", "Attract volume: 100%", "Quiet hours: 22:00-08:00",
                             "F2: back to the game"})
        EXPECT_TRUE(Lists(line)) << line;
    EXPECT_NE(form->serviceTexture, nullptr);
    Press(kF2);
    EXPECT_EQ(form->serviceTexture, nullptr);
}

TEST_F(ServiceTest, TheServiceKeyGivesWayToNoneAndToABindingAndExitStillQuits) {
    program->operatorSettings.serviceKey = 0;
    Press(kF2);
    EXPECT_FALSE(form->serviceOpen);
    program->operatorSettings.serviceKey = kF2;
    program->settings.keyCoinUp = kF2;
    Press(kF2);
    EXPECT_FALSE(form->serviceOpen);
    EXPECT_EQ(state->credits, 1);
    program->settings.keyCoinUp = kCoin;
    Press(kF2);
    EXPECT_TRUE(form->serviceOpen);
    Press(kExit);
    EXPECT_EQ(exitStatus, 0);
}
