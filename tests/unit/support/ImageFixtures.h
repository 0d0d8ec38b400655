#pragma once
// Small image files for tests, written with the image library: each pixel's red byte is its x, its
// green byte its y.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

namespace fixtures {

enum class ImageType { Png, Bmp, Jpeg };

inline void WriteImage(const std::filesystem::path& path, int width, int height, ImageType type = ImageType::Png) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            row[4 * x] = uint8_t(x), row[4 * x + 1] = uint8_t(y), row[4 * x + 2] = 0, row[4 * x + 3] = 255;
        }
    }
    switch (type) {
        case ImageType::Png: IMG_SavePNG(surface, path.c_str()); break;
        case ImageType::Bmp: SDL_SaveBMP(surface, path.c_str()); break;
        case ImageType::Jpeg: IMG_SaveJPG(surface, path.c_str(), 95); break;
    }
    SDL_FreeSurface(surface);
}

}  // namespace fixtures
