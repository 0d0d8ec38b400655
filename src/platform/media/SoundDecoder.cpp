#include "platform/media/SoundDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/media/SoundFile.h"

namespace media {
namespace {

constexpr sf_count_t kChunkFrames = 4096;  // also the silence that flushes the converter

struct StreamFreer {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// Moves whatever the converter has ready onto the end of `out`.
bool Drain(SDL_AudioStream* stream, std::vector<float>& out) {
    const int bytes = SDL_AudioStreamAvailable(stream);
    if (bytes <= 0) return true;
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(bytes) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, out.data() + start, bytes);
    if (got < 0) return false;
    out.resize(start + static_cast<size_t>(got) / sizeof(float));
    return true;
}

// Feeds `count` samples in the file's layout to the converter and takes what it has ready.
bool Convert(SDL_AudioStream* stream, const float* samples, sf_count_t count, std::vector<float>& out) {
    const auto bytes = static_cast<int>(count * static_cast<sf_count_t>(sizeof(float)));
    return SDL_AudioStreamPut(stream, samples, bytes) == 0 && Drain(stream, out);
}

}  // namespace

std::optional<DecodedSound> DecodeSoundFile(const std::string& path, int sampleRate) {
    const std::unique_ptr<SoundFile> file = SoundFile::Open(path);
    if (!file) return std::nullopt;
    const SF_INFO& info = file->Info();

    // Converts the file's channels and rate to the mixer's as the frames come in.
    std::unique_ptr<SDL_AudioStream, StreamFreer> stream(SDL_NewAudioStream(
        AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate, AUDIO_F32SYS, 2, sampleRate));
    if (!stream) return std::nullopt;

    DecodedSound sound;
    sound.sampleRate = sampleRate;
    std::vector<float> chunk(static_cast<size_t>(kChunkFrames) * static_cast<size_t>(info.channels));
    sf_count_t framesRead = 0;
    for (;;) {
        const sf_count_t frames = sf_readf_float(file->Handle(), chunk.data(), kChunkFrames);
        if (frames <= 0) break;
        framesRead += frames;
        if (framesRead > file->MaxFrames()) return std::nullopt;  // longer than any sound may last
        if (!Convert(stream.get(), chunk.data(), frames * info.channels, sound.samples)) return std::nullopt;
    }
    // The converter holds back the last few frames of its filter: push them out with silence, then
    // cut the result to the length of the file.
    std::fill(chunk.begin(), chunk.end(), 0.0f);
    if (!Convert(stream.get(), chunk.data(), kChunkFrames * info.channels, sound.samples)) return std::nullopt;
    if (SDL_AudioStreamFlush(stream.get()) != 0 || !Drain(stream.get(), sound.samples)) return std::nullopt;
    const double seconds = static_cast<double>(framesRead) / info.samplerate;
    const auto frames = static_cast<size_t>(std::llround(seconds * sampleRate));
    sound.samples.resize(std::min(sound.samples.size() / 2, frames) * 2);
    return sound;
}

}  // namespace media
