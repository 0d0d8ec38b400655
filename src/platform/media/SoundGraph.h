#pragma once
// A media graph played by the mixer: one decoded sound file with its run state, volume, balance,
// rate and position. At the end of the file a running graph stays running, silent, with the position
// at the duration; setting the position back plays it again.

#include <cstdint>
#include <string>

#include "platform/media/FilterGraph.h"
#include "platform/media/Mixer.h"

namespace media {

class SoundGraph final : public FilterGraph, private BasicAudio, private MediaPosition {
public:
    SoundGraph();
    ~SoundGraph() override;
    SoundGraph(const SoundGraph&) = delete;
    SoundGraph& operator=(const SoundGraph&) = delete;

    // Decodes the file (path written with "\" or "/", letter case resolved); false when it cannot.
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
    Voice voice_;
    bool rendered_ = false;
    int32_t volume_ = 0;
    int32_t balance_ = 0;
};

}  // namespace media
