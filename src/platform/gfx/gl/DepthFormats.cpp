#include "platform/gfx/gl/DepthFormats.h"

#include "platform/gfx/D3DTypes.h"

namespace gfx::gl {

GLenum DepthRenderbufferFormat(uint32_t depthFormat) {
    switch (depthFormat) {
        case FMT_D32: return GL_DEPTH_COMPONENT32;
        case FMT_D24S8: return GL_DEPTH24_STENCIL8;
        case FMT_D16: return GL_DEPTH_COMPONENT16;
        default: return 0;
    }
}

bool ContextAcceptsDepthFormat(uint32_t depthFormat) {
    const GLenum format = DepthRenderbufferFormat(depthFormat);
    if (format == 0) return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint framebuffer = 0, buffers[2] = {};
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 16, 16);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, format, 16, 16);
    const GLenum attachment = format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffers[1]);
    GLint depthBits = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_DEPTH_SIZE, &depthBits);
    const bool accepted = glGetError() == GL_NO_ERROR &&
                          glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && depthBits > 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glDeleteRenderbuffers(2, buffers);
    glDeleteFramebuffers(1, &framebuffer);
    return accepted;
}

}  // namespace gfx::gl
