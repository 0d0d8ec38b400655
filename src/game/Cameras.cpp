#include "game/Cameras.h"

#include <array>

#include "engine/DirectXObjects.h"
#include "engine/frmMain.h"
#include "platform/gfx/Matrix.h"

namespace game {

Camera currentCamera;
Camera panTarget;

namespace {

struct Presets {
    Camera attractmode, icard, p1down, p1up, p1top;
};
Presets presets;

// The six coordinates of a record, in record order.
std::array<float*, 6> Coordinates(Camera& camera) {
    return {&camera.eyeX, &camera.eyeY, &camera.eyeZ, &camera.targetX, &camera.targetY, &camera.targetZ};
}

// Builds the view from the camera in use and gives it to the device.
void ApplyCurrentCamera() {
    engine::viewMatrix = gfx::MatrixLookAtLH({currentCamera.eyeX, currentCamera.eyeY, currentCamera.eyeZ},
                                             {currentCamera.targetX, currentCamera.targetY, currentCamera.targetZ},
                                             {0, 1, 0});
    // The device is gone only once the program is ending.
    if (engine::d3dDevice) engine::d3dDevice->SetTransform(gfx::TS_VIEW, engine::viewMatrix);
}

}  // namespace

void SetupCameras() {
    presets.attractmode = {8, 18, 93, 0, 5, 0};
    presets.icard = {5, -4, 5, 5, -59, -27};
    presets.p1down = {0, 9, 40, 0, 0, -50};
    presets.p1up = {0, 20, 29, 0, 0, -28};
    presets.p1top = {0, 13.5f, 18, 0, 13.5f, 0};
}

const Camera& CameraPreset(const std::string& viewName) {
    if (viewName == "icard") return presets.icard;
    if (viewName == "p1down") return presets.p1down;
    if (viewName == "p1up") return presets.p1up;
    if (viewName == "p1top") return presets.p1top;
    // "attractmode", and the empty name the game starts with.
    return presets.attractmode;
}

void SetCamera(const Camera& camera) {
    currentCamera = camera;
    ApplyCurrentCamera();
}

void PanTo(window::PeriodicTimer& timpan, const std::string& viewName) {
    panTarget = CameraPreset(viewName);
    timpan.SetEnabled(true);
}

}  // namespace game

void frmMain::PanStep() {
    using game::currentCamera;
    using game::panTarget;
    auto current = game::Coordinates(currentCamera);
    auto target = game::Coordinates(panTarget);
    // A coordinate far from its target jumps there rather than gliding.
    for (size_t i = 0; i < current.size(); ++i) {
        const float distance = *current[i] - *target[i];
        if (distance > 100 || distance < -100) *current[i] = *target[i];
    }
    for (size_t i = 0; i < current.size(); ++i) {
        if (*current[i] < *target[i]) *current[i] += 0.5f;
        if (*current[i] > *target[i]) *current[i] -= 0.5f;
    }
    game::ApplyCurrentCamera();
    if (currentCamera == panTarget) timpan.SetEnabled(false);
}
