// The cameras: the five view presets, placing the camera, and the glide of a pan from one view to another.

#include <array>

#include "engine/View.h"
#include "engine/frmMain.h"

namespace {

// The six coordinates of a record, in record order.
std::array<float*, 6> Coordinates(engine::Camera& camera) {
    return {&camera.eyeX, &camera.eyeY, &camera.eyeZ, &camera.targetX, &camera.targetY, &camera.targetZ};
}

// Gives the device the view from the camera in use; the device is gone only once the program is ending.
void ApplyCurrentCamera(const engine::CameraRecords& cameras, engine::DirectXObjects& dx) {
    if (dx.d3dDevice) dx.d3dDevice->SetTransform(gfx::TS_VIEW, engine::LookAt(cameras.currentCamera));
}

}  // namespace

void frmMain::SetupCameras() {
    cameras.attractmode = {8, 18, 93, 0, 5, 0};
    cameras.icard = {5, -4, 5, 5, -59, -27};
    cameras.p1down = {0, 9, 40, 0, 0, -50};
    cameras.p1up = {0, 20, 29, 0, 0, -28};
    cameras.p1top = {0, 13.5f, 18, 0, 13.5f, 0};
}

const engine::Camera& frmMain::CameraPreset(const std::string& viewName) const {
    if (viewName == "icard") return cameras.icard;
    if (viewName == "p1down") return cameras.p1down;
    if (viewName == "p1up") return cameras.p1up;
    if (viewName == "p1top") return cameras.p1top;
    // "attractmode", and the empty name the game starts with.
    return cameras.attractmode;
}

void frmMain::SetCamera(const engine::Camera& camera) {
    cameras.currentCamera = camera;
    ApplyCurrentCamera(cameras, dx);
}

void frmMain::PanTo(const std::string& viewName) {
    cameras.panTarget = CameraPreset(viewName);
    timpan.SetEnabled(true);
}

void frmMain::PanStep() {
    auto current = Coordinates(cameras.currentCamera);
    auto target = Coordinates(cameras.panTarget);
    // A coordinate far from its target jumps there rather than gliding.
    for (size_t i = 0; i < current.size(); ++i) {
        const float distance = *current[i] - *target[i];
        if (distance > 100 || distance < -100) *current[i] = *target[i];
    }
    for (size_t i = 0; i < current.size(); ++i) {
        if (*current[i] < *target[i]) *current[i] += 0.5f;
        if (*current[i] > *target[i]) *current[i] -= 0.5f;
    }
    ApplyCurrentCamera(cameras, dx);
    if (cameras.currentCamera == cameras.panTarget) timpan.SetEnabled(false);
}
