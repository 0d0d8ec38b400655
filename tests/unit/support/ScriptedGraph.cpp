#include "ScriptedGraph.h"

#include "ReleaseLog.h"

namespace testing_support {

bool ScriptedGraph::RenderFile(const std::string& path) {
    renderedPath = path;
    rendered = renderSucceeds;
    return renderSucceeds;
}

bool ScriptedGraph::Run() {
    ++runs;
    running = true;
    return rendered;
}

bool ScriptedGraph::Stop() {
    ReleaseLog().push_back("stop " + renderedPath);
    ++stops;
    running = false;
    return true;
}

bool ScriptedGraph::put_Volume(int32_t value) {
    volume = value;
    return true;
}
bool ScriptedGraph::get_Volume(int32_t& value) {
    value = volume;
    return true;
}
bool ScriptedGraph::put_Balance(int32_t value) {
    balance = value;
    return true;
}
bool ScriptedGraph::get_Balance(int32_t& value) {
    value = balance;
    return true;
}

bool ScriptedGraph::get_Duration(double& seconds) {
    if (positionFails) return false;
    seconds = duration;
    return true;
}
bool ScriptedGraph::get_CurrentPosition(double& seconds) {
    if (positionFails) return false;
    seconds = position;
    return true;
}
bool ScriptedGraph::put_CurrentPosition(double seconds) {
    if (positionFails) return false;
    positionsSet.push_back(seconds);
    position = seconds;
    return true;
}
bool ScriptedGraph::put_Rate(double value) {
    rate = value;
    return true;
}
bool ScriptedGraph::get_Rate(double& value) {
    value = rate;
    return true;
}

ScriptedGraphFactory::ScriptedGraphFactory() {
    media::SetGraphFactory([this] {
        auto graph = std::make_shared<ScriptedGraph>();
        made.push_back(graph);
        return graph;
    });
}

ScriptedGraphFactory::~ScriptedGraphFactory() { media::SetGraphFactory(nullptr); }

std::shared_ptr<ScriptedGraph> FillChannel(modDirectShow::MediaChannel& channel, const std::string& path) {
    auto graph = std::make_shared<ScriptedGraph>();
    graph->RenderFile(path);
    channel.mediaControl = graph;
    channel.mediaAudio = graph.get();
    channel.mediaPosition = graph.get();
    return graph;
}

}  // namespace testing_support
