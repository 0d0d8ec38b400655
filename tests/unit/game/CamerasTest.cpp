#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../support/GameFixture.h"
#include "engine/DirectXObjects.h"
#include "engine/View.h"
#include "platform/gfx/Matrix.h"

using namespace testing_support;
using engine::Camera;

namespace {

gfx::Matrix ExpectedView(const Camera& c) {
    return gfx::MatrixLookAtLH({c.eyeX, c.eyeY, c.eyeZ}, {c.targetX, c.targetY, c.targetZ}, {0, 1, 0});
}

void ExpectSameMatrix(const gfx::Matrix& actual, const gfx::Matrix& expected) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(actual.m[r][c], expected.m[r][c]) << r << "," << c;
}

}  // namespace

class CamerasTest : public GameFixture {
protected:
    // Runs pan steps until the pan timer stops itself; returns how many it took (at most `limit`).
    int PanTicks(int limit = 1000) {
        int ticks = 0;
        while (form->timpan.Enabled() && ticks < limit) {
            form->PanStep();
            ++ticks;
        }
        return ticks;
    }
    void StartPan(const Camera& from, const std::string& to) {
        form->SetCamera(from);
        form->PanTo(to);
    }
};

TEST_F(CamerasTest, PresetsHoldTheFiveViews) {
    EXPECT_EQ(form->CameraPreset("attractmode"), (Camera{8, 18, 93, 0, 5, 0}));
    EXPECT_EQ(form->CameraPreset("icard"), (Camera{5, -4, 5, 5, -59, -27}));
    EXPECT_EQ(form->CameraPreset("p1down"), (Camera{0, 9, 40, 0, 0, -50}));
    EXPECT_EQ(form->CameraPreset("p1up"), (Camera{0, 20, 29, 0, 0, -28}));
    EXPECT_EQ(form->CameraPreset("p1top"), (Camera{0, 13.5f, 18, 0, 13.5f, 0}));
    // The empty view name of a fresh start behaves like the attract view.
    EXPECT_EQ(form->CameraPreset(""), form->CameraPreset("attractmode"));
}

TEST_F(CamerasTest, SetCameraPlacesTheCameraAndSetsTheViewTransform) {
    device->calls.clear();
    const Camera& card = form->CameraPreset("icard");
    form->SetCamera(card);
    EXPECT_EQ(program->cameras.currentCamera, card);
    const auto transforms = device->CallsOf(gfx::RecordedCall::Op::SetTransform);
    ASSERT_EQ(transforms.size(), 1u);
    EXPECT_EQ(transforms[0]->args, std::vector<uint32_t>{gfx::TS_VIEW});
    ExpectSameMatrix(transforms[0]->matrix, ExpectedView(card));
}

TEST_F(CamerasTest, PanLastsTwiceTheLargestDistanceInTicks) {
    struct Case {
        const char* from;
        const char* to;
        int ticks;
    };
    for (const Case& c : {Case{"attractmode", "p1down", 106}, Case{"p1down", "p1top", 100},
                          Case{"attractmode", "icard", 176}, Case{"p1top", "p1up", 56},
                          Case{"p1down", "p1down", 1}}) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        StartPan(form->CameraPreset(c.from), c.to);
        device->calls.clear();
        EXPECT_EQ(PanTicks(), c.ticks);
        EXPECT_FALSE(form->timpan.Enabled());
        EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset(c.to));
        // Every step sets the view, the last one included.
        const auto transforms = device->CallsOf(gfx::RecordedCall::Op::SetTransform);
        ASSERT_EQ(transforms.size(), static_cast<size_t>(c.ticks));
        ExpectSameMatrix(transforms.back()->matrix, ExpectedView(form->CameraPreset(c.to)));
    }
}

TEST_F(CamerasTest, EachCoordinateMovesHalfAUnitPerTickOnItsOwn) {
    StartPan(form->CameraPreset("attractmode"), "p1down");
    form->PanStep();
    EXPECT_EQ(program->cameras.currentCamera, (Camera{7.5f, 17.5f, 92.5f, 0, 4.5f, -0.5f}));
    for (int i = 0; i < 15; ++i) form->PanStep();
    // Eye x has arrived after 16 ticks and stays while the others go on.
    EXPECT_EQ(program->cameras.currentCamera.eyeX, 0);
    EXPECT_EQ(program->cameras.currentCamera.eyeY, 10);
    form->PanStep();
    EXPECT_EQ(program->cameras.currentCamera.eyeX, 0);
    EXPECT_TRUE(form->timpan.Enabled());
}

TEST_F(CamerasTest, RetargetingAMovingPanContinuesFromWhereTheCameraIs) {
    StartPan(form->CameraPreset("attractmode"), "icard");
    for (int i = 0; i < 30; ++i) form->PanStep();
    const Camera midway = program->cameras.currentCamera;
    form->PanTo("p1down");
    form->PanStep();
    // One step from where it was, toward the new target: no jump.
    const Camera& target = form->CameraPreset("p1down");
    auto step = [](float from, float to) { return from < to ? from + 0.5f : from > to ? from - 0.5f : from; };
    EXPECT_EQ(program->cameras.currentCamera, (Camera{step(midway.eyeX, target.eyeX), step(midway.eyeY, target.eyeY),
                                           step(midway.eyeZ, target.eyeZ), step(midway.targetX, target.targetX),
                                           step(midway.targetY, target.targetY),
                                           step(midway.targetZ, target.targetZ)}));
    PanTicks();
    EXPECT_EQ(program->cameras.currentCamera, target);
}

TEST_F(CamerasTest, CoordinateBeyondAHundredUnitsJumpsOneExactlyAHundredGlides) {
    struct Case {
        float start;
        float afterFirstTick;
        int ticks;
    };
    // The target's eye x is 0.
    for (const Case& c : {Case{100.5f, 0, 1}, Case{-150, 0, 1}, Case{100, 99.5f, 200}, Case{-100, -99.5f, 200}}) {
        SCOPED_TRACE(c.start);
        Camera from = form->CameraPreset("p1down");
        from.eyeX = c.start;
        StartPan(from, "p1down");
        form->PanStep();
        EXPECT_EQ(program->cameras.currentCamera.eyeX, c.afterFirstTick);
        EXPECT_EQ(1 + PanTicks(), c.ticks);
    }
}

TEST_F(CamerasTest, PanTimerTicksDriveTheGlide) {
    form->PanTo("p1down");
    const uint32_t start = Now();
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    // The platform's timers tick no faster than every 10 ms.
    EXPECT_EQ(Now() - start, 1060u);
    EXPECT_EQ(program->cameras.currentCamera, form->CameraPreset("p1down"));
}
