#pragma once
// A mesh's triangles grouped by subset, so that each subset is one run of indices.

#include <cstdint>
#include <vector>

#include "platform/gfx/MeshData.h"

namespace gfx::gl {

struct IndexRun {
    uint32_t first = 0;  // first index
    uint32_t count = 0;  // number of indices
};

struct SubsetOrder {
    std::vector<uint32_t> indices;  // the triangles sorted by subset, in file order within one
    std::vector<IndexRun> subsets;  // entry i: the run of subset i (empty when it has no triangle)
};

// Throws platform::PlatformError when the counts disagree or an index is out of range.
SubsetOrder OrderBySubset(const MeshData& data);

}  // namespace gfx::gl
