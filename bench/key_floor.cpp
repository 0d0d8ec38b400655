// The least key-to-screen latency a program of this kind can have: an SDL window with an OpenGL 3.3 core
// context that reads its events, clears to a colour and presents, once per refresh of its screen (vertical
// sync where the driver has it, otherwise a wait after the present), and changes the colour on every key
// going down. The key-to-screen benchmark measures the game against this one.
// Usage: key_floor

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <thread>

#include "gl_window.h"

int main() {
    SDL_GLContext context = nullptr;
    SDL_Window* window = OpenGlWindow("key floor", context);
    if (window == nullptr) return 1;
    SDL_GL_SetSwapInterval(1);
    SDL_DisplayMode mode{};
    const int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / hz));

    bool running = true, light = false;
    auto due = std::chrono::steady_clock::now();
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_KEYDOWN && !event.key.repeat) light = !light;
        }
        glClearColor(light ? 0.9f : 0.1f, 0.5f, light ? 0.1f : 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        // Where vertical sync did not wait, the frame waits out the rest of its refresh period.
        due += period;
        const auto now = std::chrono::steady_clock::now();
        if (due > now) std::this_thread::sleep_until(due);
        else due = now;
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
