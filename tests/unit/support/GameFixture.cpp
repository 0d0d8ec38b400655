#include "GameFixture.h"

#include <cmath>

#include "platform/random/RandomGenerator.h"

namespace testing_support {

void GameFixture::SetUp() {
    program = std::make_unique<MainModule::Program>(timers);
    program->gameName = "lumdrv";
    config::Settings& defaults = program->settings;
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

    modDirectShow::Channels& channels = program->channels;
    music = FillChannel(channels.musicChannel, "\\music\\lumdrv.mp3");
    wheel = FillChannel(channels.wheelChannel, "\\sound fx\\wheel.wav");
    bell = FillChannel(channels.bellChannel, "\\sound fx\\bell.mp3");

    auto recording = std::make_unique<gfx::RecordingDevice>();
    device = recording.get();
    program->dx.d3dDevice = std::move(recording);
    auto scripted = std::make_unique<ScriptedDirectX8>();
    root = scripted.get();
    program->dx.dxRoot = std::move(scripted);

    form = &program->mainWindow;
    form->endProgram = [this](int status) { exitStatus = status; };
    state = &form->game;
    // What the main window's start sets up for the game.
    form->game.cabinetAngle = 180;
    form->SetupCameras();
    form->game.attractMode = true;
    form->game.signAngle = 0;
    form->InitMouse();
    form->SetCamera(form->CameraPreset("attractmode"));
}

void GameFixture::TearDown() {
    form = nullptr;
    state = nullptr;
    program.reset();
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

int16_t GameFixture::FrameNumber(int drawn) {
    platform::RandomGenerator generator;
    for (int i = 0; i < drawn; ++i) generator.Next();
    return static_cast<int16_t>(std::nearbyint(generator.Next() * 20.0));
}

}  // namespace testing_support
