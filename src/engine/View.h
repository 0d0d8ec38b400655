#pragma once
// The camera records, and the transforms the scene is seen through: the look-at view of a camera and
// the scene's perspective. Angles are in degrees; π is the 32-bit float 3.1415927.

#include "platform/gfx/Matrix.h"

namespace engine {

inline constexpr float kPi = 3.1415927f;

inline float Radians(float degrees) { return degrees * (kPi / 180.0f); }

// Eye x, y, z and target x, y, z.
struct Camera {
    float eyeX = 0, eyeY = 0, eyeZ = 0;
    float targetX = 0, targetY = 0, targetZ = 0;
    bool operator==(const Camera&) const = default;
};

// The camera in use, the one a pan moves to, and the five view presets filled by SetupCameras.
struct CameraRecords {
    Camera currentCamera;
    Camera panTarget;
    Camera attractmode, icard, p1down, p1up, p1top;
};

// The view from a camera, y up.
inline gfx::Matrix LookAt(const Camera& camera) {
    return gfx::MatrixLookAtLH({camera.eyeX, camera.eyeY, camera.eyeZ},
                               {camera.targetX, camera.targetY, camera.targetZ}, {0, 1, 0});
}

// The scene's projection: a quarter turn of vertical field of view, aspect 0.75, depth 1 to 500.
inline gfx::Matrix ScenePerspective() { return gfx::MatrixPerspectiveFovLH(kPi / 4, 0.75f, 1, 500); }

}  // namespace engine
