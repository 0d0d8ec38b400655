#include "GameFixture.h"

#include "config/Settings.h"
#include "engine/DirectXObjects.h"
#include "game/Cameras.h"

namespace testing_support {

void GameFixture::SetUp() {
    config::Settings defaults;
    defaults.screenWidth = 800;
    defaults.screenHeight = 600;
    defaults.maxTexSize = 1;
    defaults.soundFxEnabled = true;
    defaults.musicEnabled = true;
    defaults.wheelAxis = 0;
    defaults.mouseMulti = 0.5;
    defaults.keyP1Left = kLeft;
    defaults.keyP1Right = kRight;
    defaults.keyStart1 = kStart;
    defaults.keyCoinUp = kCoin;
    defaults.keyViewChange = kView;
    defaults.keyExit = kExit;
    config::settings = defaults;

    ClearChannels();
    music = FillChannel(modDirectShow::musicChannel, "\\music\\lumdrv.mp3");
    wheel = FillChannel(modDirectShow::wheelChannel, "\\sound fx\\wheel.wav");
    bell = FillChannel(modDirectShow::bellChannel, "\\sound fx\\bell.mp3");

    auto recording = std::make_unique<gfx::RecordingDevice>();
    device = recording.get();
    engine::d3dDevice = std::move(recording);
    auto scripted = std::make_unique<ScriptedDirectX8>();
    root = scripted.get();
    engine::dxRoot = std::move(scripted);

    form = std::make_unique<frmMain>(timers);
    form->endProgram = [this](int status) { exitStatus = status; };
    state = &form->game;
    // What the main window's start sets up for the game.
    form->game.cabinetAngle = 180;
    game::SetupCameras();
    form->game.attractMode = true;
    form->game.signAngle = 0;
    form->InitMouse();
    game::SetCamera(game::CameraPreset("attractmode"));
}

void GameFixture::TearDown() {
    form.reset();
    engine::d3dDevice.reset();
    engine::d3dObject.reset();
    engine::dxRoot.reset();
    ClearChannels();
    game::currentCamera = {};
    game::panTarget = {};
}

void GameFixture::RunFor(uint32_t ms) {
    for (uint32_t elapsed = 0; elapsed < ms; elapsed += 10) {
        clock.Advance(10);
        timers.RunDue();
    }
}

uint32_t GameFixture::RunUntil(const std::function<bool()>& condition, uint32_t limitMs) {
    uint32_t elapsed = 0;
    while (!condition() && elapsed < limitMs) {
        RunFor(10);
        elapsed += 10;
    }
    EXPECT_TRUE(condition()) << "not reached within " << limitMs << " ms";
    return elapsed;
}

void GameFixture::Press(uint16_t code, uint16_t mask) {
    form->Form_KeyDown(code, mask);
    form->Form_KeyUp(code, mask);
}

void GameFixture::PlayUntilRide() {
    Press(kCoin);
    RunUntil([&] { return !form->timpan.Enabled(); }, 5000);
    Press(kStart);
    RunUntil([&] { return state->driving; }, 5000);
}

}  // namespace testing_support
