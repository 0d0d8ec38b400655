#pragma once
// Lines of text drawn into a picture in a small built-in capital-letter font: white letters on a dark,
// nearly opaque ground, for screens the machine's own art does not cover.

#include <string>
#include <vector>

#include "platform/gfx/Image.h"

namespace engine {

// Each character a cell of 12 x 18 pixels, a margin of one cell around; small letters are drawn as
// capitals, characters the font lacks as "?".
gfx::Image TextPicture(const std::vector<std::string>& lines);

}  // namespace engine
