// The generated sounds decode with the lengths intended, start and end without clicks, and the music
// joins its end to its start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "AssetFolder.h"
#include "Audio.h"
#include "Sounds.h"

namespace {

struct Decoded {
    int rate = 0;
    assetgen::Sound sound;
    int channels() const { return sound.channels; }
    size_t frames() const { return sound.frames(); }
    double seconds() const { return rate ? double(frames()) / rate : 0; }
    float at(size_t frame, int channel) const { return sound.samples[frame * sound.channels + channel]; }
};

Decoded decode(const char* relative) {
    Decoded d;
    try {
        d.sound = assetgen::readSound((assettest::programFolder() / relative).string(), &d.rate);
    } catch (const std::exception&) {
        d.sound.samples.clear();
    }
    return d;
}

float peak(const Decoded& d, size_t from, size_t to) {
    float p = 0;
    for (size_t i = from * d.channels(); i < to * d.channels(); ++i) p = std::max(p, std::fabs(d.sound.samples[i]));
    return p;
}

double rms(const Decoded& d, size_t from, size_t to) {
    double s = 0;
    for (size_t i = from * d.channels(); i < to * d.channels(); ++i)
        s += double(d.sound.samples[i]) * d.sound.samples[i];
    return std::sqrt(s / double((to - from) * d.channels()));
}

struct Effect {
    const char* path;
    double minSeconds, maxSeconds;
};

}  // namespace

TEST(GeneratedSounds, EffectsHaveTheirLengthsAndCleanEdges) {
    const Effect effects[] = {
        {"sound fx/coin.wav", 0.2, 0.5},
        {"sound fx/wheel.wav", 0.02, 0.1},
        {"sound fx/bell.mp3", 1.5, 4.0},
    };
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.path);
        const Decoded d = decode(e.path);
        ASSERT_GT(d.frames(), 0u) << "does not decode";
        EXPECT_EQ(d.rate, 44100);
        EXPECT_GT(d.seconds(), e.minSeconds);
        EXPECT_LT(d.seconds(), e.maxSeconds);
        const float loudest = peak(d, 0, d.frames());
        EXPECT_GT(loudest, 0.3f) << "too quiet to hear";
        EXPECT_LT(loudest, 0.99f) << "clipped";
        for (int c = 0; c < d.channels(); ++c) {
            EXPECT_LT(std::fabs(d.at(0, c)), 0.02f) << "clicks on starting";
            EXPECT_LT(std::fabs(d.at(d.frames() - 1, c)), 0.02f) << "clicks on stopping";
        }
    }
}

TEST(GeneratedSounds, BellRingsDownNaturally) {
    const Decoded d = decode("sound fx/bell.mp3");
    ASSERT_GT(d.frames(), 0u);
    const size_t tenth = d.frames() / 10;
    const double strike = rms(d, 0, tenth), middle = rms(d, 4 * tenth, 5 * tenth), end = rms(d, 9 * tenth, d.frames());
    EXPECT_GT(strike, 3 * middle);
    EXPECT_GT(middle, 3 * end);
    EXPECT_GT(middle, 0.005) << "rings on, not a click";
}

TEST(GeneratedSounds, MusicLoopsFromEndToStartWithoutGapOrJump) {
    const Decoded d = decode("music/lumdrv.mp3");
    ASSERT_GT(d.frames(), 0u) << "does not decode";
    EXPECT_EQ(d.rate, 44100);
    EXPECT_EQ(d.channels(), 2);
    // Exactly the tune's bars, no encoder padding or delay left in.
    const double tuneSeconds = assetgen::kMusicBars * 4 * 60.0 / assetgen::kMusicBeatsPerMinute;
    EXPECT_EQ(d.frames(), static_cast<size_t>(std::lround(tuneSeconds * 44100)));
    EXPECT_GE(d.seconds(), 20.0);
    EXPECT_LE(d.seconds(), 40.0);

    // No silence at either end (a gap when the end runs into the start).
    const size_t window = 2205;  // 50 ms
    const double overall = rms(d, 0, d.frames());
    EXPECT_GT(rms(d, 0, window), 0.1 * overall) << "silent start";
    EXPECT_GT(rms(d, d.frames() - window, d.frames()), 0.1 * overall) << "silent end";

    // The step from the last sample to the first is no bigger than ordinary steps inside the music.
    double stepSquares = 0;
    for (size_t f = 1; f < d.frames(); ++f) {
        for (int c = 0; c < d.channels(); ++c) {
            const double step = d.at(f, c) - d.at(f - 1, c);
            stepSquares += step * step;
        }
    }
    const double typicalStep = std::sqrt(stepSquares / double((d.frames() - 1) * d.channels()));
    for (int c = 0; c < d.channels(); ++c) {
        EXPECT_LT(std::fabs(d.at(0, c) - d.at(d.frames() - 1, c)), 3 * typicalStep) << "channel " << c;
    }
    EXPECT_LT(peak(d, 0, d.frames()), 0.99f) << "clipped";
}
