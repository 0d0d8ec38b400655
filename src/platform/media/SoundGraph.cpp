#include "platform/media/SoundGraph.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/files/Files.h"
#include "platform/media/SoundDecoder.h"

namespace media {
namespace {

constexpr int32_t kSilent = -10000;  // hundredths of a decibel
constexpr int32_t kFullBalance = 10000;

// The amplitude factor of an attenuation in hundredths of a decibel; -10000 and below are silence.
float Gain(int32_t hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= kSilent) return 0.0f;
    return static_cast<float>(std::pow(10.0, hundredthsOfDecibel / 2000.0));
}

}  // namespace

SoundGraph::SoundGraph(double streamedAboveSeconds, StreamSizes streamSizes)
    : mixer_(Mixer::Instance()), streamedAboveSeconds_(streamedAboveSeconds), streamSizes_(streamSizes) {
    mixer_.Open();
}

SoundGraph::~SoundGraph() {
    mixer_.Detach(voice_);
    stream_.reset();
}

bool SoundGraph::RenderFile(const std::string& path) {
    std::unique_ptr<SoundReader> reader = SoundReader::Open(files::Resolve(path), mixer_.Open());
    if (!reader) return false;
    const int sampleRate = reader->SampleRate();
    std::vector<float> samples;
    std::unique_ptr<SoundStream> stream;
    size_t frames = 0;
    if (static_cast<double>(reader->StatedFrames()) > streamedAboveSeconds_ * sampleRate) {
        stream = SoundStream::Start(std::move(reader), streamSizes_, mixer_, samples);
        if (!stream) return false;
        frames = stream->Frames();
    } else {
        std::optional<DecodedSound> sound = DecodeRest(*reader);
        if (!sound) return false;
        samples = std::move(sound->samples);
        frames = samples.size() / Mixer::kOutputChannels;
    }
    std::vector<float> previous;
    {
        auto guard = mixer_.Lock();
        previous = std::exchange(voice_.samples, std::move(samples));
        voice_.frames = frames;
        voice_.sampleRate = sampleRate;
        voice_.head = 0;
        voice_.stream = stream ? &stream->Window() : nullptr;
    }
    // The previous file's samples and stream (if any) are let go here, outside the lock.
    stream_ = std::move(stream);
    rendered_ = mixer_.Attach(voice_);
    return rendered_;
}

bool SoundGraph::Run() {
    auto guard = mixer_.Lock();
    voice_.running = true;
    return true;
}

bool SoundGraph::Stop() {
    auto guard = mixer_.Lock();
    voice_.running = false;
    return true;
}

BasicAudio* SoundGraph::QueryBasicAudio() { return rendered_ ? this : nullptr; }

MediaPosition* SoundGraph::QueryMediaPosition() { return rendered_ ? this : nullptr; }

bool SoundGraph::put_Volume(int32_t volume) {
    if (volume < kSilent || volume > 0) return false;
    volume_ = volume;
    ApplyGains();
    return true;
}

bool SoundGraph::get_Volume(int32_t& volume) {
    volume = volume_;
    return true;
}

bool SoundGraph::put_Balance(int32_t balance) {
    if (balance < -kFullBalance || balance > kFullBalance) return false;
    balance_ = balance;
    ApplyGains();
    return true;
}

bool SoundGraph::get_Balance(int32_t& balance) {
    balance = balance_;
    return true;
}

// The balance attenuates the side away from it: 10000 silences the left, -10000 the right.
void SoundGraph::ApplyGains() {
    const float left = Gain(volume_ - (balance_ > 0 ? balance_ : 0));
    const float right = Gain(volume_ + (balance_ < 0 ? balance_ : 0));
    auto guard = mixer_.Lock();
    voice_.leftGain = left;
    voice_.rightGain = right;
}

bool SoundGraph::get_Duration(double& seconds) {
    seconds = static_cast<double>(voice_.frames) / voice_.sampleRate;
    return true;
}

bool SoundGraph::get_CurrentPosition(double& seconds) {
    auto guard = mixer_.Lock();
    seconds = voice_.head / voice_.sampleRate;
    return true;
}

bool SoundGraph::put_CurrentPosition(double seconds) {
    if (!(seconds >= 0)) return false;
    const double end = static_cast<double>(voice_.frames);
    const double head = std::min(seconds * voice_.sampleRate, end);
    {
        auto guard = mixer_.Lock();
        voice_.head = head;
        if (stream_) stream_->JumpTo(static_cast<size_t>(head));
    }
    if (stream_) stream_->Wake();
    return true;
}

bool SoundGraph::put_Rate(double rate) {
    if (!(rate > 0) || !std::isfinite(rate)) return false;
    auto guard = mixer_.Lock();
    voice_.rate = rate;
    return true;
}

bool SoundGraph::get_Rate(double& rate) {
    auto guard = mixer_.Lock();
    rate = voice_.rate;
    return true;
}

}  // namespace media
