#include "platform/gfx/gl/GlStateCache.h"

namespace gfx::gl {

void GlStateCache::Enable(GLenum capability, bool on) {
    const auto known = enabled_.find(capability);
    if (known != enabled_.end() && known->second == on) return;
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
    enabled_[capability] = on;
}

void GlStateCache::BlendFunc(GLenum source, GLenum destination) {
    if (source == blendSource_ && destination == blendDestination_) return;
    glBlendFunc(source, destination);
    blendSource_ = source;
    blendDestination_ = destination;
}

void GlStateCache::CullFace(GLenum face) {
    if (face == cullFace_) return;
    glCullFace(face);
    cullFace_ = face;
}

void GlStateCache::UseProgram(GLuint program) {
    if (program == program_) return;
    glUseProgram(program);
    program_ = program;
}

void GlStateCache::BindVertexArray(GLuint vertexArray) {
    if (vertexArray == vertexArray_) return;
    glBindVertexArray(vertexArray);
    vertexArray_ = vertexArray;
}

void GlStateCache::BindTexture(int unit, GLuint texture) {
    if (textures_[unit] == texture) return;
    if (unit != activeUnit_) {
        glActiveTexture(GL_TEXTURE0 + unit);
        activeUnit_ = unit;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    textures_[unit] = texture;
}

void GlStateCache::ForgetBindings() {
    program_ = kUnknown;
    vertexArray_ = kUnknown;
    textures_.fill(kUnknown);
}

}  // namespace gfx::gl
