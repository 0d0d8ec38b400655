#include "Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int kRenderSize = 220;  // points; the ink is scaled down into the picture

const char* fontPath(Typeface face) {
    switch (face) {
        case Typeface::Display:
            return "/usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf";
        case Typeface::Condensed:
            return "/usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Bold.otf";
        case Typeface::Gothic:
            return "/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf";
    }
    return "";
}

// The fonts opened so far, closed again when the program ends.
class FontCache {
public:
    ~FontCache() {
        for (auto& [face, font] : open_) TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }

    TTF_Font* get(Typeface face) {
        if (auto it = open_.find(face); it != open_.end()) return it->second;
        if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        const char* path = fontPath(face);
        if (!std::filesystem::exists(path)) {
            throw std::runtime_error(std::string("font not found: ") + path + " (install fonts-urw-base35)");
        }
        TTF_Font* font = TTF_OpenFont(path, kRenderSize);
        if (!font) throw std::runtime_error(TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        TTF_SetFontKerning(font, 1);
        open_[face] = font;
        return font;
    }

private:
    std::map<Typeface, TTF_Font*> open_;
};

TTF_Font* openFont(Typeface face) {
    static FontCache fonts;
    return fonts.get(face);
}

Mask surfaceAlpha(SDL_Surface* rendered, int offset, int width, int height) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    Mask m{width, height, std::vector<float>(static_cast<size_t>(width) * height, 0.0f)};
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const int tx = x + offset, ty = y + offset;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            m.alpha[static_cast<size_t>(ty) * width + tx] = row[x * 4 + 3] / 255.0f;
        }
    }
    SDL_FreeSurface(s);
    return m;
}

Mask crop(const Mask& m, int x0, int y0, int x1, int y1) {
    Mask out{x1 - x0, y1 - y0, {}};
    out.alpha.reserve(static_cast<size_t>(out.width) * out.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) out.alpha.push_back(m.alpha[static_cast<size_t>(y) * m.width + x]);
    }
    return out;
}

}  // namespace

TextInk renderText(Typeface face, const std::string& text, double outlineWidth) {
    TTF_Font* font = openFont(face);
    const int outlinePx = static_cast<int>(std::lround(outlineWidth * TTF_FontHeight(font)));
    const SDL_Color white{255, 255, 255, 255};

    TTF_SetFontOutline(font, 0);
    SDL_Surface* inner = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!inner) throw std::runtime_error(TTF_GetError());
    const int w = inner->w + 2 * outlinePx, h = inner->h + 2 * outlinePx;
    TextInk ink{surfaceAlpha(inner, outlinePx, w, h), {}};
    SDL_FreeSurface(inner);
    if (outlinePx > 0) {
        TTF_SetFontOutline(font, outlinePx);
        SDL_Surface* outer = TTF_RenderUTF8_Blended(font, text.c_str(), white);
        TTF_SetFontOutline(font, 0);
        if (!outer) throw std::runtime_error(TTF_GetError());
        ink.outline = surfaceAlpha(outer, 0, w, h);
        SDL_FreeSurface(outer);
        for (size_t i = 0; i < ink.outline.alpha.size(); ++i) {
            ink.outline.alpha[i] = std::max(ink.outline.alpha[i], ink.fill.alpha[i]);
        }
    }

    const Mask& bounds = outlinePx > 0 ? ink.outline : ink.fill;
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (bounds.alpha[static_cast<size_t>(y) * w + x] > 0.0f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
        }
    }
    if (x1 <= x0) return ink;
    x0 = std::max(0, x0 - 2);
    y0 = std::max(0, y0 - 2);
    x1 = std::min(w, x1 + 2);
    y1 = std::min(h, y1 + 2);
    ink.fill = crop(ink.fill, x0, y0, x1, y1);
    if (outlinePx > 0) ink.outline = crop(ink.outline, x0, y0, x1, y1);
    return ink;
}

double inkAspect(const TextInk& ink, double squeeze) { return ink.fill.width * squeeze / std::max(1, ink.fill.height); }

void drawTextAt(Canvas& canvas, const TextInk& ink, double left, double top, double height, const TextStyle& style) {
    const double w = height * inkAspect(ink, style.squeeze);
    if (ink.outline.width > 0 && style.outline) canvas.fillMask(ink.outline, left, top, w, height, style.outline);
    canvas.fillMask(ink.fill, left, top, w, height, style.fill);
}

void drawText(Canvas& canvas, const TextInk& ink, double boxLeft, double boxTop, double boxW, double boxH,
              const TextStyle& style) {
    const double aspect = inkAspect(ink, style.squeeze);
    const double h = std::min(boxH, boxW / aspect);
    drawTextAt(canvas, ink, boxLeft + (boxW - h * aspect) / 2, boxTop + (boxH - h) / 2, h, style);
}

}  // namespace assetgen
