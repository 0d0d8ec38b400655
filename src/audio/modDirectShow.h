#pragma once
// The playback channels: each holds at most one loaded sound file in its own media graph.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/FilterGraph.h"

namespace modDirectShow {

struct MediaChannel {
    std::shared_ptr<media::FilterGraph> mediaControl;
    media::BasicAudio* mediaAudio = nullptr;
    media::MediaPosition* mediaPosition = nullptr;
    // The music channel: a failed PlayMP3 on it runs StopMP3.
    bool music = false;
};

// The four channels of the game.
struct Channels {
    MediaChannel musicChannel{{}, nullptr, nullptr, /*music=*/true};
    MediaChannel fxChannel;
    MediaChannel wheelChannel;
    MediaChannel bellChannel;
};

// Each returns true when all its steps succeeded; none shows a message or passes an error on.
bool TerminateEngine(MediaChannel& channel);
bool LoadMP3(MediaChannel& channel, const std::string& path);
bool SetPlayBackVolume(MediaChannel& channel, int32_t level);
bool PlayMP3(MediaChannel& channel);
bool StopMP3(MediaChannel& musicChannel);

}  // namespace modDirectShow
