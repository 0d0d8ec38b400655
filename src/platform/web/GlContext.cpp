// In the browser the context is always WebGL 2, which is OpenGL ES 3.0.

#include "platform/gfx/gl/GlContext.h"

namespace gfx::gl {

GlContext CreateContext(SDL_Window* window) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    return {SDL_GL_CreateContext(window), true};
}

}  // namespace gfx::gl
