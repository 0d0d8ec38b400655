#include "platform/gfx/gl/SubsetOrder.h"

#include <algorithm>
#include <numeric>

#include "platform/gfx/gl/GlCheck.h"

namespace gfx::gl {
namespace {
// More subsets than any material list holds: a number this large is a broken file, not a model.
constexpr uint32_t kMaxSubsets = 65536;
}  // namespace

SubsetOrder OrderBySubset(const MeshData& data) {
    const size_t triangles = data.indices.size() / 3;
    if (data.indices.size() % 3 != 0 || data.faceSubsets.size() != triangles)
        ThrowDeviceError("The mesh's index and subset counts do not match");
    for (uint32_t index : data.indices)
        if (index >= data.vertices.size()) ThrowDeviceError("The mesh has a vertex index out of range");

    std::vector<uint32_t> order(triangles);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return data.faceSubsets[a] < data.faceSubsets[b]; });

    SubsetOrder result;
    result.indices.reserve(data.indices.size());
    for (uint32_t triangle : order) {
        const uint32_t subset = data.faceSubsets[triangle];
        if (subset >= kMaxSubsets) ThrowDeviceError("The mesh has a subset number out of range");
        if (subset >= result.subsets.size())
            result.subsets.resize(subset + 1, IndexRun{static_cast<uint32_t>(result.indices.size()), 0});
        result.subsets[subset].count += 3;
        for (int corner = 0; corner < 3; ++corner) result.indices.push_back(data.indices[triangle * 3 + corner]);
    }
    return result;
}

}  // namespace gfx::gl
