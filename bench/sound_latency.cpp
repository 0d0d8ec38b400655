// How long a loaded sound takes to be heard: the time from PlayMP3 on a loaded channel to the end of the
// mixer callback whose buffer carries its first non-silent sample. Runs on whatever audio driver SDL
// picks (SDL_AUDIODRIVER chooses one; without a sound device the silent dummy driver paces the mix).

#include <SDL.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "audio/modDirectShow.h"
#include "platform/media/Mixer.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
    std::atomic<bool> armed{false};
    std::atomic<int64_t> heardAt{0};  // steady clock ticks
    std::atomic<int> mixes{0};
};

void OnMix(const float* samples, int frames, void* context) {
    auto& probe = *static_cast<Probe*>(context);
    probe.mixes.fetch_add(1);
    if (!probe.armed.load()) return;
    const bool sounding = std::any_of(samples, samples + 2 * frames, [](float s) { return s != 0.0f; });
    if (!sounding) return;
    probe.heardAt.store(Clock::now().time_since_epoch().count());
    probe.armed.store(false);
}

bool WriteClick(const std::filesystem::path& path) {
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    std::vector<float> samples(2400, 0.5f);
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return true;
}

void WaitForMixes(Probe& probe, int count) {
    const int target = probe.mixes.load() + count;
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (probe.mixes.load() < target && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

int main() {
    constexpr int kTrials = 100;
    const auto folder = std::filesystem::temp_directory_path() / ("lumdrv-latency-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto click = folder / "click.wav";
    if (!WriteClick(click)) {
        std::fprintf(stderr, "cannot write %s\n", click.c_str());
        return 1;
    }

    using namespace modDirectShow;
    Channels channels;
    MediaChannel& fxChannel = channels.fxChannel;
    if (!LoadMP3(fxChannel, click.string())) {
        std::fprintf(stderr, "cannot load %s\n", click.c_str());
        return 1;
    }
    Probe probe;
    media::Mixer& mixer = media::Mixer::Instance();
    mixer.SetObserver(&OnMix, &probe);

    std::vector<double> latencies;
    for (int trial = 0; trial < kTrials; ++trial) {
        fxChannel.mediaControl->Stop();
        fxChannel.mediaPosition->put_CurrentPosition(0);
        WaitForMixes(probe, 2);
        // Start at a varying point of the buffer period, as a key press would.
        std::this_thread::sleep_for(std::chrono::microseconds(997 * (trial % 11)));
        probe.heardAt.store(0);
        probe.armed.store(true);
        const auto start = Clock::now();
        PlayMP3(fxChannel);
        const auto deadline = start + std::chrono::seconds(2);
        while (probe.heardAt.load() == 0 && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (probe.heardAt.load() == 0) {
            std::fprintf(stderr, "trial %d: nothing heard within 2 s\n", trial);
            continue;
        }
        const Clock::time_point heard{Clock::duration(probe.heardAt.load())};
        latencies.push_back(std::chrono::duration<double, std::milli>(heard - start).count());
    }
    mixer.SetObserver(nullptr, nullptr);
    const char* driver = SDL_GetCurrentAudioDriver();
    std::printf("sound latency, PlayMP3 to first sounding buffer out of the mixer (driver %s, %zu trials)\n",
                driver ? driver : "none", latencies.size());
    TerminateEngine(fxChannel);
    mixer.Close();
    std::filesystem::remove_all(folder);
    if (latencies.empty()) return 1;

    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) { return latencies[static_cast<size_t>(q * (latencies.size() - 1))]; };
    std::printf("  min %.2f ms  median %.2f ms  p95 %.2f ms  max %.2f ms\n", at(0), at(0.5), at(0.95), at(1));
    return 0;
}
