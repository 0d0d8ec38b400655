#pragma once
// The letters of a line of text in the system's sans-serif font (DejaVu Sans Bold), for TextPicture.

#include <SDL.h>

#include <string>

namespace gfx {

// The letters' coverage in the alpha byte of an RGBA32 surface, `outline` pixels grown; null when the font
// cannot be opened or the text drawn. The caller frees the surface.
SDL_Surface* TextCoverage(const std::string& text, int letterHeight, int outline);

}  // namespace gfx
