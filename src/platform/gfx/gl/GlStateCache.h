#pragma once
// The OpenGL state the device last set, so that each draw sends only what changed since the one before.

#include <epoxy/gl.h>

#include <array>
#include <map>

#include "platform/gfx/gl/FixedFunctionShaders.h"

namespace gfx::gl {

class GlStateCache {
public:
    void Enable(GLenum capability, bool on);
    void BlendFunc(GLenum source, GLenum destination);
    void CullFace(GLenum face);
    void UseProgram(GLuint program);
    void BindVertexArray(GLuint vertexArray);
    void BindTexture(int unit, GLuint texture);
    // To be called after OpenGL calls made elsewhere (creating textures, meshes or programs) may have
    // changed the bindings and the program in use: the next request of each is sent again.
    void ForgetBindings();

private:
    static constexpr GLuint kUnknown = ~0u;
    std::map<GLenum, bool> enabled_;
    GLenum blendSource_ = 0, blendDestination_ = 0, cullFace_ = 0;
    GLuint program_ = kUnknown, vertexArray_ = kUnknown;
    int activeUnit_ = -1;
    std::array<GLuint, kTextureStages> textures_{kUnknown, kUnknown, kUnknown};
};

}  // namespace gfx::gl
