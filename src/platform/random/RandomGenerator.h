#pragma once
// The game's random numbers: uniform in [0, 1), always from the same start state, so that every run
// that receives the same ticks and keys draws the same sequence.

#include <cstdint>

namespace platform {

class RandomGenerator {
public:
    // The next number in [0, 1), with 24 bits of resolution.
    float Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        uint64_t x = state_;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<float>(x >> 40) * (1.0f / 16777216.0f);
    }

private:
    uint64_t state_ = 0x4c756d656e447276ULL;
};

}  // namespace platform
