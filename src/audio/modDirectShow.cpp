#include "audio/modDirectShow.h"

#include <cstdint>

namespace modDirectShow {

bool TerminateEngine(MediaChannel& channel) {
    if (channel.mediaControl && !channel.mediaControl->Stop()) return false;
    channel.mediaAudio = nullptr;
    channel.mediaPosition = nullptr;
    channel.mediaControl.reset();
    return true;
}

bool LoadMP3(MediaChannel& channel, const std::string& path) {
    if (!TerminateEngine(channel)) return false;
    channel.mediaControl = media::CreateFilterGraph();
    if (!channel.mediaControl || !channel.mediaControl->RenderFile(path)) return false;
    channel.mediaAudio = channel.mediaControl->QueryBasicAudio();
    if (!channel.mediaAudio) return false;
    SetPlayBackVolume(channel, 0);
    if (!channel.mediaAudio->put_Balance(0)) return false;
    channel.mediaPosition = channel.mediaControl->QueryMediaPosition();
    if (!channel.mediaPosition || !channel.mediaPosition->put_Rate(1.0)) return false;
    return channel.mediaPosition->put_CurrentPosition(0);
}

bool SetPlayBackVolume(MediaChannel& channel, int32_t level) {
    if (!channel.mediaControl) return true;
    const int64_t volume = static_cast<int64_t>(level) * 50;
    if (volume < INT32_MIN || volume > INT32_MAX) return false;  // refused like any volume out of range
    return channel.mediaAudio && channel.mediaAudio->put_Volume(static_cast<int32_t>(volume));
}

bool PlayMP3(MediaChannel& channel) {
    if (channel.mediaControl && channel.mediaControl->Run()) return true;
    if (channel.music) StopMP3(channel);
    return false;
}

bool StopMP3(MediaChannel& musicChannel) {
    if (!musicChannel.mediaControl || !musicChannel.mediaControl->Stop()) return false;
    return musicChannel.mediaPosition && musicChannel.mediaPosition->put_CurrentPosition(0);
}

}  // namespace modDirectShow
