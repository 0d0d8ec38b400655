#pragma once
// Sound buffers and their files: WAV (16-bit PCM) and MP3, written with libsndfile.

#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// Interleaved float samples in [-1, 1].
struct Sound {
    int channels = 1;
    std::vector<float> samples;
    size_t frames() const { return samples.size() / channels; }
};

void writeWav(const Sound& sound, const std::string& path);
void writeMp3(const Sound& sound, const std::string& path);

// Decodes any file libsndfile reads, as the program's players will (used to check what was written).
Sound readSound(const std::string& path, int* sampleRate = nullptr);

}  // namespace assetgen
