#include <limits>

#include "audio/modDirectShow.h"
#include "engine/DirectXObjects.h"
#include "engine/frmMain.h"
#include "game/Cameras.h"
#include "game/SoundRewind.h"
#include "platform/files/Files.h"

void frmMain::InsertCoin() {
    // The count stops at its largest value rather than wrapping to a negative one; the coin still sounds.
    if (game.credits < std::numeric_limits<int16_t>::max()) ++game.credits;
    modDirectShow::LoadMP3(modDirectShow::fxChannel, files::ProgramFolder() + "\\sound fx\\" + "coin.wav");
    modDirectShow::PlayMP3(modDirectShow::fxChannel);
    if (game.attractMode) {
        game.cabinetAngle = 180;
        game.viewName = "icard";
        game::PanTo(timpan, "icard");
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
    game::PanTo(timpan, "p1down");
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
    modDirectShow::PlayMP3(modDirectShow::bellChannel);
    game.driving = false;
    game::PanTo(timpan, "p1top");
    timBacktoAttract.SetEnabled(true);
}

void frmMain::timBacktoAttract_Timer() {
    // While a game is starting or its ride runs, the machine waits for the next tick.
    if (!game.attractMode && game.rideSeconds < 5) return;
    timBacktoAttract.SetEnabled(false);
    game.viewName = "attractmode";
    game::PanTo(timpan, "attractmode");
    game.rideSeconds = 0;
    game.attractMode = true;
}

void frmMain::Timer2_Timer() { game.blinkOn = !game.blinkOn; }

void frmMain::timreplayloop_Timer() { game::RewindWhenEnded(modDirectShow::musicChannel); }

void frmMain::KillEngine() {
    modDirectShow::TerminateEngine(modDirectShow::musicChannel);
    modDirectShow::TerminateEngine(modDirectShow::fxChannel);
    modDirectShow::TerminateEngine(modDirectShow::wheelChannel);
    modDirectShow::TerminateEngine(modDirectShow::bellChannel);
    engine::d3dDevice.reset();
    engine::d3dObject.reset();
    engine::dxRoot.reset();
    // The mouse device goes before the DirectInput object that made it.
    mouseDevice.reset();
    directInput.reset();
    endProgram(0);
}
