#include "platform/gfx/DepthFormatProbe.h"

#include <SDL.h>

#include "platform/gfx/D3DTypes.h"
#include "platform/gfx/gl/DepthFormats.h"
#include "platform/gfx/gl/GlContext.h"

namespace gfx {

// Asks a throwaway hidden window's OpenGL context.
void DepthFormatProbe::Probe() {
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) return;
    if (SDL_GLContext context = gl::CreateContext(window).context) {
        for (uint32_t format : {FMT_D32, FMT_D24S8, FMT_D16})
            if (gl::ContextAcceptsDepthFormat(format)) accepted_.insert(format);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    if (previousContext != nullptr) SDL_GL_MakeCurrent(previousWindow, previousContext);
}

}  // namespace gfx
