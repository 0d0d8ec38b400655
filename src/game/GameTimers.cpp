#include <limits>

#include "audio/modDirectShow.h"
#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "engine/frmMain.h"
#include "game/SoundRewind.h"
#include "platform/files/Files.h"

void frmMain::InsertCoin() {
    // The count stops at its largest value rather than wrapping to a negative one; the coin still sounds.
    if (game.credits < std::numeric_limits<int16_t>::max()) ++game.credits;
    using namespace machine_files;
    modDirectShow::LoadMP3(channels.fxChannel, InMachineFolders(kSoundFxFolder + kCoinSound));
    modDirectShow::PlayMP3(channels.fxChannel);
    if (game.attractMode) {
        game.cabinetAngle = 180;
        game.viewName = "icard";
        PanTo("icard");
        timBacktoAttract.SetEnabled(true);
    }
}

void frmMain::RequestStart() {
    if (game.attractMode && game.credits > 0) {
        --game.credits;
        Start1PGame();
    }
}

void frmMain::Start1PGame() {
    game.attractMode = false;
    game.viewName = "p1down";
    PanTo("p1down");
    TimWaitToSignal.SetEnabled(true);
}

void frmMain::TimWaitToSignal_Timer() {
    // The ride waits for the start pan to arrive.
    if (timpan.Enabled()) return;
    TimWaitToSignal.SetEnabled(false);
    game.driving = true;
    timRndCar.SetInterval(33);
    game.rideSeconds = 0;
    timAccelCar.SetEnabled(true);
    timRndCar.SetEnabled(true);
}

void frmMain::timRndCar_Timer() {
    if (game.attractMode) return;
    updateScoreBoard();
}

void frmMain::timAccelCar_Timer() {
    ++game.rideSeconds;
    if (game.rideSeconds < 5) {
        // The roulette slows down once a second.
        timRndCar.SetEnabled(false);
        timRndCar.SetInterval(timRndCar.Interval() * 2);
        timRndCar.SetEnabled(true);
        return;
    }
    // The ride ends on one last frame and the bell.
    timRndCar.SetEnabled(false);
    updateScoreBoard();
    timAccelCar.SetEnabled(false);
    modDirectShow::PlayMP3(channels.bellChannel);
    game.driving = false;
    PanTo("p1top");
    timBacktoAttract.SetEnabled(true);
}

void frmMain::timBacktoAttract_Timer() {
    // While a game is starting or its ride runs, the machine waits for the next tick.
    if (!game.attractMode && game.rideSeconds < 5) return;
    timBacktoAttract.SetEnabled(false);
    game.viewName = "attractmode";
    PanTo("attractmode");
    game.rideSeconds = 0;
    game.attractMode = true;
}

void frmMain::Timer2_Timer() { game.blinkOn = !game.blinkOn; }

void frmMain::timreplayloop_Timer() { game::RewindWhenEnded(channels.musicChannel); }

void frmMain::KillEngine() {
    RememberWindow();
    for (auto* channel : {&channels.musicChannel, &channels.fxChannel, &channels.wheelChannel, &channels.bellChannel})
        modDirectShow::TerminateEngine(*channel);
    dx.Release();
    // The mouse device goes before the DirectInput object that made it.
    mouseDevice.reset();
    directInput.reset();
    joysticks.reset();
    endProgram(0);
}
