#pragma once
// A picture over the whole of a window (the loading window's).

#include <SDL.h>

namespace window {

// Draws `picture` (RGBA, four bytes a pixel) stretched over the window.
void DrawWindowPicture(SDL_Window* window, SDL_Surface* picture);
// The window is going: a picture drawn for it outside the window itself goes too.
void RemoveWindowPicture(SDL_Window* window);

}  // namespace window
