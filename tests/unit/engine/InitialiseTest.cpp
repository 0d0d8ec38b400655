#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "../support/RecordingDirectX.h"
#include "EngineTestFixture.h"
#include "platform/gfx/Matrix.h"
#include "platform/errors/PlatformError.h"

namespace enginetest {
namespace {

using gfx::RecordedCall;

class InitialiseTest : public EngineTest {
protected:
    InitialiseTest() { dx_.createRoot = factory_.Maker(); }
    gfx::RecordingDevice& Device() { return *factory_.direct3d->lastDevice; }
    testsupport::RecordingDirectXFactory factory_;
};

TEST_F(InitialiseTest, CreatesTheDeviceAndSetsTheStartStates) {
    const bool ready = form_.Initialise();

    ASSERT_NE(factory_.direct3d, nullptr);
    ASSERT_NE(factory_.direct3d->lastDevice, nullptr);
    ASSERT_TRUE(dx_.d3dxHelper);
    const gfx::PresentParameters& p = factory_.direct3d->createdWith;
    EXPECT_EQ(p.BackBufferWidth, 800u);
    EXPECT_EQ(p.BackBufferHeight, 600u);
    EXPECT_EQ(p.BackBufferFormat, gfx::FMT_X8R8G8B8);
    EXPECT_EQ(p.BackBufferCount, 1u);
    EXPECT_EQ(p.MultiSampleType, 0u);
    EXPECT_EQ(p.SwapEffect, gfx::SWAPEFFECT_COPY);
    EXPECT_TRUE(p.Windowed);
    EXPECT_TRUE(p.EnableAutoDepthStencil);
    EXPECT_EQ(p.AutoDepthStencilFormat, gfx::FMT_D32);
    EXPECT_EQ(p.Flags, 0u);
    EXPECT_EQ(p.FullScreen_RefreshRateInHz, 0u);
    EXPECT_EQ(p.FullScreen_PresentationInterval, 0u);
    EXPECT_EQ(factory_.direct3d->createdBehaviorFlags, gfx::CREATE_HARDWARE_VERTEXPROCESSING);

    const std::vector<std::string> start = {
        "SetRenderState(137,1)",        "SetRenderState(29,1)",         "SetRenderState(7,1)",
        "SetRenderState(139,6579300)",  "SetTextureStageState(0,16,2)", "SetTextureStageState(0,17,2)",
        "SetTransform(256)",            "SetTransform(2)",              "SetTransform(3)",
    };
    const std::vector<std::string> calls = Device().Descriptions();
    ASSERT_GE(calls.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + start.size()), start);

    // The scene loads next; lights (and sounds) follow only when it loaded.
    EXPECT_EQ(ready, !Device().CallsOf(RecordedCall::Op::SetLight).empty());
}

TEST_F(InitialiseTest, SetsTheStartCameraAndProjection) {
    form_.Initialise();
    auto transforms = Device().CallsOf(RecordedCall::Op::SetTransform);
    ASSERT_GE(transforms.size(), 3u);
    const gfx::Matrix& world = transforms[0]->matrix;
    const gfx::Matrix& view = transforms[1]->matrix;
    const gfx::Matrix& projection = transforms[2]->matrix;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(world.m[i][j], i == j ? 1.0f : 0.0f);
    // The eye (0, 50, 90) becomes the origin and the target lies straight ahead, sqrt(10600) away.
    const gfx::Vector3 eye = gfx::TransformCoord({0, 50, 90}, view);
    const gfx::Vector3 target = gfx::TransformCoord({0, 0, 0}, view);
    EXPECT_NEAR(eye.x, 0, 1e-4);
    EXPECT_NEAR(eye.z, 0, 1e-4);
    EXPECT_NEAR(target.x, 0, 1e-4);
    EXPECT_NEAR(target.y, 0, 1e-4);
    EXPECT_NEAR(target.z, std::sqrt(10600.0f), 1e-3);
    // 45 degrees vertically with width over height 0.75: x scale = y scale / 0.75.
    EXPECT_NEAR(projection.m[1][1], 2.4142136f, 1e-5);
    EXPECT_NEAR(projection.m[0][0], 2.4142136f / 0.75f, 1e-5);
    EXPECT_NEAR(projection.m[2][2], 500.0f / 499, 1e-5);
    EXPECT_NEAR(projection.m[3][2], -500.0f / 499, 1e-5);
    EXPECT_EQ(projection.m[2][3], 1.0f);
    // The same projection as the scene mode's.
    const gfx::Matrix perspective = engine::ScenePerspective();
    EXPECT_EQ(std::memcmp(&projection, &perspective, sizeof projection), 0);
}

struct DepthCase {
    std::set<uint32_t> accepted;
    uint32_t chosen;
    std::vector<uint32_t> asked;
};

TEST_F(InitialiseTest, TakesTheFirstDepthFormatTheAdapterAccepts) {
    const std::vector<DepthCase> cases = {
        {{gfx::FMT_D32, gfx::FMT_D24S8, gfx::FMT_D16}, gfx::FMT_D32, {gfx::FMT_D32}},
        {{gfx::FMT_D24S8, gfx::FMT_D16}, gfx::FMT_D24S8, {gfx::FMT_D32, gfx::FMT_D24S8}},
        {{gfx::FMT_D16}, gfx::FMT_D16, {gfx::FMT_D32, gfx::FMT_D24S8, gfx::FMT_D16}},
    };
    for (const DepthCase& c : cases) {
        factory_.acceptedDepthFormats = c.accepted;
        form_.Initialise();
        EXPECT_EQ(factory_.direct3d->createdWith.AutoDepthStencilFormat, c.chosen);
        EXPECT_EQ(factory_.direct3d->checkedFormats, c.asked);
    }
}

TEST_F(InitialiseTest, NoDepthFormatMakesDeviceCreationFail) {
    factory_.acceptedDepthFormats = {};
    EXPECT_THROW(form_.Initialise(), platform::PlatformError);
    EXPECT_EQ(factory_.direct3d->checkedFormats,
              (std::vector<uint32_t>{gfx::FMT_D32, gfx::FMT_D24S8, gfx::FMT_D16}));
    EXPECT_FALSE(dx_.d3dDevice);
}

TEST_F(InitialiseTest, RoundsTheConfiguredSizeHalfToEven) {
    const std::vector<std::pair<float, uint32_t>> cases = {
        {800.5f, 800}, {801.5f, 802}, {799.5f, 800}, {640.4f, 640}, {1023.6f, 1024}, {600, 600}};
    for (const auto& [configured, pixels] : cases) {
        program_.settings.screenWidth = configured;
        program_.settings.screenHeight = configured;
        form_.Initialise();
        EXPECT_EQ(factory_.direct3d->createdWith.BackBufferWidth, pixels) << configured;
        EXPECT_EQ(factory_.direct3d->createdWith.BackBufferHeight, pixels) << configured;
    }
}

TEST_F(InitialiseTest, AntiAliasingAsksForMultisampling) {
    program_.settings.antiAliasing = true;
    form_.Initialise();
    EXPECT_EQ(factory_.direct3d->createdWith.MultiSampleType, 4u);
    ASSERT_FALSE(Device().calls.empty());
    EXPECT_EQ(Device().calls.front().Describe(), "SetRenderState(161,1)");
}

TEST_F(InitialiseTest, WithoutADirectXRootItReportsAnError) {
    dx_.createRoot = []() -> std::unique_ptr<platform::DirectX8> { return nullptr; };
    EXPECT_THROW(form_.Initialise(), platform::PlatformError);
}

}  // namespace
}  // namespace enginetest
