#include "platform/gfx/TextPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/TextCoverage.h"

namespace gfx {
namespace {

constexpr uint8_t kBandAlpha = 160;  // the band behind the letters

uint8_t AlphaAt(const SDL_Surface* surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    return static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
}

}  // namespace

Image TextPicture(const std::string& text, int letterHeight) {
    if (text.empty() || letterHeight <= 0) return {};
    const int edge = std::max(1, letterHeight / 12);
    SDL_Surface* letters = TextCoverage(text, letterHeight, 0);
    SDL_Surface* outlined = letters ? TextCoverage(text, letterHeight, edge) : nullptr;
    Image image;
    if (letters && outlined) {
        const int pad = letterHeight / 2;
        image.width = outlined->w + 2 * pad;
        image.height = outlined->h + 2 * pad;
        image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // The outlined letters sit `pad` in; the plain ones `edge` further.
                const int ox = x - pad, oy = y - pad;
                const double ink = AlphaAt(letters, ox - edge, oy - edge) / 255.0;
                const double rim = AlphaAt(outlined, ox, oy) / 255.0;
                const double band = kBandAlpha / 255.0;
                const double alpha = std::max({band, rim, ink});
                const uint8_t grey = static_cast<uint8_t>(std::lround(255 * ink));
                uint8_t* pixel = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
                pixel[0] = pixel[1] = pixel[2] = grey;
                pixel[3] = static_cast<uint8_t>(std::lround(255 * alpha));
            }
        }
    }
    if (letters) SDL_FreeSurface(letters);
    if (outlined) SDL_FreeSurface(outlined);
    return image;
}

}  // namespace gfx
