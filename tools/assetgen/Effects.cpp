// The electro-mechanical sound effects: coin, steering click, bell.

#include <cmath>

#include "Sounds.h"
#include "Synth.h"

namespace assetgen {
namespace {

// A metallic strike: inharmonic partials ringing down, mixed into `out` at `start` seconds.
void strike(std::vector<float>& out, double start, double level, double pitch, double ring, Noise& noise) {
    static const double ratios[] = {1.0, 1.593, 2.135, 2.653, 3.155, 4.08};
    static const double amps[] = {1.0, 0.7, 0.55, 0.45, 0.3, 0.2};
    const auto at = static_cast<size_t>(start * kSampleRate);
    const auto len = static_cast<size_t>(ring * 6 * kSampleRate);
    OnePole click(5000, true);
    for (size_t i = 0; i < len && at + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (int p = 0; p < 6; ++p) {
            v += amps[p] * std::exp(-t / (ring / (1 + p * 0.6))) * sineTurns(pitch * ratios[p] * t);
        }
        v *= 0.25;
        if (i < 200) v += 0.6 * click.process(noise.next()) * (1.0 - i / 200.0);
        out[at + i] += static_cast<float>(v * level);
    }
}

// A dull knock: filtered noise through a low resonance.
void knock(std::vector<float>& out, double start, double level, double hz, double decay, Noise& noise) {
    Resonator body(hz, decay);
    const auto at = static_cast<size_t>(start * kSampleRate);
    const auto len = static_cast<size_t>(decay * 8 * kSampleRate);
    for (size_t i = 0; i < len && at + i < out.size(); ++i) {
        const float excite = i < 120 ? noise.next() * static_cast<float>(1.0 - i / 120.0) : 0.0f;
        out[at + i] += body.process(excite) * static_cast<float>(level * 6);
    }
}

}  // namespace

Sound makeCoinSound() {
    Sound s;
    s.samples.assign(static_cast<size_t>(0.42 * kSampleRate), 0.0f);
    Noise noise(1);
    strike(s.samples, 0.000, 1.00, 2350, 0.060, noise);  // the coin drops onto the chute
    strike(s.samples, 0.075, 0.55, 2410, 0.040, noise);  // bounces
    strike(s.samples, 0.118, 0.35, 2330, 0.030, noise);
    strike(s.samples, 0.146, 0.22, 2390, 0.025, noise);
    knock(s.samples, 0.205, 0.9, 260, 0.030, noise);  // lands in the box
    strike(s.samples, 0.207, 0.45, 1720, 0.045, noise);
    knock(s.samples, 0.262, 0.35, 310, 0.025, noise);
    strike(s.samples, 0.265, 0.18, 1760, 0.030, noise);
    normalise(s, 0.85);
    fadeEdges(s, 0.001, 0.03);
    return s;
}

Sound makeWheelClick() {
    Sound s;
    s.samples.assign(static_cast<size_t>(0.06 * kSampleRate), 0.0f);
    Noise noise(2);
    Resonator pawl(2300, 0.006), body(650, 0.012);
    OnePole bright(1500, true);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const float excite = i < 90 ? noise.next() * static_cast<float>(1.0 - i / 90.0) : 0.0f;
        s.samples[i] = pawl.process(excite) * 3.0f + body.process(excite) * 2.0f + bright.process(excite) * 0.25f;
    }
    normalise(s, 0.7);
    fadeEdges(s, 0.0005, 0.02);
    return s;
}

Sound makeBell() {
    // A small bell struck once: hum, prime, minor third, fifth, nominal and upper partials, each
    // ringing down at its own rate, with a slow beat between the halves of the pair.
    constexpr double nominal = 1320;
    static const double ratios[] = {0.5, 1.0, 1.2, 1.5, 2.0, 2.5, 2.67, 3.0, 4.0};
    static const double amps[] = {0.30, 0.55, 0.45, 0.25, 1.0, 0.28, 0.22, 0.16, 0.10};
    static const double decays[] = {0.9, 0.75, 0.6, 0.5, 0.55, 0.3, 0.26, 0.2, 0.12};
    constexpr double seconds = 2.8;
    Sound s;
    s.samples.assign(static_cast<size_t>(seconds * kSampleRate), 0.0f);
    Noise noise(3);
    OnePole hit(3000, true);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (int p = 0; p < 9; ++p) {
            const double f = nominal / 2 * ratios[p];
            const double beat = 1.0 + 0.12 * std::cos(2 * 3.141592653589793 * (0.7 + 0.3 * p) * t);
            v += amps[p] * beat * std::exp(-t / decays[p]) * sineTurns(f * t + 0.1 * p);
        }
        if (i < 300) v += 0.8 * hit.process(noise.next()) * (1.0 - i / 300.0);
        s.samples[i] = static_cast<float>(v);
    }
    normalise(s, 0.8);
    fadeEdges(s, 0.0005, 0.4);
    return s;
}

}  // namespace assetgen
