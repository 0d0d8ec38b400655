#pragma once
// Lines of text drawn into a picture for the screen: white letters with a dark edge on a half-clear dark
// band, in the system's sans-serif font (DejaVu Sans Bold).

#include <string>

#include "platform/gfx/Image.h"

namespace gfx {

// The text, `letterHeight` pixels high, padded by half that around it; an empty picture when the text is
// empty or the font cannot be opened.
Image TextPicture(const std::string& text, int letterHeight);

}  // namespace gfx
