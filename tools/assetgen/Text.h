#pragma once
// Lettering for the generated art, rendered with the fonts of the Debian font packages.

#include <string>

#include "Canvas.h"

namespace assetgen {

enum class Typeface {
    Display,    // heavy rounded serif for the title and headlines
    Condensed,  // bold narrow sans for prompts and small print
    Gothic,     // geometric sans for numbers and labels
};

// The text's ink, cut to its bounds; `outline` is the ink grown by `outlineWidth` (as a fraction of the
// line height), in the same frame.
struct TextInk {
    Mask fill;
    Mask outline;
};

TextInk renderText(Typeface face, const std::string& text, double outlineWidth = 0.0);

struct TextStyle {
    Paint fill;
    Paint outline;         // used when the ink was rendered with an outline
    double squeeze = 1.0;  // width factor applied on top of the font's own shape
};

// Draws the ink centred in the box, as large as fits (keeping the letters' shape apart from squeeze).
// Draws the ink with its top-left corner at (left, top), `height` high.
void drawTextAt(Canvas& canvas, const TextInk& ink, double left, double top, double height, const TextStyle& style);
// Width over height of the ink as drawText and drawTextAt lay it out.
double inkAspect(const TextInk& ink, double squeeze = 1.0);

void drawText(Canvas& canvas, const TextInk& ink, double boxLeft, double boxTop, double boxW, double boxH,
              const TextStyle& style);

}  // namespace assetgen
