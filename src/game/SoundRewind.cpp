#include "game/SoundRewind.h"

namespace game {

void RewindWhenEnded(modDirectShow::MediaChannel& channel) {
    auto* position = channel.mediaPosition;
    if (!position) return;
    double duration = 0;
    double current = 0;
    if (!position->get_Duration(duration) || !position->get_CurrentPosition(current)) return;
    if (current >= duration) position->put_CurrentPosition(0);
}

}  // namespace game
