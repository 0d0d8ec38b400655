#pragma once
// A media graph for tests: plays nothing, keeps what it was asked to do, and reports the duration and
// position it is given.

#include <memory>
#include <string>
#include <vector>

#include "audio/modDirectShow.h"
#include "platform/media/FilterGraph.h"

namespace testing_support {

class ScriptedGraph : public media::FilterGraph, public media::BasicAudio, public media::MediaPosition {
public:
    // Settable by the test.
    double duration = 1.0;
    double position = 0.0;
    bool renderSucceeds = true;
    bool positionFails = false;  // every position call fails

    // Kept by the graph.
    std::string renderedPath;
    bool rendered = false;
    bool running = false;
    int runs = 0;
    int stops = 0;
    std::vector<double> positionsSet;
    int32_t volume = 0;
    int32_t balance = 0;
    double rate = 1.0;

    bool RenderFile(const std::string& path) override;
    bool Run() override;
    bool Stop() override;
    media::BasicAudio* QueryBasicAudio() override { return rendered ? this : nullptr; }
    media::MediaPosition* QueryMediaPosition() override { return rendered ? this : nullptr; }

    bool put_Volume(int32_t value) override;
    bool get_Volume(int32_t& value) override;
    bool put_Balance(int32_t value) override;
    bool get_Balance(int32_t& value) override;

    bool get_Duration(double& seconds) override;
    bool get_CurrentPosition(double& seconds) override;
    bool put_CurrentPosition(double seconds) override;
    bool put_Rate(double value) override;
    bool get_Rate(double& value) override;
};

// Makes every new media graph a scripted one and keeps them, in the order made; undone by the destructor.
class ScriptedGraphFactory {
public:
    ScriptedGraphFactory();
    ~ScriptedGraphFactory();
    std::vector<std::shared_ptr<ScriptedGraph>> made;
};

// Puts a loaded scripted graph into a channel, as loading a file would leave it.
std::shared_ptr<ScriptedGraph> FillChannel(modDirectShow::MediaChannel& channel, const std::string& path);

}  // namespace testing_support
