#pragma once
// Decodes a sound file (any format libsndfile reads: WAV, MP3, ...) into stereo float frames at the
// mixer's sample rate, so that playing it needs no decoding or resampling: whole, or a piece at a time.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/SoundFile.h"

struct _SDL_AudioStream;

namespace media {

struct DecodedSound {
    std::vector<float> samples;  // stereo frames, left then right
    int sampleRate = 0;
};

// A sound file decoded on demand, in order. The sound's length is the file's decoded length at the
// mixer's rate, rounded to the nearest frame.
class SoundReader {
public:
    // Nothing when the file cannot be opened (see SoundFile::Open) or converted.
    static std::unique_ptr<SoundReader> Open(const std::string& path, int sampleRate);
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    int SampleRate() const { return sampleRate_; }
    // The length the file states, at the mixer's rate.
    size_t StatedFrames() const;

    // Appends up to `frames` more frames to `out`; fewer only at the end of the sound. False when the
    // file cannot be decoded or converted, or holds more than SoundFile::MaxFrames.
    bool Read(size_t frames, std::vector<float>& out);
    // Goes back to the start of the file, as newly opened.
    bool Rewind();
    // Goes to frame `frame` (at the mixer's rate): the file to its own frame there, the conversion started
    // afresh from it.
    bool Seek(size_t frame);

private:
    SoundReader(std::unique_ptr<SoundFile> file, int sampleRate);
    bool StartAt(sf_count_t fileFrame);
    // Converts one more chunk of the file, or at its end the converter's last frames; false on failure.
    bool DecodeMore();

    std::unique_ptr<SoundFile> file_;
    int sampleRate_;
    _SDL_AudioStream* converter_ = nullptr;
    std::vector<float> chunk_;    // one chunk in the file's layout
    std::vector<float> pending_;  // converted, not yet handed out, from pendingStart_ on
    size_t pendingStart_ = 0;
    sf_count_t fileFrames_ = 0;   // file frames decoded since its start
    size_t position_ = 0;         // the frame (mixer's rate) handed out next
    std::optional<size_t> end_;   // the sound's length, once the file's end has been reached
};

// The rest of the sound from where the reader stands; nothing when it cannot be decoded or converted, or
// decodes to more than SoundFile::MaxFrames.
std::optional<DecodedSound> DecodeRest(SoundReader& reader);

// The whole sound; nothing when the file cannot be opened, decoded or converted, or decodes to more
// than SoundFile::MaxFrames.
std::optional<DecodedSound> DecodeSoundFile(const std::string& path, int sampleRate);

}  // namespace media
