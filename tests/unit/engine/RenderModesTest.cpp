#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "platform/gfx/Matrix.h"
#include "support/RecordingDevice.h"

namespace enginetest {
namespace {

using gfx::RecordedCall;

class RenderModesTest : public EngineTest {
protected:
    RenderModesTest() {
        auto recording = std::make_unique<gfx::RecordingDevice>();
        device_ = recording.get();
        dx_.d3dDevice = std::move(recording);
    }
    gfx::RecordingDevice* device_;
};

bool IsIdentity(const gfx::Matrix& m) {
    const gfx::Matrix identity = gfx::MatrixIdentity();
    return std::memcmp(&m, &identity, sizeof m) == 0;
}

TEST_F(RenderModesTest, OverlayModeDrawsInScreenPixels) {
    form_.SetWorld(0);
    EXPECT_EQ(device_->Descriptions(),
              (std::vector<std::string>{"SetTransform(3)", "SetTransform(256)", "SetTransform(2)",
                                        "SetRenderState(7,0)", "SetRenderState(137,0)", "SetVertexShader(452)"}));
    const gfx::Matrix& ortho = device_->calls[0].matrix;
    // 800 x 600 pixels, depth 0..1.
    const gfx::Vector3 corner = gfx::TransformCoord({400, 300, 1}, ortho);
    EXPECT_FLOAT_EQ(corner.x, 1);
    EXPECT_FLOAT_EQ(corner.y, 1);
    EXPECT_FLOAT_EQ(corner.z, 1);
    EXPECT_TRUE(IsIdentity(device_->calls[1].matrix));
    EXPECT_TRUE(IsIdentity(device_->calls[2].matrix));
}

TEST_F(RenderModesTest, SceneModeLooksThroughTheCurrentCamera) {
    program_.cameras.currentCamera = {10, 20, -30, 10, 20, 10};
    form_.SetWorld(1);
    EXPECT_EQ(device_->Descriptions(),
              (std::vector<std::string>{"SetRenderState(139,9868950)", "SetRenderState(7,1)", "SetRenderState(137,1)",
                                        "SetTransform(256)", "SetTransform(2)", "SetTransform(3)"}));
    EXPECT_TRUE(IsIdentity(device_->calls[3].matrix));
    // The camera 40 units behind its target, looking along +z.
    const gfx::Vector3 target = gfx::TransformCoord({10, 20, 10}, device_->calls[4].matrix);
    EXPECT_NEAR(target.x, 0, 1e-5);
    EXPECT_NEAR(target.y, 0, 1e-5);
    EXPECT_NEAR(target.z, 40, 1e-4);
    const gfx::Matrix view = engine::LookAt(program_.cameras.currentCamera);
    EXPECT_EQ(std::memcmp(&device_->calls[4].matrix, &view, sizeof(gfx::Matrix)), 0);
    const gfx::Matrix& projection = device_->calls[5].matrix;
    EXPECT_NEAR(projection.m[0][0], 2.4142136f / 0.75f, 1e-5);
    const gfx::Matrix perspective = engine::ScenePerspective();
    EXPECT_EQ(std::memcmp(&projection, &perspective, sizeof projection), 0);
}

TEST_F(RenderModesTest, OtherWorldSelectionsChangeNothing) {
    for (int16_t world : {int16_t{7}, int16_t{2}, int16_t{-1}}) form_.SetWorld(world);
    EXPECT_TRUE(device_->calls.empty());
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(RenderModesTest, BlendPresets) {
    // Stage 0 alpha from the texture (skipped by 3 and 9).
    const std::vector<std::string> alphaFromTexture = {
        "SetTextureStageState(0,4,2)", "SetTextureStageState(0,5,2)", "SetTextureStageState(0,6,0)"};
    // Stage 1 emptied and the screen vertex format (skipped by 9 and 10).
    const std::vector<std::string> stageOneOff = {"SetTexture(1,0)", "SetVertexShader(452)",
                                                  "SetTextureStageState(1,4,1)"};
    const std::vector<std::string> off = {"SetRenderState(27,0)", "SetRenderState(19,2)", "SetRenderState(20,1)"};
    const std::vector<std::string> alphaBlend = {"SetRenderState(27,1)", "SetRenderState(19,5)",
                                                 "SetRenderState(20,6)"};
    const std::vector<std::string> colourBlend = {"SetRenderState(27,1)", "SetRenderState(19,3)",
                                                  "SetRenderState(20,4)"};
    const std::vector<std::string> modulateAlpha = {"SetTextureStageState(0,4,4)"};

    const std::vector<std::pair<int16_t, std::vector<std::string>>> cases = {
        {0, Join({alphaFromTexture, stageOneOff, off})},
        {1, Join({alphaFromTexture, stageOneOff, alphaBlend})},
        {2, Join({alphaFromTexture, stageOneOff, colourBlend})},
        {3, Join({stageOneOff, alphaBlend, {"SetTextureStageState(0,4,2)", "SetTextureStageState(0,5,0)"}})},
        {4, Join({alphaFromTexture, stageOneOff, alphaBlend})},
        {5, Join({alphaFromTexture, stageOneOff, alphaBlend, modulateAlpha})},
        {6, Join({alphaFromTexture, stageOneOff, colourBlend, modulateAlpha})},
        {7, Join({alphaFromTexture, stageOneOff, alphaBlend, modulateAlpha})},
        {8, Join({alphaFromTexture, stageOneOff, alphaBlend, {"SetTextureStageState(0,6,4)"}})},
        {9, {"SetRenderState(19,5)", "SetRenderState(20,6)", "SetVertexShader(964)", "SetTextureStageState(1,1,2)",
             "SetTextureStageState(1,2,1)", "SetTextureStageState(1,4,4)", "SetTextureStageState(1,5,1)",
             "SetTextureStageState(1,6,2)"}},
        {10, Join({alphaFromTexture,
                   {"SetTextureStageState(0,1,4)", "SetTextureStageState(0,2,2)", "SetTextureStageState(0,3,0)",
                    "SetTextureStageState(0,4,4)", "SetTextureStageState(0,5,2)", "SetTextureStageState(0,6,0)",
                    "SetTextureStageState(1,1,4)", "SetTextureStageState(1,2,2)", "SetTextureStageState(1,3,1)",
                    "SetTextureStageState(1,4,7)", "SetTextureStageState(1,5,2)", "SetTextureStageState(1,6,1)",
                    "SetTextureStageState(2,4,1)", "SetTextureStageState(2,1,1)"}})},
        {-1, Join({alphaFromTexture, stageOneOff})},
        {11, alphaFromTexture},
    };
    for (const auto& [selection, expected] : cases) {
        device_->calls.clear();
        form_.SetAlpha(selection);
        EXPECT_EQ(device_->Descriptions(), expected) << "selection " << selection;
    }
}

}  // namespace
}  // namespace enginetest
