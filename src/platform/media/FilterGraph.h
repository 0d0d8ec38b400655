#pragma once
// A media graph: one decoded sound file that can run, stop, change volume, balance, rate and position.
// A graph is created empty; rendering a file gives it its audio and position interfaces.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace media {

// Run, stop and build the graph for a file.
class MediaControl {
public:
    virtual ~MediaControl() = default;
    virtual bool RenderFile(const std::string& path) = 0;
    virtual bool Run() = 0;
    virtual bool Stop() = 0;
};

// Volume in hundredths of a decibel (0 loudest, -10000 silent); balance -10000 left to 10000 right.
class BasicAudio {
public:
    virtual ~BasicAudio() = default;
    virtual bool put_Volume(int32_t volume) = 0;
    virtual bool get_Volume(int32_t& volume) = 0;
    virtual bool put_Balance(int32_t balance) = 0;
    virtual bool get_Balance(int32_t& balance) = 0;
};

// Times in seconds; rate 1.0 is normal speed.
class MediaPosition {
public:
    virtual ~MediaPosition() = default;
    virtual bool get_Duration(double& seconds) = 0;
    virtual bool get_CurrentPosition(double& seconds) = 0;
    virtual bool put_CurrentPosition(double seconds) = 0;
    virtual bool put_Rate(double rate) = 0;
    virtual bool get_Rate(double& rate) = 0;
};

class FilterGraph : public MediaControl {
public:
    // Null until a file has been rendered.
    virtual BasicAudio* QueryBasicAudio() = 0;
    virtual MediaPosition* QueryMediaPosition() = 0;
};

// Makes the graphs: the audio mixer's by default; tests put scripted graphs in its place.
using GraphFactory = std::function<std::shared_ptr<FilterGraph>()>;
void SetGraphFactory(GraphFactory factory);
std::shared_ptr<FilterGraph> CreateFilterGraph();

}  // namespace media
