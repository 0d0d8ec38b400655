#pragma once
// The camera records: the camera in use, the one a pan moves to, and the five view presets.

#include <array>
#include <string>

#include "platform/window/Timers.h"

namespace game {

// Eye x, y, z and target x, y, z.
struct Camera {
    float eyeX = 0, eyeY = 0, eyeZ = 0;
    float targetX = 0, targetY = 0, targetZ = 0;
    bool operator==(const Camera&) const = default;
};

extern Camera currentCamera;
extern Camera panTarget;

// The presets, filled by SetupCameras: "attractmode", "icard", "p1down", "p1up", "p1top".
const Camera& CameraPreset(const std::string& viewName);

void SetupCameras();
// Places the camera on the record at once and sets the view transform.
void SetCamera(const Camera& camera);
// Starts the camera's glide towards a view's preset: a pan that is moving turns toward it.
void PanTo(window::PeriodicTimer& timpan, const std::string& viewName);

}  // namespace game
