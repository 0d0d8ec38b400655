#pragma once
// The sound set-up of the main window's start.

#include "audio/modDirectShow.h"
#include "config/Settings.h"

namespace modDirectShow {

// Loads the wheel click and the bell, stopped at their start, when the extra sound effects are on.
// Whether they load is not looked at: a missing file leaves its channel silent.
void SetupSounds(Channels& channels, const config::Settings& settings);

}  // namespace modDirectShow
