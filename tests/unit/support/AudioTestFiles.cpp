#include "AudioTestFiles.h"

#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/media/Mixer.h"

namespace audiotest {
namespace fs = std::filesystem;
namespace {

constexpr float kSilence = 0.001f;
constexpr auto kPatience = std::chrono::seconds(5);

void WriteFile(const fs::path& path, int format, int sampleRate, int channels, const std::vector<float>& frames) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    sf_writef_float(file, frames.data(), static_cast<sf_count_t>(frames.size() / channels));
    sf_close(file);
}

bool IsSounding(float sample) { return std::fabs(sample) > kSilence; }

}  // namespace

void WriteSquareWav(const fs::path& path, double seconds, float amplitude, int sampleRate, int channels) {
    const auto frames = static_cast<size_t>(std::lround(seconds * sampleRate));
    std::vector<float> samples(frames * channels);
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) samples[f * channels + c] = (f / 24) % 2 == 0 ? amplitude : -amplitude;
    }
    WriteFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, sampleRate, channels, samples);
}

void WriteToneMp3(const fs::path& path, double seconds, float amplitude, int sampleRate) {
    const auto frames = static_cast<size_t>(std::lround(seconds * sampleRate));
    std::vector<float> samples(frames);
    for (size_t f = 0; f < frames; ++f) samples[f] = amplitude * static_cast<float>(std::sin(f * 2 * M_PI * 440 / sampleRate));
    WriteFile(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, sampleRate, 1, samples);
}

TempFolder::TempFolder() {
    static int count = 0;
    path_ = fs::temp_directory_path() / ("lumdrv-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() { fs::remove_all(path_); }

OutputRecording::OutputRecording(const fs::path& file) : file_(file) {
    media::Mixer& mixer = media::Mixer::Instance();
    mixer.Close();
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
        hadDriver_ = true;
        savedDriver_ = driver;
    }
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    if (mixer.Open() != kRate) throw std::runtime_error("the disk driver did not open at 48000 Hz");
    mixer.SetObserver(&OutputRecording::CountMix, this);
}

OutputRecording::~OutputRecording() {
    media::Mixer& mixer = media::Mixer::Instance();
    mixer.SetObserver(nullptr, nullptr);
    mixer.Close();
    ::unsetenv("SDL_DISKAUDIOFILE");
    if (hadDriver_) {
        ::setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

void OutputRecording::CountMix(const float*, int, void* context) {
    static_cast<OutputRecording*>(context)->mixes_.fetch_add(1);
}

bool OutputRecording::WaitForMixes(int buffers) {
    const int target = mixes_.load() + buffers;
    return WaitUntil([&] { return mixes_.load() >= target; });
}

std::vector<float> OutputRecording::Finish() {
    media::Mixer::Instance().SetObserver(nullptr, nullptr);
    media::Mixer::Instance().Close();
    std::ifstream in(file_, std::ios::binary);
    std::vector<float> samples(fs::file_size(file_) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

size_t SoundingFrames(const std::vector<float>& recording, int channel) {
    size_t count = 0;
    for (size_t i = channel; i < recording.size(); i += 2) count += IsSounding(recording[i]) ? 1 : 0;
    return count;
}

float Peak(const std::vector<float>& recording, int channel) {
    float peak = 0;
    for (size_t i = channel; i < recording.size(); i += 2) peak = std::max(peak, std::fabs(recording[i]));
    return peak;
}

int Bursts(const std::vector<float>& recording) {
    constexpr size_t kGap = kRate / 100;
    int bursts = 0;
    size_t silentRun = kGap;
    for (size_t i = 0; i + 1 < recording.size(); i += 2) {
        if (IsSounding(recording[i]) || IsSounding(recording[i + 1])) {
            if (silentRun >= kGap) ++bursts;
            silentRun = 0;
        } else {
            ++silentRun;
        }
    }
    return bursts;
}

bool AnySampleBetween(const std::vector<float>& recording, float low, float high) {
    for (float sample : recording) {
        if (std::fabs(sample) >= low && std::fabs(sample) <= high) return true;
    }
    return false;
}

}  // namespace audiotest
