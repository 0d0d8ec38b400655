#include "platform/gfx/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gfx {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTolerance = 1e-5f;

void ExpectMatrix(const Matrix& actual, const float (&expected)[4][4]) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(actual.m[i][j], expected[i][j], kTolerance) << "at " << i << "," << j;
}

void ExpectPoint(const Vector3& actual, float x, float y, float z, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_NEAR(actual.z, z, tolerance);
}

TEST(Matrix, IdentityScalingTranslation) {
    ExpectMatrix(MatrixIdentity(), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    ExpectMatrix(MatrixScaling(2, 3, 4), {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}});
    ExpectMatrix(MatrixTranslation(5, 6, 7), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {5, 6, 7, 1}});
    ExpectPoint(TransformCoord({1, 1, 1}, MatrixTranslation(5, 6, 7)), 6, 7, 8);
}

TEST(Matrix, ProductAppliesTheLeftFactorFirst) {
    const Matrix moveThenScale = MatrixMultiply(MatrixTranslation(1, 2, 3), MatrixScaling(2, 2, 2));
    ExpectPoint(TransformCoord({0, 0, 0}, moveThenScale), 2, 4, 6);
    const Matrix scaleThenMove = MatrixMultiply(MatrixScaling(2, 2, 2), MatrixTranslation(1, 2, 3));
    ExpectPoint(TransformCoord({1, 1, 1}, scaleThenMove), 3, 4, 5);
    // A full product worked by hand.
    const Matrix a{{{1, 2, 0, 0}, {0, 1, 3, 0}, {4, 0, 1, 0}, {0, 0, 0, 1}}};
    const Matrix b{{{1, 0, 2, 0}, {0, 1, 0, 0}, {1, 1, 1, 0}, {0, 0, 5, 1}}};
    ExpectMatrix(MatrixMultiply(a, b), {{1, 2, 2, 0}, {3, 4, 3, 0}, {5, 1, 9, 0}, {0, 0, 5, 1}});
}

TEST(Matrix, RotationsAreLeftHanded) {
    // About X, y turns toward z; about Y, x turns toward -z (z toward x).
    ExpectPoint(TransformCoord({0, 1, 0}, MatrixRotationX(kPi / 2)), 0, 0, 1);
    ExpectPoint(TransformCoord({0, 0, 1}, MatrixRotationX(kPi / 2)), 0, -1, 0);
    ExpectPoint(TransformCoord({1, 0, 0}, MatrixRotationY(kPi / 2)), 0, 0, -1);
    ExpectPoint(TransformCoord({0, 0, 1}, MatrixRotationY(kPi / 2)), 1, 0, 0);
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    ExpectMatrix(MatrixRotationX(0.5f), {{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}});
    ExpectMatrix(MatrixRotationY(0.5f), {{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}});
}

TEST(Matrix, RotationAboutAnAxisNormalisesTheAxis) {
    // About z (given with length 2), x turns toward y.
    ExpectPoint(TransformCoord({1, 0, 0}, MatrixRotationAxis({0, 0, 2}, kPi / 2)), 0, 1, 0);
    ExpectMatrix(MatrixRotationAxis({3, 0, 0}, 0.5f), MatrixRotationX(0.5f).m);
    ExpectMatrix(MatrixRotationAxis({0, 1, 0}, 0.5f), MatrixRotationY(0.5f).m);
    // About the diagonal (1, 1, 1) by 120 degrees, the axes cycle x -> y -> z.
    ExpectPoint(TransformCoord({1, 0, 0}, MatrixRotationAxis({1, 1, 1}, 2 * kPi / 3)), 0, 1, 0);
    ExpectPoint(TransformCoord({0, 1, 0}, MatrixRotationAxis({1, 1, 1}, 2 * kPi / 3)), 0, 0, 1);
}

TEST(Matrix, LookAtPutsTheEyeAtTheOriginLookingDownZ) {
    ExpectMatrix(MatrixLookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0}),
                 {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 10, 1}});
    // The start-up camera: eye (0, 50, 90) toward the origin, 102.956 away (sqrt 10600).
    const float d = std::sqrt(10600.0f), sinA = 50 / d, cosA = 90 / d;
    const Matrix view = MatrixLookAtLH({0, 50, 90}, {0, 0, 0}, {0, 1, 0});
    ExpectMatrix(view, {{-1, 0, 0, 0}, {0, cosA, -sinA, 0}, {0, -sinA, -cosA, 0}, {0, 0, d, 1}});
    ExpectPoint(TransformCoord({0, 50, 90}, view), 0, 0, 0, 1e-4f);
    ExpectPoint(TransformCoord({0, 0, 0}, view), 0, 0, d, 1e-4f);
}

TEST(Matrix, PerspectiveMapsNearToZeroAndFarToOne) {
    // Field of view 90 degrees: y scale 1; aspect 2: x scale 0.5; q = 101 / 100.
    const Matrix p = MatrixPerspectiveFovLH(kPi / 2, 2, 1, 101);
    ExpectMatrix(p, {{0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1.01f, 1}, {0, 0, -1.01f, 0}});
    ExpectPoint(TransformCoord({0, 0, 1}, p), 0, 0, 0);
    ExpectPoint(TransformCoord({0, 0, 101}, p), 0, 0, 1);
    ExpectPoint(TransformCoord({2, 1, 51}, p), 1.0f / 51, 1.0f / 51, 50.5f / 51);
    // The scene's projection: 45 degrees, aspect 0.75: y scale 1 / tan(22.5 deg) = 2.4142136.
    const Matrix scene = MatrixPerspectiveFovLH(kPi / 4, 0.75f, 1, 500);
    EXPECT_NEAR(scene.m[1][1], 2.4142136f, kTolerance);
    EXPECT_NEAR(scene.m[0][0], 2.4142136f / 0.75f, kTolerance);
    EXPECT_NEAR(scene.m[2][2], 500.0f / 499, kTolerance);
    EXPECT_NEAR(scene.m[3][2], -500.0f / 499, kTolerance);
}

TEST(Matrix, OrthographicMapsTheBoxToClipSpace) {
    const Matrix o = MatrixOrthoLH(800, 600, 0, 1);
    ExpectMatrix(o, {{0.0025f, 0, 0, 0}, {0, 1.0f / 300, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    ExpectPoint(TransformCoord({400, -300, 0.5f}, o), 1, -1, 0.5f);
    const Matrix shifted = MatrixOrthoLH(2, 4, 10, 20);
    ExpectPoint(TransformCoord({1, 2, 10}, shifted), 1, 1, 0);
    ExpectPoint(TransformCoord({0, 0, 20}, shifted), 0, 0, 1);
}

TEST(Matrix, TransformCoordDividesByW) {
    const Matrix halve{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}}};
    ExpectPoint(TransformCoord({2, 4, 6}, halve), 1, 2, 3);
}

}  // namespace
}  // namespace gfx
