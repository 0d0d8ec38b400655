// How long LoadMP3 holds the user-interface thread: decoding and resampling a whole file once at load,
// for a music-length MP3 at 44.1 kHz (resampled to the mixer's rate) and an effect-length WAV.

#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "audio/modDirectShow.h"
#include "platform/media/Mixer.h"

namespace {

bool WriteTone(const std::filesystem::path& path, int format, int sampleRate, double seconds) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    const auto frames = static_cast<size_t>(seconds * sampleRate);
    std::vector<float> samples(2 * frames);
    for (size_t f = 0; f < frames; ++f) {
        samples[2 * f] = samples[2 * f + 1] = 0.4f * static_cast<float>(std::sin(f * 2 * M_PI * 440 / sampleRate));
    }
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    return true;
}

double SecondsToLoad(modDirectShow::MediaChannel& channel, const std::filesystem::path& path) {
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = modDirectShow::LoadMP3(channel, path.string());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return loaded ? seconds : -1;
}

}  // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() / ("lumdrv-loadtime-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto music = folder / "music.mp3";
    const auto effect = folder / "coin.wav";
    if (!WriteTone(music, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 60.0) ||
        !WriteTone(effect, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1.0)) {
        std::fprintf(stderr, "cannot write the test files in %s\n", folder.c_str());
        return 1;
    }
    media::Mixer::Instance().Open();  // the device's start-up is not part of a load
    modDirectShow::Channels channels;
    const double musicSeconds = SecondsToLoad(channels.musicChannel, music);
    const double effectSeconds = SecondsToLoad(channels.musicChannel, effect);
    modDirectShow::TerminateEngine(channels.musicChannel);
    media::Mixer::Instance().Close();
    std::filesystem::remove_all(folder);
    if (musicSeconds < 0 || effectSeconds < 0) return 1;
    std::printf("LoadMP3, 60 s stereo MP3 at 44.1 kHz: %.1f ms\n", musicSeconds * 1000);
    std::printf("LoadMP3, 1 s stereo WAV at 44.1 kHz: %.2f ms\n", effectSeconds * 1000);
    return 0;
}
