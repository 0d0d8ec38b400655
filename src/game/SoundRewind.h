#pragma once
// Restarting a loaded sound that has played to its end.

#include "audio/modDirectShow.h"

namespace game {

// Sets the channel's position back to 0 when it is at or past its duration. A channel with no sound
// loaded, or one that cannot tell its position, is left alone.
void RewindWhenEnded(modDirectShow::MediaChannel& channel);

}  // namespace game
