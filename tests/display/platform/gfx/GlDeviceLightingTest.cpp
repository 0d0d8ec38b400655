// Lit drawing against the fixed-function formulas: a square facing the camera, lit so that its four
// corners get the same colour, so that every pixel shows the lighting of one vertex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GlTestDevice.h"
#include "platform/gfx/Matrix.h"

namespace gfx::testing {
namespace {

constexpr float kPi = 3.1415927f;
constexpr int kSize = 64;
constexpr float kQuadZ = 10;   // the square's distance from the camera
constexpr float kHalfSide = 10;  // it fills the 90-degree view exactly

struct Colour3 {
    float r, g, b;
};

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Minus(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 Unit(Vector3 v) {
    float l = std::sqrt(Dot(v, v));
    return {v.x / l, v.y / l, v.z / l};
}

// The fixed-function colour of the corner (10, 10, 10) (normal -z, camera at the origin), before and
// after the specular sum is added.
struct Lit {
    Colour3 diffuse, specular;
};

Lit ReferenceLighting(const Light& light, const Material& m, Color ambientState, bool specularOn) {
    const Vector3 vertex{kHalfSide, kHalfSide, kQuadZ}, normal{0, 0, -1};
    Vector3 toLight;
    float factor = 1;
    if (light.Type == LightType::Directional) {
        toLight = Unit({-light.Direction.x, -light.Direction.y, -light.Direction.z});
    } else {
        const Vector3 offset = Minus(light.Position, vertex);
        const float d = std::sqrt(Dot(offset, offset));
        if (d > light.Range) factor = 0;
        factor *= 1 / (light.Attenuation0 + light.Attenuation1 * d + light.Attenuation2 * d * d);
        toLight = Unit(offset);
        if (light.Type == LightType::Spot) {
            // A spot light without a direction (the game's light 2) has rho 0.
            const bool aimed = Dot(light.Direction, light.Direction) > 0;
            const float rho = aimed ? -Dot(Unit(light.Direction), toLight) : 0;
            const float inner = std::cos(light.Theta / 2), outer = std::cos(light.Phi / 2);
            if (rho <= outer) factor = 0;
            else if (rho <= inner) factor *= std::pow((rho - outer) / (inner - outer), light.Falloff);
        }
    }
    const float nDotL = std::max(0.0f, Dot(normal, toLight));
    const Vector3 toEye = Unit({-vertex.x, -vertex.y, -vertex.z});
    const Vector3 half = Unit({toEye.x + toLight.x, toEye.y + toLight.y, toEye.z + toLight.z});
    const float highlight = nDotL > 0 && specularOn ? std::pow(std::max(0.0f, Dot(normal, half)), m.Power) : 0;
    auto channel = [&](float emissive, float matAmbient, float matDiffuse, float matSpecular, float lightAmbient,
                       float lightDiffuse, float lightSpecular, int shift) {
        const float global = ((ambientState >> shift) & 0xFF) / 255.0f;
        const float colour = emissive + matAmbient * (global + lightAmbient * factor) +
                             matDiffuse * lightDiffuse * nDotL * factor;
        return std::pair{std::clamp(colour, 0.0f, 1.0f),
                         std::clamp(matSpecular * lightSpecular * highlight * factor, 0.0f, 1.0f)};
    };
    auto [r, sr] = channel(m.Emissive.r, m.Ambient.r, m.Diffuse.r, m.Specular.r, light.Ambient.r, light.Diffuse.r,
                           light.Specular.r, 16);
    auto [g, sg] = channel(m.Emissive.g, m.Ambient.g, m.Diffuse.g, m.Specular.g, light.Ambient.g, light.Diffuse.g,
                           light.Specular.g, 8);
    auto [b, sb] = channel(m.Emissive.b, m.Ambient.b, m.Diffuse.b, m.Specular.b, light.Ambient.b, light.Diffuse.b,
                           light.Specular.b, 0);
    return {{r, g, b}, {sr, sg, sb}};
}

Material TestMaterial() {
    Material m;
    m.Diffuse = {0.8f, 0.6f, 0.4f, 1};
    m.Ambient = {0.2f, 0.3f, 0.5f, 1};
    m.Emissive = {0.05f, 0.02f, 0.0f, 0};
    m.Specular = {0.5f, 0.4f, 0.3f, 0};
    m.Power = 4;
    return m;
}

struct LightCase {
    const char* name;
    Light light;
    bool specular;
};

Light MakeLight(LightType type, Vector3 position, Vector3 direction, float range, Vector3 attenuation, float theta = 0,
                float phi = 0, float falloff = 0) {
    Light l;
    l.Type = type;
    l.Diffuse = {1, 0.5f, 0.25f, 1};
    l.Specular = {1, 1, 1, 1};
    l.Ambient = {0.1f, 0.1f, 0.1f, 0};
    l.Position = position;
    l.Direction = direction;
    l.Range = range;
    l.Attenuation0 = attenuation.x;
    l.Attenuation1 = attenuation.y;
    l.Attenuation2 = attenuation.z;
    l.Theta = theta;
    l.Phi = phi;
    l.Falloff = falloff;
    return l;
}

class GlLighting : public ::testing::Test {
protected:
    GlLighting() : gl_(kSize, kSize) {}

    // Draws the square lit by the one light and returns the centre pixel.
    Rgba DrawLit(const Light& light, bool specular, Color ambient) {
        Device& d = gl_.device();
        d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0, 1, 0);
        d.SetRenderState(RS_LIGHTING, 1);
        d.SetRenderState(RS_SPECULARENABLE, specular);
        d.SetRenderState(RS_AMBIENT, ambient);
        d.SetMaterial(TestMaterial());
        d.SetLight(0, light);
        d.LightEnable(0, true);
        d.SetTransform(TS_WORLD, MatrixTranslation(0, 0, kQuadZ));
        d.SetTransform(TS_VIEW, MatrixIdentity());
        d.SetTransform(TS_PROJECTION, MatrixPerspectiveFovLH(kPi / 2, 1, 1, 100));
        auto mesh = d.CreateMesh(FacingSquare(kHalfSide));
        mesh->DrawSubset(0);
        Image image = gl_.device().ReadBackBuffer();
        // Every pixel has the corners' colour; check a corner region and the centre agree.
        const Rgba corner = GlTestDevice::PixelOf(image, 2, 2), centre = GlTestDevice::PixelOf(image, kSize / 2, kSize / 2);
        EXPECT_NEAR(corner.r, centre.r, 1);
        EXPECT_NEAR(corner.g, centre.g, 1);
        EXPECT_NEAR(corner.b, centre.b, 1);
        return centre;
    }

    GlTestDevice gl_;
};

void ExpectColour(Rgba actual, Colour3 expected) {
    EXPECT_NEAR(actual.r, ToByte(expected.r), 2);
    EXPECT_NEAR(actual.g, ToByte(expected.g), 2);
    EXPECT_NEAR(actual.b, ToByte(expected.b), 2);
}

TEST_F(GlLighting, EachLightTypeFollowsTheFormulas) {
    const Vector3 inFront{0, 0, kQuadZ - 5};  // on the axis, 5 before the square: every corner 15 away
    const LightCase cases[] = {
        {"directional", MakeLight(LightType::Directional, {}, {0, -0.6f, 0.8f}, 0, {}), false},
        {"point", MakeLight(LightType::Point, inFront, {}, 50, {0.5f, 0.05f, 0.001f}), false},
        {"point beyond range", MakeLight(LightType::Point, inFront, {}, 14.9f, {0.5f, 0.05f, 0.001f}), false},
        {"point only constant attenuation", MakeLight(LightType::Point, inFront, {}, 50, {2, 0, 0}), false},
        {"spot, inside the cone", MakeLight(LightType::Spot, inFront, {0, 0, 1}, 50, {1, 0, 0}, 2.6f, 3.0f, 1), false},
        {"spot, in the falloff", MakeLight(LightType::Spot, inFront, {0, 0, 1}, 50, {1, 0, 0}, 2.0f, 2.8f, 2), false},
        {"spot, outside the cone", MakeLight(LightType::Spot, inFront, {0, 0, 1}, 50, {1, 0, 0}, 1.0f, 2.4f, 1), false},
        {"spot without a direction, cone wider than a turn",
         MakeLight(LightType::Spot, inFront, {0, 0, 0}, 500, {0, 0.05f, 0}, kPi / 12, 1000 * kPi / 180), false},
        {"directional with specular", MakeLight(LightType::Directional, {}, {0, 0, 1}, 0, {}), true},
        {"point with specular", MakeLight(LightType::Point, inFront, {}, 50, {1, 0, 0}), true},
    };
    for (const LightCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Color ambient = 0x00281E14;
        const Lit expected = ReferenceLighting(c.light, TestMaterial(), ambient, c.specular);
        const Colour3 total{std::min(1.0f, expected.diffuse.r + expected.specular.r),
                            std::min(1.0f, expected.diffuse.g + expected.specular.g),
                            std::min(1.0f, expected.diffuse.b + expected.specular.b)};
        ExpectColour(DrawLit(c.light, c.specular, ambient), total);
    }
}

TEST_F(GlLighting, CasesDifferWhereTheyShould) {
    // Guards the reference itself: the range, the cone and the specular term each change the picture.
    const Vector3 inFront{0, 0, kQuadZ - 5};
    const Material m = TestMaterial();
    const Lit inRange = ReferenceLighting(MakeLight(LightType::Point, inFront, {}, 50, {1, 0, 0}), m, 0, false);
    const Lit beyond = ReferenceLighting(MakeLight(LightType::Point, inFront, {}, 14.9f, {1, 0, 0}), m, 0, false);
    EXPECT_GT(inRange.diffuse.r, beyond.diffuse.r + 0.1f);
    const Lit falloff =
        ReferenceLighting(MakeLight(LightType::Spot, inFront, {0, 0, 1}, 50, {1, 0, 0}, 2.0f, 2.8f, 2), m, 0, false);
    EXPECT_GT(inRange.diffuse.r, falloff.diffuse.r + 0.05f);
    EXPECT_GT(falloff.diffuse.r, beyond.diffuse.r + 0.02f);
    const Lit shiny = ReferenceLighting(MakeLight(LightType::Directional, {}, {0, 0, 1}, 0, {}), m, 0, true);
    EXPECT_GT(shiny.specular.r, 0.2f);
}

TEST_F(GlLighting, SpecularIsAddedOnlyWhenEnabled) {
    const Light light = MakeLight(LightType::Directional, {}, {0, 0, 1}, 0, {});
    const Rgba off = DrawLit(light, false, 0);
    const Rgba on = DrawLit(light, true, 0);
    const Lit expected = ReferenceLighting(light, TestMaterial(), 0, true);
    ExpectColour(off, expected.diffuse);
    EXPECT_NEAR(on.b - off.b, ToByte(expected.specular.b), 3);
    EXPECT_GT(on.b, off.b + 40);
}

TEST_F(GlLighting, AmbientAloneLightsTheMaterialsAmbientColour) {
    Device& d = gl_.device();
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0, 1, 0);
    d.SetRenderState(RS_AMBIENT, 0x00646464);
    d.SetMaterial(TestMaterial());
    d.SetTransform(TS_WORLD, MatrixTranslation(0, 0, kQuadZ));
    d.SetTransform(TS_PROJECTION, MatrixPerspectiveFovLH(kPi / 2, 1, 1, 100));
    auto mesh = d.CreateMesh(FacingSquare(kHalfSide));
    mesh->DrawSubset(0);
    const float grey = 100 / 255.0f;
    const Material m = TestMaterial();
    ExpectColour(gl_.PixelAt(kSize / 2, kSize / 2),
                 {m.Emissive.r + m.Ambient.r * grey, m.Emissive.g + m.Ambient.g * grey, m.Emissive.b + m.Ambient.b * grey});
}

TEST_F(GlLighting, LightingOffDrawsMeshesWhite) {
    Device& d = gl_.device();
    d.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0, 1, 0);
    d.SetRenderState(RS_LIGHTING, 0);
    d.SetTransform(TS_WORLD, MatrixTranslation(0, 0, kQuadZ));
    d.SetTransform(TS_PROJECTION, MatrixPerspectiveFovLH(kPi / 2, 1, 1, 100));
    auto mesh = d.CreateMesh(FacingSquare(kHalfSide));
    mesh->DrawSubset(0);
    ExpectColour(gl_.PixelAt(kSize / 2, kSize / 2), {1, 1, 1});
}

}  // namespace
}  // namespace gfx::testing
