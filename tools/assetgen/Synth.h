#pragma once
// Small synthesis helpers shared by the sound effects and the music.

#include <cmath>
#include <cstdint>
#include <vector>

#include "Audio.h"

namespace assetgen {

// A deterministic noise source (the same numbers on every run).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    float next();  // uniform in [-1, 1)

private:
    uint32_t state_;
};

// One-pole filters for shaping noise and tones.
class OnePole {
public:
    OnePole(double cutoffHz, bool highPass);
    float process(float x);

private:
    double a_, y_ = 0, x1_ = 0;
    bool highPass_;
};

// A two-pole resonator ringing at a frequency, for clicks and knocks.
class Resonator {
public:
    Resonator(double hz, double decaySeconds);
    float process(float x);

private:
    double b1_, b2_, y1_ = 0, y2_ = 0, gain_;
};

double midiToHz(double note);
// Sine of a phase in turns.
inline double sineTurns(double turns) { return std::sin(turns * 6.283185307179586); }

// Fades the first and last `seconds` of a sound to silence (raised cosine), so it starts and ends clean.
void fadeEdges(Sound& sound, double inSeconds, double outSeconds);
// Scales the sound so its largest sample is `peak`.
void normalise(Sound& sound, double peak);

}  // namespace assetgen
