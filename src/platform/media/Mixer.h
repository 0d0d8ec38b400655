#pragma once
// The one audio output of the process: an SDL audio device whose callback mixes every sound that runs.
// The device opens on first use: the system's own sound device, or SDL's silent "dummy" driver when
// none opens. Everything a sound shares with the audio thread is guarded by the mixer's lock, which
// the user-interface thread holds only for a few assignments and the callback for one buffer's mix.

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace media {

// The frames of a streamed sound past those its voice holds: a ring of `capacity` stereo frames in which
// frame f, for f in [begin, end), is at slot f % capacity. A feeding thread writes frames from `end` on into
// slots the window does not cover, then moves `end` on; the mixer moves `begin` on as it plays. A jump of
// the position out of the window empties it at the new place and moves `generation` on, so that the
// feeder starts again there. The three numbers are changed under the mixer's lock.
struct StreamWindow {
    std::vector<float> ring;
    size_t capacity = 0;
    size_t begin = 0, end = 0;
    uint64_t generation = 0;
};

// One sound as the mixer plays it. The audio thread moves `head`; the user-interface thread sets the rest.
// Both write under the lock; the user-interface thread reads its own fields without it.
struct Voice {
    std::vector<float> samples;  // stereo frames, left then right: the whole sound, or a streamed one's start
    size_t frames = 0;           // the sound's length
    StreamWindow* stream = nullptr;  // the frames past `samples` of a streamed sound
    int sampleRate = 0;          // frames per second of `samples`
    double head = 0;             // read position in frames; `frames` once the end is reached
    double rate = 1.0;           // playback speed
    float leftGain = 1.0f;
    float rightGain = 1.0f;
    bool running = false;
};

// Sees every mixed buffer (stereo float frames) on the audio thread, right after mixing and under the
// mixer's lock: it must not block. For measurements and tests.
using MixObserver = void (*)(const float* samples, int frames, void* context);

class Mixer {
public:
    static constexpr int kOutputChannels = 2;
    static constexpr size_t kMaxVoices = 64;

    static Mixer& Instance();

    // Opens the device unless it is open; returns the sample rate sounds are mixed at.
    int Open();
    // Closes the device and the audio driver, so the next Open starts afresh (tests, end of program).
    // Sounds stay attached and play on once a device opens again.
    void Close();

    // Adds a sound to the mix; false when every slot is taken.
    bool Attach(Voice& voice);
    // Takes a sound out of the mix; once it returns the audio thread no longer touches the voice.
    void Detach(Voice& voice);

    // Held while changing or reading a voice's shared fields.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(lock_); }

    void SetObserver(MixObserver observer, void* context);

    // The callback's work: `frames` stereo frames of every running voice, written over `out`.
    void Mix(float* out, int frames);

private:
    Mixer() = default;
    bool OpenDevice();
    static void AudioCallback(void* mixer, uint8_t* stream, int bytes);

    std::mutex lock_;
    std::array<Voice*, kMaxVoices> voices_{};
    MixObserver observer_ = nullptr;
    void* observerContext_ = nullptr;
    uint32_t device_ = 0;
    int sampleRate_ = 48000;
};

}  // namespace media
