// The background music: a bright organ tune over walking bass, organ chords and a light drum kit,
// in C major at 150 beats a minute. Every note is rendered into a ring of exactly the loop's length, so
// whatever rings past the end sounds again at the start: the file joins end to start without a seam.

#include <cmath>
#include <functional>
#include <vector>

#include "Sounds.h"
#include "Synth.h"

namespace assetgen {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr double kSecondsPerBeat = 60.0 / kMusicBeatsPerMinute;

struct Note {
    double beat;   // from the start of the loop
    double beats;  // length
    int midi;      // 0: rest
};

// Stereo ring buffer of the loop's length.
class Ring {
public:
    explicit Ring(size_t frames) : frames_(frames), data_(frames * 2, 0.0f) {}
    void add(size_t frame, double value, double pan) {  // pan -1 left .. 1 right
        const size_t i = (frame % frames_) * 2;
        data_[i] += static_cast<float>(value * (0.5 - 0.5 * pan) * 1.4);
        data_[i + 1] += static_cast<float>(value * (0.5 + 0.5 * pan) * 1.4);
    }
    size_t frames() const { return frames_; }
    std::vector<float>& data() { return data_; }

private:
    size_t frames_;
    std::vector<float> data_;
};

using Voice = std::function<double(double hz, double t, double held)>;  // t: seconds since start

double envelope(double t, double held, double attack, double release) {
    const double a = std::min(1.0, t / attack);
    return t < held ? a : a * std::max(0.0, 1.0 - (t - held) / release);
}

double organ(double hz, double t, double held) {
    static const double amps[] = {1.0, 0.55, 0.42, 0.22, 0.16, 0.08};
    // Vibrato of +-0.4 % at 5.8 Hz: the phase is the integral of the wavering frequency.
    constexpr double depth = 0.004, rate = 5.8;
    const double turns = t + depth / (2 * 3.141592653589793 * rate) * (1 - std::cos(2 * 3.141592653589793 * rate * t));
    double v = 0;
    for (int h = 0; h < 6; ++h) v += amps[h] * sineTurns(hz * (h + 1) * turns);
    return v * 0.35 * envelope(t, held, 0.008, 0.06);
}

double glockenspiel(double hz, double t, double) {
    return (sineTurns(hz * t) * std::exp(-t / 0.45) + 0.25 * sineTurns(hz * 2.76 * t) * std::exp(-t / 0.12)) *
           std::min(1.0, t / 0.002);
}

double bass(double hz, double t, double held) {
    // Plucked: the overtones (what small speakers let through) fade faster than the fundamental.
    const double v = sineTurns(hz * t) + 0.5 * sineTurns(2 * hz * t) * std::exp(-t / 0.25) +
                     0.25 * sineTurns(3 * hz * t) * std::exp(-t / 0.12) +
                     0.1 * sineTurns(4 * hz * t) * std::exp(-t / 0.08);
    return v * std::exp(-t / 0.5) * envelope(t, held, 0.004, 0.05);
}

void play(Ring& ring, const std::vector<Note>& notes, const Voice& voice, double level, double pan, double tail) {
    for (const Note& n : notes) {
        if (n.midi == 0) continue;
        const double hz = midiToHz(n.midi);
        const double held = n.beats * kSecondsPerBeat;
        const auto start = static_cast<size_t>(std::llround(n.beat * kSecondsPerBeat * kSampleRate));
        const auto length = static_cast<size_t>((held + tail) * kSampleRate);
        for (size_t i = 0; i < length; ++i) {
            ring.add(start + i, level * voice(hz, static_cast<double>(i) / kSampleRate, held), pan);
        }
    }
}

// The tune, bar by bar: (beats, note) pairs; 0 is a rest.
std::vector<Note> melody() {
    const std::vector<std::vector<std::pair<double, int>>> bars = {
        {{1, 76}, {0.5, 79}, {0.5, 76}, {1, 72}, {1, 67}},
        {{1, 69}, {0.5, 72}, {0.5, 76}, {1.5, 81}, {0.5, 79}},
        {{1, 77}, {0.5, 81}, {0.5, 77}, {1, 72}, {1, 69}},
        {{0.5, 71}, {0.5, 74}, {1, 79}, {0.5, 77}, {0.5, 76}, {1, 74}},
        {{1, 76}, {0.5, 79}, {0.5, 76}, {1, 84}, {1, 79}},
        {{1, 81}, {0.5, 79}, {0.5, 76}, {1, 72}, {1, 76}},
        {{0.5, 77}, {0.5, 76}, {1, 74}, {0.5, 79}, {0.5, 77}, {1, 74}},
        {{1.5, 72}, {0.5, 76}, {1, 79}, {1, 0}},
        {{1, 81}, {0.5, 81}, {0.5, 79}, {1, 77}, {1, 72}},
        {{0.5, 74}, {0.5, 77}, {1, 81}, {1, 84}, {1, 81}},
        {{1, 79}, {0.5, 76}, {0.5, 72}, {1, 76}, {1, 79}},
        {{1, 81}, {0.5, 85}, {0.5, 81}, {1, 79}, {1, 76}},
        {{1, 77}, {0.5, 81}, {0.5, 77}, {1, 74}, {1, 77}},
        {{1, 79}, {0.5, 83}, {0.5, 79}, {1, 74}, {1, 71}},
        {{0.5, 72}, {0.5, 76}, {0.5, 79}, {0.5, 84}, {1, 88}, {1, 84}},
        {{0.5, 83}, {0.5, 81}, {0.5, 79}, {0.5, 77}, {1, 74}, {1, 71}},
    };
    std::vector<Note> notes;
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        double beat = static_cast<double>(bar * kBeatsPerBar);
        for (auto [len, midi] : bars[bar]) {
            notes.push_back({beat, len * 0.92, midi});
            beat += len;
        }
    }
    return notes;
}

// Harmony: one chord per half bar (root, then the chord's notes for the organ).
struct Chord {
    int root;
    std::vector<int> tones;
};

std::vector<Chord> halfBarChords() {
    const Chord C{36, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, G{43, {55, 59, 62}},
        Dm{38, {57, 62, 65}}, A7{45, {57, 61, 64, 67}}, G7{43, {55, 59, 62, 65}};
    const std::vector<Chord> bars = {C, Am, F, G, C, Am, Dm, C, F, F, C, A7, Dm, G, C, G7};
    std::vector<Chord> halves;
    for (size_t i = 0; i < bars.size(); ++i) {
        halves.push_back(bars[i]);
        halves.push_back(i == 6 ? G : bars[i]);  // bar 7 turns to G halfway
    }
    return halves;
}

// Root on the first beat of each chord; on the second, a step from below into the next chord when the
// harmony moves, else the fifth or the octave.
std::vector<Note> bassLine() {
    std::vector<Note> notes;
    const auto chords = halfBarChords();
    for (size_t h = 0; h < chords.size(); ++h) {
        const int root = chords[h].root;
        int next = chords[(h + 1) % chords.size()].root;
        while (next > root + 6) next -= 12;
        while (next < root - 6) next += 12;
        const int second = next != root ? next - 1 : ((h % 2) ? root + 12 : root + 7);
        notes.push_back({h * 2.0, 0.9, root});
        notes.push_back({h * 2.0 + 1, 0.9, second});
    }
    return notes;
}

std::vector<Note> chordStabs() {
    std::vector<Note> notes;
    const auto chords = halfBarChords();
    for (size_t h = 0; h < chords.size(); ++h) {
        for (int tone : chords[h].tones) {
            notes.push_back({h * 2.0 + 1, 0.35, tone});
            notes.push_back({h * 2.0 + 1.5, 0.3, tone});
        }
    }
    return notes;
}

void drums(Ring& ring, int beats) {
    Noise noise(4);
    const auto beatFrames = kSecondsPerBeat * kSampleRate;
    for (int b = 0; b < beats; ++b) {
        const auto at = static_cast<size_t>(std::llround(b * beatFrames));
        if (b % 2 == 0) {  // kick
            double phase = 0;
            for (size_t i = 0; i < static_cast<size_t>(0.18 * kSampleRate); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                phase += (48 + 80 * std::exp(-t / 0.03)) / kSampleRate;
                ring.add(at + i, 0.45 * sineTurns(phase) * std::exp(-t / 0.07) * std::min(1.0, t / 0.001), 0);
            }
        } else {  // snare
            OnePole low(5500, false), high(900, true);
            for (size_t i = 0; i < static_cast<size_t>(0.16 * kSampleRate); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                const double n = high.process(low.process(noise.next()));
                const double tone = sineTurns(190 * t) * std::exp(-t / 0.03);
                ring.add(at + i, (0.32 * n * std::exp(-t / 0.05) + 0.18 * tone) * std::min(1.0, t / 0.0008), -0.1);
            }
        }
        for (int half = 0; half < 2; ++half) {  // hi-hat on every eighth
            OnePole high(7000, true);
            const auto hat = at + static_cast<size_t>(half * beatFrames / 2);
            const double level = half ? 0.10 : 0.06;
            for (size_t i = 0; i < static_cast<size_t>(0.05 * kSampleRate); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                ring.add(hat + i, level * high.process(noise.next()) * std::exp(-t / 0.012), 0.35);
            }
        }
    }
}

// A snare roll into the top of the tune at the end of the last bar, and a cymbal crash on the first
// beat of each half (the first one rings in from the loop's end).
void fillsAndCrashes(Ring& ring, int beats) {
    Noise noise(5);
    const double beatFrames = kSecondsPerBeat * kSampleRate;
    for (int hit = 0; hit < 6; ++hit) {
        const double beat = beats - 1.5 + hit * 0.25;
        OnePole low(6000, false), high(1200, true);
        const auto at = static_cast<size_t>(std::llround(beat * beatFrames));
        const double level = 0.12 + 0.04 * hit;
        for (size_t i = 0; i < static_cast<size_t>(0.12 * kSampleRate); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            ring.add(at + i, level * high.process(low.process(noise.next())) * std::exp(-t / 0.04), 0.1);
        }
    }
    for (int half = 0; half < 2; ++half) {
        OnePole high(4500, true);
        const auto at = static_cast<size_t>(std::llround(half * beats / 2 * beatFrames));
        for (size_t i = 0; i < static_cast<size_t>(1.6 * kSampleRate); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double shimmer = 0.6 + 0.4 * sineTurns(5420 * t) * sineTurns(3130 * t);
            ring.add(at + i, 0.16 * high.process(noise.next()) * shimmer * std::exp(-t / 0.45), -0.3);
        }
    }
}

// A short slap-back echo, applied round the ring so it too wraps from the end into the start.
void echo(Ring& ring, double seconds, double feedback) {
    const auto delay = static_cast<size_t>(seconds * kSampleRate);
    const std::vector<float> dry = ring.data();
    std::vector<float>& wet = ring.data();
    const size_t frames = ring.frames();
    for (int pass = 0; pass < 8; ++pass) {
        const std::vector<float> previous = wet;
        for (size_t f = 0; f < frames; ++f) {
            const size_t from = (f + frames - delay) % frames;
            for (int c = 0; c < 2; ++c) {
                wet[f * 2 + c] = dry[f * 2 + c] + static_cast<float>(feedback) * previous[from * 2 + 1 - c];
            }
        }
    }
}

}  // namespace

Sound makeMusic() {
    const int beats = kMusicBars * kBeatsPerBar;
    Ring ring(static_cast<size_t>(std::llround(beats * kSecondsPerBeat * kSampleRate)));
    const std::vector<Note> tune = melody();
    play(ring, tune, organ, 0.40, 0.25, 0.1);
    std::vector<Note> sparkle;
    for (const Note& n : tune) sparkle.push_back({n.beat, n.beats, n.midi ? n.midi + 12 : 0});
    play(ring, sparkle, glockenspiel, 0.10, 0.5, 1.2);
    play(ring, bassLine(), bass, 0.36, 0, 0.1);
    play(ring, chordStabs(), organ, 0.09, -0.4, 0.1);
    drums(ring, beats);
    fillsAndCrashes(ring, beats);
    echo(ring, kSecondsPerBeat * 0.75, 0.22);

    Sound s;
    s.channels = 2;
    s.samples = std::move(ring.data());
    normalise(s, 0.8);
    return s;
}

}  // namespace assetgen
