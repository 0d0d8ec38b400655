#pragma once
// Each screen's number shown large on it, so that a person setting up a cabinet sees which is which.

#include <cstdint>
#include <vector>

#include "platform/gfx/Image.h"
#include "platform/window/Screens.h"

namespace window {

// The number in white figures of seven bars on black, filling about half the picture's height.
gfx::Image NumberPicture(int number, int width, int height);

// Covers each screen with its number for `milliseconds`, letting window events run meanwhile.
void ShowScreenNumbers(const std::vector<Screen>& screens, uint32_t milliseconds);

}  // namespace window
