#pragma once
// The machine's sounds.

#include "Audio.h"

namespace assetgen {

Sound makeCoinSound();   // a coin rattling down the chute into the box, under half a second
Sound makeWheelClick();  // one click of the steering ratchet, under 100 ms
Sound makeBell();        // a small struck bell ringing out
Sound makeMusic();       // the cheerful background tune; its end joins its start

// The music's length: 16 bars of 4 beats at 150 beats a minute, 25.6 seconds.
constexpr double kMusicBeatsPerMinute = 150;
constexpr int kMusicBars = 16;

}  // namespace assetgen
