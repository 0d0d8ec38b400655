#pragma once
// A media graph played by the mixer: one sound file with its run state, volume, balance, rate and
// position. At the end of the file a running graph stays running, silent, with the position at the
// duration; setting the position back plays it again. A short sound is decoded whole when the file is
// rendered; a long one (music) is decoded while it plays (SoundStream).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/FilterGraph.h"
#include "platform/media/Mixer.h"
#include "platform/media/SoundStream.h"

namespace media {

class SoundGraph final : public FilterGraph, private BasicAudio, private MediaPosition {
public:
    // Sounds longer than this are decoded while they play.
    static constexpr double kStreamedAboveSeconds = 10.0;

    explicit SoundGraph(double streamedAboveSeconds = kStreamedAboveSeconds, StreamSizes streamSizes = {});
    ~SoundGraph() override;
    SoundGraph(const SoundGraph&) = delete;
    SoundGraph& operator=(const SoundGraph&) = delete;

    // Opens the file (path written with "\" or "/", letter case resolved) and decodes it, or for a long
    // sound its start; false when it cannot.
    bool RenderFile(const std::string& path) override;
    bool Run() override;
    bool Stop() override;  // keeps the position
    BasicAudio* QueryBasicAudio() override;
    MediaPosition* QueryMediaPosition() override;

private:
    bool put_Volume(int32_t volume) override;
    bool get_Volume(int32_t& volume) override;
    bool put_Balance(int32_t balance) override;
    bool get_Balance(int32_t& balance) override;
    bool get_Duration(double& seconds) override;
    bool get_CurrentPosition(double& seconds) override;
    bool put_CurrentPosition(double seconds) override;
    bool put_Rate(double rate) override;
    bool get_Rate(double& rate) override;

    void ApplyGains();

    Mixer& mixer_;
    const double streamedAboveSeconds_;
    const StreamSizes streamSizes_;
    Voice voice_;
    std::unique_ptr<SoundStream> stream_;  // a long sound's; the voice points at its window
    bool rendered_ = false;
    int32_t volume_ = 0;
    int32_t balance_ = 0;
};

}  // namespace media
