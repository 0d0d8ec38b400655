#include "Audio.h"

#include <sndfile.h>

#include <stdexcept>

namespace assetgen {
namespace {

void write(const Sound& sound, const std::string& path, int format, bool mp3) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = sound.channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    if (mp3) {
        int mode = SF_BITRATE_MODE_CONSTANT;
        sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        double level = 0.2;  // higher bit rate, better quality
        sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }
    const auto frames = static_cast<sf_count_t>(sound.frames());
    const sf_count_t written = sf_writef_float(file, sound.samples.data(), frames);
    sf_close(file);
    if (written != frames) throw std::runtime_error("short write to " + path);
}

}  // namespace

void writeWav(const Sound& sound, const std::string& path) {
    write(sound, path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, false);
}

void writeMp3(const Sound& sound, const std::string& path) {
    write(sound, path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, true);
}

Sound readSound(const std::string& path, int* sampleRate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error("cannot read " + path + ": " + sf_strerror(nullptr));
    Sound s;
    s.channels = info.channels;
    std::vector<float> block(4096 * static_cast<size_t>(info.channels));
    sf_count_t got;
    while ((got = sf_readf_float(file, block.data(), 4096)) > 0) {
        s.samples.insert(s.samples.end(), block.begin(), block.begin() + got * info.channels);
    }
    sf_close(file);
    if (sampleRate) *sampleRate = info.samplerate;
    return s;
}

}  // namespace assetgen
