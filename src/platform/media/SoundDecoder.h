#pragma once
// Reads a whole sound file (any format libsndfile reads: WAV, MP3, ...) into stereo float frames at
// the mixer's sample rate, so that playing it needs no decoding or resampling.

#include <optional>
#include <string>
#include <vector>

namespace media {

struct DecodedSound {
    std::vector<float> samples;  // stereo frames, left then right
    int sampleRate = 0;
};

// Nothing when the file cannot be opened (see SoundFile::Open), decoded or converted, or decodes to more
// than SoundFile::MaxFrames.
std::optional<DecodedSound> DecodeSoundFile(const std::string& path, int sampleRate);

}  // namespace media
