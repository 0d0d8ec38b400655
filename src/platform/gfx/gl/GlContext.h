#pragma once
// The OpenGL context the device draws with: OpenGL 3.3 core where the driver offers it, else OpenGL ES
// 3.0 (the same shaders run on both). LUMDRV_GL=es in the environment asks for OpenGL ES directly.

#include <SDL.h>

namespace gfx::gl {

struct GlContext {
    SDL_GLContext context = nullptr;  // null when neither kind could be made
    bool es = false;
};

// Makes the context on `window` (made with SDL_WINDOW_OPENGL) and makes it current.
GlContext CreateContext(SDL_Window* window);

// The first lines of every shader source in the context's language.
const char* ShaderVersionLines(bool es);

}  // namespace gfx::gl
