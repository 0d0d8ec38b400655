// Opening and decoding a sound file of arbitrary bytes: it must give a sound within the bounds or
// nothing. The bytes are a file in memory, opened by its path as the channels open theirs.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/media/SoundDecoder.h"
#include "platform/media/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kMixerRate = 48000;
    const int descriptor = memfd_create("fuzz-sound", 0);
    if (descriptor < 0 || write(descriptor, data, size) != static_cast<ssize_t>(size)) __builtin_trap();
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    if (const auto file = media::SoundFile::Open(path)) {
        const SF_INFO& info = file->Info();
        if (info.samplerate < media::kMinSampleRate || info.samplerate > media::kMaxSampleRate ||
            info.channels < 1 || info.channels > media::kMaxChannels)
            __builtin_trap();
    }
    if (const auto sound = media::DecodeSoundFile(path, kMixerRate)) {
        if (sound->samples.size() % 2 != 0 ||
            sound->samples.size() / 2 > static_cast<size_t>(media::kMaxSoundSeconds * kMixerRate + kMixerRate))
            __builtin_trap();
    }
    close(descriptor);
    return 0;
}
