#pragma once
// A mesh of the OpenGL device: its vertices and its triangles sorted by subset in GL buffers.

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/gl/SubsetOrder.h"

namespace gfx::gl {

class GlDevice;

class GlMesh : public Mesh {
public:
    // Throws platform::PlatformError when the data is inconsistent.
    GlMesh(GlDevice& device, const MeshData& data, std::shared_ptr<bool> contextLife);
    ~GlMesh() override;
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    uint32_t SubsetCount() const override { return static_cast<uint32_t>(subsets_.size()); }
    // Draws the triangles of the subset with the device's current state; a subset without triangles
    // (or beyond the last) draws nothing.
    void DrawSubset(uint32_t subset) override;

private:
    GlDevice& device_;
    std::shared_ptr<bool> contextLife_;
    std::vector<IndexRun> subsets_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace gfx::gl
