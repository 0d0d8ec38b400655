#include "platform/media/FilterGraph.h"

#include "platform/media/SoundGraph.h"

namespace media {
namespace {
GraphFactory& Factory() {
    static GraphFactory factory;
    return factory;
}
}  // namespace

void SetGraphFactory(GraphFactory factory) { Factory() = std::move(factory); }

std::shared_ptr<FilterGraph> CreateFilterGraph() {
    if (Factory()) return Factory()();
    return std::make_shared<SoundGraph>();
}

}  // namespace media
