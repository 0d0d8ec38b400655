#include "platform/media/FilterGraph.h"

namespace media {
namespace {
GraphFactory& Factory() {
    static GraphFactory factory;
    return factory;
}
}  // namespace

void SetGraphFactory(GraphFactory factory) { Factory() = std::move(factory); }

std::shared_ptr<FilterGraph> CreateFilterGraph() { return Factory() ? Factory()() : nullptr; }

}  // namespace media
