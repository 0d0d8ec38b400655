#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

float Noise::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>((state_ >> 8) / 8388608.0 - 1.0);
}

OnePole::OnePole(double cutoffHz, bool highPass)
    : a_(std::exp(-2 * 3.141592653589793 * cutoffHz / kSampleRate)), highPass_(highPass) {}

float OnePole::process(float x) {
    y_ = (1 - a_) * x + a_ * y_;
    return static_cast<float>(highPass_ ? x - y_ : y_);
}

Resonator::Resonator(double hz, double decaySeconds) {
    const double r = std::exp(-1.0 / (decaySeconds * kSampleRate));
    const double w = 2 * 3.141592653589793 * hz / kSampleRate;
    b1_ = 2 * r * std::cos(w);
    b2_ = -r * r;
    gain_ = (1 - r) * 2;
}

float Resonator::process(float x) {
    const double y = gain_ * x + b1_ * y1_ + b2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void fadeEdges(Sound& sound, double inSeconds, double outSeconds) {
    const size_t frames = sound.frames();
    const auto fadeIn = std::min(frames, static_cast<size_t>(inSeconds * kSampleRate));
    const auto fadeOut = std::min(frames, static_cast<size_t>(outSeconds * kSampleRate));
    for (size_t i = 0; i < frames; ++i) {
        double g = 1;
        if (i < fadeIn) g *= 0.5 - 0.5 * std::cos(3.141592653589793 * i / fadeIn);
        if (i + fadeOut >= frames) {
            const double k = static_cast<double>(frames - 1 - i) / std::max<size_t>(1, fadeOut);
            g *= 0.5 - 0.5 * std::cos(3.141592653589793 * k);
        }
        for (int c = 0; c < sound.channels; ++c) sound.samples[i * sound.channels + c] *= static_cast<float>(g);
    }
}

void normalise(Sound& sound, double peak) {
    float most = 0;
    for (float s : sound.samples) most = std::max(most, std::fabs(s));
    if (most <= 0) return;
    const auto k = static_cast<float>(peak / most);
    for (float& s : sound.samples) s *= k;
}

}  // namespace assetgen
