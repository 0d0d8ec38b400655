#pragma once
// Where the machine's parts must be so that the program's fixed placements and camera views find them.
//
// The program draws the cabinet turned half round about y and scaled by 0.1, so a cabinet model point
// (x, y, z) lands at world (-x/10, y/10, -z/10): the machine's front faces -z in model space, and the
// player's right is +x. The wheel is placed by a move and a 30 degree tilt about x, the sign by a move
// in cabinet model units. The cameras are fixed eye and target points in world units.

#include <cmath>

#include "Vec.h"

namespace assetgen::layout {

// World point to cabinet model point (at the play angle).
inline Vec3 worldToCabinet(Vec3 w) { return {-w.x * 10, w.y * 10, -w.z * 10}; }

// The wheel's own frame: it turns about its y axis; the program moves it by this offset and then
// tilts it about x by this angle (degrees, left-handed rotation as the renderer builds it).
constexpr Vec3 kWheelOffset{-2.05, 16, -47};
constexpr double kWheelTiltDegrees = -30;

inline Vec3 tiltAboutX(Vec3 p, double degrees) {
    const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}
inline Vec3 wheelToCabinet(Vec3 p) { return tiltAboutX(p + kWheelOffset, kWheelTiltDegrees); }
inline Vec3 wheelHub() { return wheelToCabinet({0, 0, 0}); }
// The steering axis: up and toward the player.
inline Vec3 wheelAxis() { return normalize(wheelToCabinet({0, 1, 0}) - wheelHub()); }

constexpr double kWheelRadius = 38;  // centre line of the rim
constexpr double kWheelGrip = 3.6;   // rim tube radius

// The sign turns about its own z axis, placed at this cabinet model point.
constexpr Vec3 kSignOrigin{2, -7, 0};
constexpr double kSignRadius = 44;

// Cabinet outline.
constexpr double kHalfWidth = 64;
constexpr double kFloor = -300;
constexpr double kTop = 250;
constexpr double kBack = 130;
constexpr double kDashZ = 0;          // the front face of the upper body
constexpr double kLowerFrontZ = -88;  // the front panel below the console
constexpr double kConsoleFrontZ = -96;

// The backglass: the "p1top" camera looks straight at it from world (0, 13.5, 18). The panel is
// 0.75 times as wide as high, which the 0.75 aspect of the projection shows as 4 : 3.
constexpr double kGlassCentreY = 135;
constexpr double kGlassWidth = 96;
constexpr double kGlassHeight = 128;
constexpr double kGlassZ = -0.8;

// The instruction card lies on the console in the "icard" camera's line of sight, square to it.
struct CardPlacement {
    Vec3 centre;
    Vec3 across;   // unit, the player's right
    Vec3 upSlope;  // unit, toward the top of the card
    Vec3 normal;   // unit, facing the camera
    double width, height;
};

inline CardPlacement card() {
    const Vec3 eye = worldToCabinet({5, -4, 5});
    const Vec3 target = worldToCabinet({5, -59, -27});
    const Vec3 forward = normalize(target - eye);
    constexpr double distance = 45;
    const double halfHeight = distance * std::tan(kPi / 8);  // vertical field of view pi/4
    const double halfWidth = halfHeight * 0.75;              // the projection's aspect
    CardPlacement c;
    c.centre = eye + forward * distance;
    c.normal = -forward;
    c.across = {1, 0, 0};
    c.upSlope = normalize(cross(c.normal, c.across) * -1.0);
    c.width = 2 * halfWidth * 0.94;
    c.height = 2 * halfHeight * 0.94;
    return c;
}

// The console top is the plane parallel to the wheel that holds the card.
inline Vec3 consoleNormal() { return wheelAxis(); }
inline double consoleOffset() { return dot(card().centre, consoleNormal()) - 0.4; }
// Height of the console top at depth z (x does not matter).
inline double consoleY(double z) {
    const Vec3 n = consoleNormal();
    return (consoleOffset() - n.z * z) / n.y;
}

}  // namespace assetgen::layout
