#include "platform/gfx/TextCoverage.h"

#include <SDL_ttf.h>

namespace gfx {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

SDL_Surface* TextCoverage(const std::string& text, int letterHeight, int outline) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(kFontPath, letterHeight);
    if (!font) return nullptr;
    TTF_SetFontOutline(font, outline);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    return rgba;
}

}  // namespace gfx
