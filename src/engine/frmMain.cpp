#include "engine/frmMain.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "platform/files/Files.h"

frmMain::frmMain(window::TimerSet& timers, const frmMainParts& parts)
    : timpan(timers, "timpan", 1, false, [this] { PanStep(); }),
      TimWaitToSignal(timers, "TimWaitToSignal", 1, false, [this] { TimWaitToSignal_Timer(); }),
      timRndCar(timers, "timRndCar", 66, false, [this] { timRndCar_Timer(); }),
      timAccelCar(timers, "timAccelCar", 1000, false, [this] { timAccelCar_Timer(); }),
      timBacktoAttract(timers, "timBacktoAttract", 14000, false, [this] { timBacktoAttract_Timer(); }),
      Timer2(timers, "Timer2", 450, true, [this] { Timer2_Timer(); }),
      timreplayloop(timers, "timreplayloop", 1, true, [this] { timreplayloop_Timer(); }),
      timSteer(timers, "timSteer", 10, false, [this] { SteerAtRate(); }),
      timExitHold(timers, "timExitHold", 2000, false, [this] { KillEngine(); }),
      timServiceReset(timers, "timServiceReset", 2000, false, [this] { ResetAudits(); }),
      endProgram([](int status) {
          std::fflush(nullptr);
          std::_Exit(status);
      }),
      settings(parts.settings),
      display(parts.display),
      operatorSettings(parts.operatorSettings),
      gameName(parts.gameName),
      audits(parts.audits),
      dx(parts.dx),
      channels(parts.channels),
      cameras(parts.cameras),
      controls(parts.controls),
      cabinet(parts.cabinet),
      clock_(timers.GetClock()),
      timeCounted_(clock_.Now()) {
    localMinuteOfDay = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_hour * 60 + local.tm_min;
    };
}

frmMain::~frmMain() = default;

void frmMain::Show() {
    // A second request finds the window shown (or still starting) and does nothing.
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void frmMain::Form_Load() {
    using namespace machine_files;
    game.cabinetAngle = 180;
    wheelSpinAxis = {0, 1, 0};
    signSpinAxis = {0, 0, 1};

    screenIndex = window::ChooseScreen(window::ListScreens(), display.screen, std::cerr);
    window::WindowOptions options;
    options.caption = "Lumen Drive";
    options.clientWidth96 = display.windowSize.width;
    options.clientHeight96 = display.windowSize.height;
    options.placement = PlacementFor(display.mode);
    options.opengl = true;
    options.iconPath = InMachineFolders(kGraphicsFolder + kIcon);
    options.resizable = true;
    window = window::CreateSdlWindow(options);
    window->SetKeyHandlers(GameKeys());
    window::QuitOnSignals([this] { KillEngine(); });
    screenMode = display.mode;
    UpdateCursor();
    window->Show();
    window->Focus();

    SetupCameras();
    game.attractMode = true;
    game.signAngle = 0;
    deviceReady = Initialise();
    if (deviceReady) {
        dx.d3dDevice->SetPresentPacing(display.pacing);
        BuildKeyHint();
        OpenPanels();
        window->Focus();
    }
    InitMouse();
    InitControllers();
    SetCamera(CameraPreset("attractmode"));
    if (settings.musicEnabled) {
        using namespace modDirectShow;
        LoadMP3(channels.musicChannel, InMachineFolders(kMusicFolder + Music(gameName)));
        UpdateMusicVolume();
        PlayMP3(channels.musicChannel);
    }

    timeCounted_ = clock_.Now();  // the time in attract mode begins with the game on the screen
    while (deviceReady) {
        for (uint32_t light = 0; light < 5; ++light) dx.d3dDevice->LightEnable(light, true);
        Render();
        ShowPanels();
        CountFrame();
        UpdateCursor();
        window::DoEvents();
    }

    // Reached only when the set-up failed: release what exists and end.
    dx.Release();
    endProgram(1);
}

window::KeyHandlers frmMain::GameKeys() {
    window::KeyHandlers keys;
    keys.keyDown = [this](uint16_t code, uint16_t shift) { Form_KeyDown(code, shift); };
    keys.keyUp = [this](uint16_t code, uint16_t shift) { Form_KeyUp(code, shift); };
    keys.close = [this] { KillEngine(); };
    return keys;
}

void frmMain::CountFrame() {
    if (clock_.Now() - fpsTickStart >= 1000u) {  // modulo 2^32, so the counter's wrap does not matter
        framesPerSecond = static_cast<int16_t>(fpsFrameCount > 60 ? 60 : fpsFrameCount);
        fpsFrameCount = 0;
        fpsTickStart = clock_.Now();
    }
    ++fpsFrameCount;
    if (display.showStats) TimeFrame();
}

void frmMain::TimeFrame() {
    const uint32_t now = clock_.Now();
    frameMs = now - frameEndedAt;
    frameEndedAt = now;
    if (keyReadAt) {
        keyAgeMs = now - *keyReadAt;
        keyReadAt.reset();
    }
    if (now - statsBuiltAt >= kStatsEveryMs) {
        statsBuiltAt = now;
        BuildStats();
    }
}

std::string frmMain::StatsText() const {
    return std::to_string(framesPerSecond) + " fps   frame " + std::to_string(frameMs) + " ms   key " +
           (keyAgeMs ? std::to_string(*keyAgeMs) + " ms" : std::string("-"));
}
