#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../support/GameFixture.h"
#include "platform/files/Files.h"

using namespace testing_support;

namespace {

// put_Volume's hundredths of a decibel for a playback level in half decibels.
constexpr int32_t kFullMusic = -25 * 50;
constexpr int32_t kSilence = -10000;

}  // namespace

class OperatorTest : public GameFixture {
protected:
    config::OperatorSettings& Operator() { return program->operatorSettings; }
    int CoinSounds() const {
        const std::string coinPath = files::ProgramFolder() + "\\sound fx\\coin.wav";
        return static_cast<int>(std::count_if(graphs.made.begin(), graphs.made.end(), [&](const auto& graph) {
            return graph->renderedPath == coinPath && graph->runs == 1;
        }));
    }
    int minute = 12 * 60;
    void SetUp() override {
        GameFixture::SetUp();
        form->localMinuteOfDay = [this] { return minute; };
    }
    // A machine just switched on, for a case of a table.
    void Restart() {
        TearDown();
        SetUp();
        graphs.made.clear();
    }
};

TEST_F(OperatorTest, TheCardComesOnlyWithTheLastCoinOfARideEachCoinSounding) {
    for (int coinsPerRide : {1, 3}) {
        SCOPED_TRACE(coinsPerRide);
        Restart();
        Operator().coinsPerRide = coinsPerRide;
        for (int coin = 1; coin < coinsPerRide; ++coin) Press(kCoin);
        EXPECT_EQ(state->credits, 0);
        EXPECT_EQ(CoinSounds(), coinsPerRide - 1);
        EXPECT_NE(state->viewName, "icard");
        EXPECT_FALSE(form->timBacktoAttract.Enabled());
        Press(kStart);
        EXPECT_TRUE(state->attractMode) << "a start without a whole ride's coins";
        Press(kCoin);
        EXPECT_EQ(state->credits, 1);
        EXPECT_EQ(CoinSounds(), coinsPerRide);
        EXPECT_EQ(state->viewName, "icard");
        // The next ride's coins count from nothing, during the ride as well, and without the card then.
        RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
        Press(kStart);
        RunUntil([&] { return state->driving; }, 5000);
        for (int coin = 1; coin < coinsPerRide; ++coin) Press(kCoin);
        EXPECT_EQ(state->credits, 0);
        Press(kCoin);
        EXPECT_EQ(state->credits, 1);
        EXPECT_EQ(state->viewName, "p1down");
    }
}

TEST_F(OperatorTest, FreePlayStartGivesTheCreditAndTheNextStartRides) {
    struct Case {
        bool freePlay;
        int coinsPerRide;
        int16_t creditsAfterFirstStart;
        int coinSounds;
        bool ridesOnSecondStart;
    };
    for (const Case& c : std::vector<Case>{
             {false, 1, 0, 0, false},
             {true, 1, 1, 1, true},
             {true, 3, 1, 1, true},  // free play gives a whole ride, whatever a ride costs
         }) {
        SCOPED_TRACE(::testing::Message() << "free play " << c.freePlay << ", coins per ride " << c.coinsPerRide);
        Restart();
        Operator().freePlay = c.freePlay;
        Operator().coinsPerRide = c.coinsPerRide;
        Press(kStart);
        EXPECT_EQ(state->credits, c.creditsAfterFirstStart);
        EXPECT_EQ(CoinSounds(), c.coinSounds);
        EXPECT_EQ(state->viewName == "icard", c.freePlay);
        RunFor(2000);
        Press(kStart);
        EXPECT_EQ(!state->attractMode, c.ridesOnSecondStart);
        EXPECT_EQ(state->credits, 0);
        // A start during the ride gives nothing, in free play too.
        if (c.ridesOnSecondStart) {
            RunUntil([&] { return state->driving; }, 5000);
            Press(kStart);
            EXPECT_EQ(state->credits, 0);
            EXPECT_EQ(CoinSounds(), c.coinSounds);
        }
    }
}

TEST_F(OperatorTest, FreePlayStartSpendsACoinsCreditFirst) {
    Operator().freePlay = true;
    Press(kCoin);
    Press(kCoin);
    RunFor(2000);
    Press(kStart);
    EXPECT_FALSE(state->attractMode);
    EXPECT_EQ(state->credits, 1);
}

TEST_F(OperatorTest, AttractModeMusicAtTheOperatorsShareOfItsVolumeAndTheRideAtFull) {
    struct Case {
        int percent;
        int32_t attractVolume;
    };
    for (const Case& c : std::vector<Case>{{100, kFullMusic}, {50, -37 * 50}, {1, -105 * 50}, {0, kSilence}}) {
        SCOPED_TRACE(c.percent);
        Restart();
        Operator().attractVolume = c.percent;
        RunFor(450);
        EXPECT_EQ(music->volume, c.attractVolume);
        PlayUntilRide();
        EXPECT_EQ(music->volume, kFullMusic);
        RunUntil([&] { return state->attractMode; }, 30000);
        EXPECT_EQ(music->volume, c.attractVolume);
    }
}

TEST_F(OperatorTest, QuietHoursAcrossMidnightSilenceAttractModeButNotTheRide) {
    Operator().quietHours = {22 * 60, 8 * 60};
    struct Step {
        int minute;
        int32_t attractVolume;
    };
    for (const Step& step : std::vector<Step>{{21 * 60 + 59, kFullMusic},
                                              {22 * 60, kSilence},
                                              {0, kSilence},
                                              {8 * 60 - 1, kSilence},
                                              {8 * 60, kFullMusic},
                                              {22 * 60, kSilence}}) {
        minute = step.minute;
        RunFor(450);
        EXPECT_EQ(music->volume, step.attractVolume) << "at minute " << step.minute;
    }
    // At night the ride still has its music and its bell, and the coin its sound.
    PlayUntilRide();
    EXPECT_EQ(CoinSounds(), 1);
    EXPECT_EQ(music->volume, kFullMusic);
    RunUntil([&] { return !state->driving; }, 6000);
    EXPECT_EQ(bell->runs, 1);
    RunUntil([&] { return state->attractMode; }, 30000);
    EXPECT_EQ(music->volume, kSilence);
}
