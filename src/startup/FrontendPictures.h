#pragma once
// The pictures the front-ends show beside a machine, as PNG files' bytes: the machine in attract mode, its
// logo (the two halves side by side, as the top of the screen shows them), the loading window's picture.

#include <string>

#include "startup/FrontendFiles.h"

namespace MainModule {

// The width and height of the attract-mode picture.
constexpr int kPictureWidth = 640, kPictureHeight = 480;

// The PNG file's bytes of the machine's picture. Throws platform::PlatformError with the reason when it
// cannot be made (a file missing or broken, no display to draw on).
std::string PictureOf(const std::string& gameName, Picture picture);

}  // namespace MainModule
