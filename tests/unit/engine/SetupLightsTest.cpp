#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "EngineTestFixture.h"
#include "support/RecordingDevice.h"

namespace enginetest {
namespace {

using gfx::LightType;
using gfx::RecordedCall;

struct ExpectedLight {
    LightType type;
    gfx::Vector3 position;
    gfx::Vector3 direction;
    gfx::ColorValue diffuse;
    float range, attenuation1, theta, phi;
};

TEST_F(EngineTest, SetupLightsSetsTheMaterialAndFiveLights) {
    auto recording = std::make_unique<gfx::RecordingDevice>();
    gfx::RecordingDevice& device = *recording;
    dx_.d3dDevice = std::move(recording);

    EXPECT_TRUE(form_.SetupLights());

    ASSERT_EQ(device.calls.size(), 6u);
    ASSERT_EQ(device.calls[0].op, RecordedCall::Op::SetMaterial);
    const gfx::Material& m = device.calls[0].material;
    EXPECT_EQ(m.Diffuse.r + m.Diffuse.g + m.Diffuse.b + m.Diffuse.a, 4.0f);
    EXPECT_EQ(m.Ambient.r + m.Ambient.g + m.Ambient.b + m.Ambient.a, 4.0f);
    EXPECT_EQ(m.Specular.r + m.Specular.g + m.Specular.b + m.Specular.a, 0.0f);
    EXPECT_EQ(m.Emissive.r + m.Emissive.g + m.Emissive.b + m.Emissive.a, 0.0f);
    EXPECT_EQ(m.Power, 0.0f);

    const ExpectedLight expected[5] = {
        {LightType::Directional, {0, 0, 0}, {0, -1, 0}, {1, 1, 1, 0}, 0, 0, 0, 0},
        {LightType::Point, {5, 0, -15}, {0, 0, 0}, {1, 1, 1, 0}, 50, 0.05f, 0, 0},
        {LightType::Spot, {0, 35, 1}, {0, 0, 0}, {1, 1, 1, 1}, 500, 0.05f, 0.2617994f, 17.453293f},
        {LightType::Point, {0, 35, 0}, {0, 0, 0}, {1, 1, 1, 1}, 100, 0.05f, 0, 0},
        {LightType::Point, {5, 0, 75}, {0, 0, 0}, {1, 1, 1, 0}, 100, 0.005f, 0, 0},
    };
    for (uint32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const RecordedCall& call = device.calls[i + 1];
        ASSERT_EQ(call.Describe(), "SetLight(" + std::to_string(i) + ")");
        const gfx::Light& l = call.light;
        const ExpectedLight& e = expected[i];
        EXPECT_EQ(l.Type, e.type);
        EXPECT_EQ(l.Position.x, e.position.x);
        EXPECT_EQ(l.Position.y, e.position.y);
        EXPECT_EQ(l.Position.z, e.position.z);
        EXPECT_EQ(l.Direction.x, e.direction.x);
        EXPECT_EQ(l.Direction.y, e.direction.y);
        EXPECT_EQ(l.Direction.z, e.direction.z);
        EXPECT_EQ(l.Diffuse.r, e.diffuse.r);
        EXPECT_EQ(l.Diffuse.g, e.diffuse.g);
        EXPECT_EQ(l.Diffuse.b, e.diffuse.b);
        EXPECT_EQ(l.Diffuse.a, e.diffuse.a);
        EXPECT_EQ(l.Range, e.range);
        EXPECT_FLOAT_EQ(l.Attenuation1, e.attenuation1);
        EXPECT_FLOAT_EQ(l.Theta, e.theta);
        EXPECT_FLOAT_EQ(l.Phi, e.phi);
        // Fields the table does not name stay zero.
        EXPECT_EQ(l.Specular.r + l.Specular.g + l.Specular.b + l.Specular.a, 0.0f);
        EXPECT_EQ(l.Ambient.r + l.Ambient.g + l.Ambient.b + l.Ambient.a, 0.0f);
        EXPECT_EQ(l.Falloff, 0.0f);
        EXPECT_EQ(l.Attenuation0, 0.0f);
        EXPECT_EQ(l.Attenuation2, 0.0f);
        // The window keeps the same records.
        EXPECT_EQ(std::memcmp(&form_.sceneLights[i], &l, sizeof l), 0);
    }
}

}  // namespace
}  // namespace enginetest
