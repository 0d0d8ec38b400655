// Processor time of an idle frame loop (clear and present, paced to the display) over a few seconds:
// what the game costs while nothing on screen changes.
// Usage: idle_present_cpu [seconds] [back-buffer width] [back-buffer height]   (defaults 5 800 600)

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/gfx/GlDirect3D.h"
#include "platform/errors/PlatformError.h"

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int Run(double runSeconds, uint32_t width, uint32_t height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("idle", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    auto direct3d = gfx::CreateGlDirect3D();
    gfx::PresentParameters params;
    params.BackBufferWidth = width;
    params.BackBufferHeight = height;
    params.hDeviceWindow = window;
    params.Windowed = true;
    params.EnableAutoDepthStencil = true;
    params.AutoDepthStencilFormat = gfx::FMT_D24S8;
    auto device = direct3d->CreateDevice(0, gfx::DEVTYPE_HAL, window, gfx::CREATE_HARDWARE_VERTEXPROCESSING, params);

    const double cpuStart = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    double elapsed = 0;
    while (elapsed < runSeconds) {
        device->Clear(gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0, 1, 0);
        device->Present();
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double cpu = ProcessorSeconds() - cpuStart;
    std::printf("back buffer %ux%u in a 640x480 window: %d frames in %.2f s (%.1f per second)\n", width, height,
                frames, elapsed, frames / elapsed);
    std::printf("processor time %.2f s: %.1f%% of one core\n", cpu, 100 * cpu / elapsed);
    device.reset();
    direct3d.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
    const int width = argc > 2 ? std::atoi(argv[2]) : 800;
    const int height = argc > 3 ? std::atoi(argv[3]) : 600;
    if (seconds <= 0 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: idle_present_cpu [seconds] [width] [height]\n");
        return 2;
    }
    try {
        return Run(seconds, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    } catch (const platform::PlatformError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
