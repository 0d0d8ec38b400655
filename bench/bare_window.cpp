// The least a program of this kind can do before its first picture: an SDL window with an OpenGL 3.3 core
// context, cleared to a colour and presented once; then it waits for the window to be closed. The start-up
// benchmark measures the game's first frame against this one's.
// Usage: bare_window

#include <SDL.h>
#include <epoxy/gl.h>

#include "gl_window.h"

int main() {
    SDL_GLContext context = nullptr;
    SDL_Window* window = OpenGlWindow("bare window", context);
    if (window == nullptr) return 1;
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);

    SDL_Event event;
    bool running = true;
    while (running && SDL_WaitEvent(&event)) running = event.type != SDL_QUIT;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
