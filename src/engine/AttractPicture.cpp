// A picture of the machine in attract mode, for the front-ends that list it: drawn as the game draws its
// first frame, without a window on the screen and without sound.

#include "engine/frmMain.h"

gfx::Image frmMain::DrawAttractPicture() {
    // The device goes before the window it draws in, also when the set-up fails half way.
    const auto release = [this] {
        dx.Release();
        dx.d3dxHelper.reset();
        window.reset();
    };
    gfx::Image picture;
    try {
        window = window::CreateSdlWindow({"Lumen Drive", display.windowSize.width, display.windowSize.height,
                                          /*placement=*/{}, /*opengl=*/true, /*iconPath=*/"", /*resizable=*/false});
        SetupCameras();
        game.attractMode = true;
        game.cabinetAngle = 180;
        game.blinkOn = true;
        if (Initialise()) {
            SetCamera(CameraPreset("attractmode"));
            for (uint32_t light = 0; light < 5; ++light) dx.d3dDevice->LightEnable(light, true);
            Render();
            picture = dx.d3dDevice->ReadBackBuffer();
        }
    } catch (...) {
        release();
        throw;
    }
    release();
    return picture;
}
