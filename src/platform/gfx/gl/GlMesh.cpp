#include "platform/gfx/gl/GlMesh.h"

#include <cstddef>

#include "platform/gfx/gl/FixedFunctionShaders.h"
#include "platform/gfx/gl/GlCheck.h"
#include "platform/gfx/gl/GlDevice.h"

namespace gfx::gl {

GlMesh::GlMesh(GlDevice& device, const MeshData& data, std::shared_ptr<bool> contextLife)
    : device_(device), contextLife_(std::move(contextLife)) {
    SubsetOrder order = OrderBySubset(data);
    subsets_ = std::move(order.subsets);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.indices.size() * sizeof(uint32_t)),
                 order.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(ATTRIB_POSITION);
    glVertexAttribPointer(ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(ATTRIB_NORMAL);
    glVertexAttribPointer(ATTRIB_NORMAL, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(ATTRIB_TEXCOORD0);
    glVertexAttribPointer(ATTRIB_TEXCOORD0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    CheckGl("a mesh");
}

GlMesh::~GlMesh() {
    if (!*contextLife_) return;
    glDeleteVertexArrays(1, &vertexArray_);
    const GLuint buffers[] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
}

void GlMesh::DrawSubset(uint32_t subset) {
    if (!*contextLife_) ThrowDeviceError("The mesh's graphics device is gone");
    if (subset >= subsets_.size() || subsets_[subset].count == 0) return;
    device_.DrawMeshTriangles(vertexArray_, subsets_[subset].first, subsets_[subset].count);
}

}  // namespace gfx::gl
