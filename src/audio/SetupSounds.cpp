#include "audio/SetupSounds.h"

#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "platform/files/Files.h"

namespace modDirectShow {

void SetupSounds(Channels& channels, const config::Settings& settings) {
    if (!settings.soundFxEnabled) return;
    using namespace machine_files;
    LoadMP3(channels.wheelChannel, InMachineFolders(kSoundFxFolder + kWheelSound));
    LoadMP3(channels.bellChannel, InMachineFolders(kSoundFxFolder + kBellSound));
}

}  // namespace modDirectShow
