#include <cmath>
#include <limits>

#include "audio/modDirectShow.h"
#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "engine/frmMain.h"
#include "game/SoundRewind.h"
#include "platform/files/Files.h"

namespace {

// Playback levels are in half decibels.
constexpr int32_t kMusicLevel = -25;
constexpr int32_t kSilentLevel = -200;

// The music's level at a share of its volume, in percent: a share of the amplitude.
int32_t MusicLevelAt(int percent) {
    if (percent <= 0) return kSilentLevel;
    return kMusicLevel + static_cast<int32_t>(std::lround(40 * std::log10(percent / 100.0)));
}

void PlayCoinSound(modDirectShow::MediaChannel& fxChannel) {
    using namespace machine_files;
    modDirectShow::LoadMP3(fxChannel, InMachineFolders(kSoundFxFolder + kCoinSound));
    modDirectShow::PlayMP3(fxChannel);
}

}  // namespace

void frmMain::InsertCoin() {
    PlayCoinSound(channels.fxChannel);
    ++Tally().coins;
    SaveAudits();
    // A ride that costs several coins gives its credit with the last of them.
    if (++game.coinsTowardCredit < operatorSettings.coinsPerRide) return;
    game.coinsTowardCredit = 0;
    GiveCredit();
}

void frmMain::GiveCredit() {
    // The count stops at its largest value rather than wrapping to a negative one.
    if (game.credits < std::numeric_limits<int16_t>::max()) ++game.credits;
    if (game.attractMode) {
        game.cabinetAngle = 180;
        game.viewName = "icard";
        PanTo("icard");
        timBacktoAttract.SetEnabled(true);
    }
}

void frmMain::RequestStart() {
    if (!game.attractMode) return;
    if (game.credits > 0) {
        --game.credits;
        Start1PGame();
    } else if (operatorSettings.freePlay) {
        // In free play the start key gives the credit that a coin would; the next start spends it.
        PlayCoinSound(channels.fxChannel);
        GiveCredit();
    }
}

void frmMain::Start1PGame() {
    CountTime();
    ++Tally().rides;
    game.attractMode = false;
    game.viewName = "p1down";
    PanTo("p1down");
    TimWaitToSignal.SetEnabled(true);
    UpdateMusicVolume();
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
    ++Tally().ridesFinished;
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
    const bool afterRide = !game.attractMode;
    if (afterRide) CountTime();
    timBacktoAttract.SetEnabled(false);
    game.viewName = "attractmode";
    PanTo("attractmode");
    game.rideSeconds = 0;
    game.attractMode = true;
    UpdateMusicVolume();
    if (afterRide) SaveAudits();
}

void frmMain::Timer2_Timer() {
    game.blinkOn = !game.blinkOn;
    // The quiet hours begin and end while the machine waits.
    UpdateMusicVolume();
}

void frmMain::UpdateMusicVolume() {
    int32_t level = kMusicLevel;
    if (game.attractMode)
        level = operatorSettings.quietHours.Contains(localMinuteOfDay()) ? kSilentLevel
                                                                          : MusicLevelAt(operatorSettings.attractVolume);
    if (!channels.musicChannel.mediaAudio || musicLevel_ == level) return;
    musicLevel_ = level;
    modDirectShow::SetPlayBackVolume(channels.musicChannel, level);
}

void frmMain::timreplayloop_Timer() { game::RewindWhenEnded(channels.musicChannel); }

void frmMain::KillEngine() {
    SaveAudits();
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
