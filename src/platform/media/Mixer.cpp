#include "platform/media/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace media {
namespace {

constexpr int kRequestedRate = 48000;
constexpr int kBufferFrames = 512;  // about 10 ms

// Frame `index` of the voice, or false when a streamed sound's ring does not hold it (yet).
bool FrameAt(const Voice& voice, size_t index, float& left, float& right) {
    const float* frame = nullptr;
    if (2 * index < voice.samples.size()) {
        frame = &voice.samples[2 * index];
    } else if (const StreamWindow* stream = voice.stream; stream && index >= stream->begin && index < stream->end) {
        frame = &stream->ring[2 * (index % stream->capacity)];
    } else {
        return false;
    }
    left = frame[0];
    right = frame[1];
    return true;
}

// A streamed sound whose ring has not caught up yet waits where it is, silent.
void MixVoice(Voice& voice, float* out, int frames, int outputRate) {
    if (!voice.running || voice.frames == 0) return;
    const double end = static_cast<double>(voice.frames);
    const double step = voice.rate * voice.sampleRate / outputRate;
    double head = voice.head;
    for (int f = 0; f < frames && head < end; ++f, head += step) {
        const size_t i = static_cast<size_t>(head);
        const size_t next = i + 1 < voice.frames ? i + 1 : i;
        float left = 0, right = 0, nextLeft = 0, nextRight = 0;
        if (!FrameAt(voice, i, left, right) || !FrameAt(voice, next, nextLeft, nextRight)) break;
        const float frac = static_cast<float>(head - static_cast<double>(i));
        out[2 * f] += (left + (nextLeft - left) * frac) * voice.leftGain;
        out[2 * f + 1] += (right + (nextRight - right) * frac) * voice.rightGain;
    }
    voice.head = std::min(head, end);
    if (StreamWindow* stream = voice.stream)
        stream->begin = std::clamp(static_cast<size_t>(voice.head), stream->begin, stream->end);
}

}  // namespace

Mixer& Mixer::Instance() {
    // Never destroyed: graphs held by process-wide channels, and the audio thread, may outlive any
    // static object at exit.
    static Mixer* const mixer = new Mixer;
    return *mixer;
}

int Mixer::Open() {
    if (device_ != 0) return sampleRate_;
    if (!OpenDevice()) {
        // No usable sound device: play on, unheard, through the dummy driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        OpenDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    return sampleRate_;
}

bool Mixer::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kRequestedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &Mixer::AudioCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        auto guard = Lock();
        sampleRate_ = obtained.freq;
        device_ = device;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void Mixer::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

bool Mixer::Attach(Voice& voice) {
    auto guard = Lock();
    for (Voice*& slot : voices_) {
        if (slot == &voice) return true;
    }
    for (Voice*& slot : voices_) {
        if (slot == nullptr) {
            slot = &voice;
            return true;
        }
    }
    return false;
}

void Mixer::Detach(Voice& voice) {
    auto guard = Lock();
    for (Voice*& slot : voices_) {
        if (slot == &voice) slot = nullptr;
    }
}

void Mixer::SetObserver(MixObserver observer, void* context) {
    auto guard = Lock();
    observer_ = observer;
    observerContext_ = context;
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * kOutputChannels, 0.0f);
    auto guard = Lock();
    for (Voice* voice : voices_) {
        if (voice != nullptr) MixVoice(*voice, out, frames, sampleRate_);
    }
    for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    if (observer_ != nullptr) observer_(out, frames, observerContext_);
}

void Mixer::AudioCallback(void* mixer, uint8_t* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * kOutputChannels);
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace media
