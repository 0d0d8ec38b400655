#pragma once
// Opening a sound file for decoding: only a regular file (a pipe or device would block or never end),
// and only one whose rate, channels and length lie within what a machine's sounds can need. Every
// decoder of sound files opens them here.

#include <sndfile.h>

#include <memory>
#include <string>

namespace media {

constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;
constexpr int kMaxChannels = 8;
constexpr sf_count_t kMaxSoundSeconds = 3600;
// Half the lowest bit rate of the compressed formats (8 kbit/s): a file stating a length it would need
// fewer bytes a second than this for has its length counted by decoding it.
constexpr double kMinBytesPerSecond = 500;

class SoundFile {
public:
    // Nothing when the path is not a regular file, the sound library cannot read it, or its rate,
    // channel count or stated length is out of bounds. A stated length the file is far too small for is
    // replaced by the length of the sound decoded from it.
    static std::unique_ptr<SoundFile> Open(const std::string& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    SNDFILE* Handle() const { return file_; }
    const SF_INFO& Info() const { return info_; }
    // The most frames a decoder may take from the file: kMaxSoundSeconds at its rate.
    sf_count_t MaxFrames() const { return kMaxSoundSeconds * info_.samplerate; }

private:
    static constexpr sf_count_t kCountPieceFrames = 4096;
    // Decodes the whole file to count its frames (at most MaxFrames), then stands at its start again;
    // false when it cannot go back.
    bool CountFrames();

    SoundFile(int descriptor, SNDFILE* file, const SF_INFO& info) : descriptor_(descriptor), file_(file), info_(info) {}
    int descriptor_;
    SNDFILE* file_;
    SF_INFO info_;
};

}  // namespace media
