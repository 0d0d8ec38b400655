#include "platform/window/WindowPicture.h"

namespace window {

void DrawWindowPicture(SDL_Window* window, SDL_Surface* picture) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_BlitScaled(picture, nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window);
}

// The picture is in the window's own surface, which goes with the window.
void RemoveWindowPicture(SDL_Window*) {}

}  // namespace window
