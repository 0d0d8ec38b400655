// PNG decoding as scene loading does it (the file's bytes straight into RGBA) against the image library's
// decoding followed by its conversion to RGBA, on the default machine's pictures, in turns over several
// rounds. Reports each one's total time per round and whether their pixels are the same.
// Usage: image_decode <program folder> <rounds>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/ImageFile.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reference: the image library's own decoder, then its conversion to RGBA bytes row by row.
std::vector<uint8_t> LibraryRgba(const std::vector<uint8_t>& bytes) {
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (decoded == nullptr) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr) return {};
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: image_decode <program folder> <rounds>\n");
        return 2;
    }
    std::vector<std::vector<uint8_t>> files;
    size_t pixels = 0;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        if (entry.path().extension() != ".png") continue;
        files.push_back(FileBytes(entry.path()));
    }
    if (files.empty()) {
        std::fprintf(stderr, "no pictures under %s\n", argv[1]);
        return 1;
    }
    const int rounds = std::atoi(argv[2]);
    std::vector<double> ours, library;
    bool same = true;
    for (int round = 0; round < rounds; ++round) {
        double oursMs = 0, libraryMs = 0;
        pixels = 0;
        for (const auto& bytes : files) {
            auto start = Clock::now();
            const gfx::Image image = gfx::DecodeImage(bytes, "picture");
            oursMs += MillisecondsSince(start);
            start = Clock::now();
            const std::vector<uint8_t> reference = LibraryRgba(bytes);
            libraryMs += MillisecondsSince(start);
            same = same && image.rgba == reference;
            pixels += static_cast<size_t>(image.width) * image.height;
        }
        ours.push_back(oursMs);
        library.push_back(libraryMs);
    }
    std::sort(ours.begin(), ours.end());
    std::sort(library.begin(), library.end());
    std::printf("%zu pictures, %.1f million pixels, median of %d rounds\n", files.size(), pixels / 1e6, rounds);
    std::printf("straight to RGBA: %.1f ms\n", ours[ours.size() / 2]);
    std::printf("image library and conversion: %.1f ms\n", library[library.size() / 2]);
    std::printf("pixels %s\n", same ? "identical" : "DIFFER");
    return same ? 0 : 1;
}
