#include "platform/gfx/gl/GlContext.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

namespace gfx::gl {
namespace {

bool EsAsked() {
    const char* asked = std::getenv("LUMDRV_GL");
    return asked != nullptr && std::strcmp(asked, "es") == 0;
}

// A context of the given kind, or null when the driver does not give one of at least that version.
SDL_GLContext TryContext(SDL_Window* window, bool es) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) return nullptr;
    if (static_cast<bool>(epoxy_is_desktop_gl()) == es || epoxy_gl_version() < (es ? 30 : 33)) {
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return context;
}

}  // namespace

GlContext CreateContext(SDL_Window* window) {
    if (!EsAsked())
        if (SDL_GLContext context = TryContext(window, false)) return {context, false};
    return {TryContext(window, true), true};
}

}  // namespace gfx::gl
