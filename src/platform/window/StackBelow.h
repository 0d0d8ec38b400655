#pragma once
// Asks the window manager to keep a window below the others (the X11 window state "below"); nothing on
// other window systems or without a window manager.

struct SDL_Window;

namespace window {

// For a window that has been shown.
void KeepBelowOthers(SDL_Window* window);

}  // namespace window
