#include "game/Cameras.h"

#include "engine/frmMain.h"

namespace game {

Camera currentCamera;
Camera panTarget;

const Camera& CameraPreset(const std::string&) {
    static Camera none;
    return none;
}

void SetupCameras() {}
void SetCamera(const Camera& camera) { currentCamera = camera; }

}  // namespace game

void frmMain::PanStep() {}
