#include "config/Settings.h"
#include "engine/frmMain.h"
#include "audio/modDirectShow.h"
#include "platform/files/Files.h"

// Loads the wheel click and the bell, stopped at their start, when the extra sound effects are on.
// Whether they load is not looked at: a missing file leaves its channel silent.
void frmMain::SetupSounds() {
    if (!config::settings.soundFxEnabled) return;
    const std::string soundFolder = files::ProgramFolder() + "\\sound fx\\";
    modDirectShow::LoadMP3(modDirectShow::wheelChannel, soundFolder + "wheel.wav");
    modDirectShow::LoadMP3(modDirectShow::bellChannel, soundFolder + "bell.mp3");
}
