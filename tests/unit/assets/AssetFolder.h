#pragma once
// Where the build put the default machine's generated files, and how to read them in tests.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

namespace assettest {

inline std::filesystem::path programFolder() { return LUMDRV_DIST_DIR; }

// A decoded picture's size and pixels (RGBA), or width 0 when it does not decode.
struct Picture {
    int width = 0, height = 0;
    std::string rgba;
    unsigned alphaAt(int x, int y) const { return static_cast<unsigned char>(rgba[(y * width + x) * 4 + 3]); }
};

inline Picture decodePicture(const std::filesystem::path& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    for (int y = 0; y < s->h; ++y) {
        p.rgba.append(static_cast<const char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                      static_cast<size_t>(s->w) * 4);
    }
    SDL_FreeSurface(s);
    return p;
}

}  // namespace assettest
