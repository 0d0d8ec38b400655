#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "../support/GameFixture.h"

using namespace testing_support;

class RouletteTest : public GameFixture {};

TEST_F(RouletteTest, FramesCoverZeroToTwentyWithTheEndsHalfAsLikely) {
    constexpr int kDraws = 400000;
    std::array<int, 21> counts{};
    for (int i = 0; i < kDraws; ++i) {
        form->updateScoreBoard();
        ASSERT_GE(state->backglassFrame, 0);
        ASSERT_LE(state->backglassFrame, 20);
        ++counts[state->backglassFrame];
    }
    // Expected 1/20 for frames 1 to 19 and 1/40 for 0 and 20; allow five standard deviations.
    for (int frame = 0; frame <= 20; ++frame) {
        const double p = (frame == 0 || frame == 20) ? 1.0 / 40 : 1.0 / 20;
        const double expected = kDraws * p;
        const double sigma = std::sqrt(kDraws * p * (1 - p));
        EXPECT_NEAR(counts[frame], expected, 5 * sigma) << "frame " << frame;
    }
}

TEST_F(RouletteTest, EveryRunDrawsTheSameFrames) {
    std::vector<int16_t> first;
    for (int i = 0; i < 50; ++i) {
        form->updateScoreBoard();
        first.push_back(state->backglassFrame);
    }
    MainModule::Program otherProgram(timers);
    frmMain& other = otherProgram.mainWindow;
    std::vector<int16_t> second;
    for (int i = 0; i < 50; ++i) {
        other.updateScoreBoard();
        second.push_back(other.game.backglassFrame);
    }
    EXPECT_EQ(first, second);
    // The sequence is not stuck on one frame.
    EXPECT_GT(std::set<int16_t>(first.begin(), first.end()).size(), 10u);
}

TEST_F(RouletteTest, EachFrameRewindsTheBell) {
    bell->position = 0.7;
    form->updateScoreBoard();
    form->updateScoreBoard();
    EXPECT_EQ(bell->positionsSet, (std::vector<double>{0, 0}));
    EXPECT_EQ(bell->runs, 0);  // rewinding plays nothing that has not been started
    // Without a bell the frame is still drawn.
    program->channels.bellChannel = {};
    const int16_t before = state->backglassFrame;
    bool changed = false;
    for (int i = 0; i < 20 && !changed; ++i) {
        form->updateScoreBoard();
        changed = state->backglassFrame != before;
    }
    EXPECT_TRUE(changed);
}

TEST_F(RouletteTest, SignTurnsByTheFrameRate) {
    struct Case {
        float angle;
        int16_t fps;
        float after;
    };
    for (const Case& c : {Case{100, 50, 99.9f}, Case{100, 0, 99}, Case{100, 60, 100 - 25.0f / 300},
                          Case{0, 60, 360}, Case{0, 0, 360}, Case{-0.5f, 50, 360}, Case{0.05f, 60, -0.0333333f},
                          Case{1, 1, -4}}) {
        SCOPED_TRACE(testing::Message() << c.angle << " at " << c.fps << " fps");
        state->signAngle = c.angle;
        form->framesPerSecond = c.fps;
        form->UpdateSign();
        EXPECT_NEAR(state->signAngle, c.after, 1e-5);
    }
    // Just below zero, the next frame starts a new turn.
    state->signAngle = 0.05f;
    form->framesPerSecond = 60;
    form->UpdateSign();
    form->UpdateSign();
    EXPECT_EQ(state->signAngle, 360);
}

TEST_F(RouletteTest, SignMakesOneTurnIn72SecondsAtSixtyFrames) {
    state->signAngle = 360;
    form->framesPerSecond = 60;
    int frames = 0;
    while (state->signAngle > 0 && frames < 10000) {
        form->UpdateSign();
        ++frames;
    }
    // 60 x 72 frames, give or take the rounding of 32-bit steps.
    EXPECT_NEAR(frames, 60 * 72, 2);
}
