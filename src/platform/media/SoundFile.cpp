#include "platform/media/SoundFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    return inBounds ? std::move(sound) : nullptr;
}

SoundFile::~SoundFile() {
    sf_close(file_);
    close(descriptor_);
}

}  // namespace media
