#include "platform/media/SoundFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace media {

std::unique_ptr<SoundFile> SoundFile::Open(const std::string& path) {
    // Opened without waiting, so that a named pipe cannot hold the program, and then looked at.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status;
    const int flags = fcntl(descriptor, F_GETFL);
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return nullptr;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(descriptor, SFM_READ, &info, SF_FALSE);
    if (file == nullptr) {
        close(descriptor);
        return nullptr;
    }
    std::unique_ptr<SoundFile> sound(new SoundFile(descriptor, file, info));
    const bool inBounds = info.samplerate >= kMinSampleRate && info.samplerate <= kMaxSampleRate &&
                          info.channels >= 1 && info.channels <= kMaxChannels && info.frames >= 0 &&
                          info.frames <= sound->MaxFrames();
    if (!inBounds) return nullptr;
    // A length the file is too small to hold at any bit rate is a header's claim, not the sound's.
    const double statedSeconds = static_cast<double>(info.frames) / info.samplerate;
    if (statedSeconds > static_cast<double>(status.st_size) / kMinBytesPerSecond && !sound->CountFrames()) return nullptr;
    return sound;
}

bool SoundFile::CountFrames() {
    std::vector<float> piece(static_cast<size_t>(kCountPieceFrames) * static_cast<size_t>(info_.channels));
    sf_count_t frames = 0;
    for (sf_count_t read; frames <= MaxFrames() && (read = sf_readf_float(file_, piece.data(), kCountPieceFrames)) > 0;)
        frames += read;
    info_.frames = std::min(frames, MaxFrames());
    return sf_seek(file_, 0, SEEK_SET) == 0;
}

SoundFile::~SoundFile() {
    sf_close(file_);
    close(descriptor_);
}

}  // namespace media
