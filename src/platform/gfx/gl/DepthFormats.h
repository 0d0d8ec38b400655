#pragma once
// The depth-buffer formats the device offers, as OpenGL renderbuffer formats.

#include <epoxy/gl.h>

#include <cstdint>

namespace gfx::gl {

// The renderbuffer format for a depth format code (D32, D24S8, D16); 0 for any other code.
GLenum DepthRenderbufferFormat(uint32_t depthFormat);

// True when the current context can draw into a framebuffer with that depth format (creates and
// deletes a small framebuffer to find out).
bool ContextAcceptsDepthFormat(uint32_t depthFormat);

}  // namespace gfx::gl
