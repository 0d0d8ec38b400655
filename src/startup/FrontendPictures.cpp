#include "startup/FrontendPictures.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "config/ConfigFile.h"
#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "platform/errors/PlatformError.h"
#include "platform/files/Files.h"
#include "platform/gfx/FileBytes.h"
#include "platform/gfx/ImageFile.h"
#include "platform/gfx/PngFile.h"
#include "platform/window/Window.h"
#include "scene/MachineLayout.h"
#include "startup/Program.h"

namespace MainModule {
namespace {

gfx::Image ImageOfFile(const std::string& path) {
    const std::string file = files::Resolve(path);
    return gfx::DecodeImage(gfx::ReadFileBytes(file), file);
}

// The two pictures side by side, tops aligned, on black.
gfx::Image SideBySide(const gfx::Image& left, const gfx::Image& right) {
    gfx::Image joined;
    joined.width = left.width + right.width;
    joined.height = std::max(left.height, right.height);
    joined.rgba.assign(static_cast<size_t>(joined.width) * joined.height * 4, 0);
    for (int y = 0; y < joined.height; ++y) {
        uint8_t* row = joined.rgba.data() + static_cast<size_t>(y) * joined.width * 4;
        if (y < left.height) std::memcpy(row, left.rgba.data() + static_cast<size_t>(y) * left.width * 4, left.width * 4);
        if (y < right.height)
            std::memcpy(row + left.width * 4, right.rgba.data() + static_cast<size_t>(y) * right.width * 4, right.width * 4);
    }
    return joined;
}

// The machine drawn by the game itself, with the player's settings but for the size and the sound.
gfx::Image AttractModePicture(const std::string& gameName) {
    auto program = std::make_unique<Program>(window::WindowTimers());
    config::loadcfg(program->settings);
    program->settings.screenWidth = kPictureWidth;
    program->settings.screenHeight = kPictureHeight;
    program->settings.musicEnabled = false;
    program->settings.soundFxEnabled = false;
    program->gameName = gameName;
    gfx::Image picture = program->mainWindow.DrawAttractPicture();
    if (picture.width == 0) throw platform::PlatformError(platform::ERR_DEVICE, "the scene could not be set up");
    return picture;
}

}  // namespace

std::string PictureOf(const std::string& gameName, Picture picture) {
    using namespace machine_files;
    gfx::Image image;
    switch (picture) {
        case Picture::Screenshot: image = AttractModePicture(gameName); break;
        case Picture::Marquee:
            image = SideBySide(ImageOfFile(scene::LogoPath(gameName, 1)), ImageOfFile(scene::LogoPath(gameName, 2)));
            break;
        case Picture::Title: image = ImageOfFile(InMachineFolders(kGraphicsFolder + kSplash)); break;
    }
    const auto png = gfx::EncodePng(image);
    if (!png) throw platform::PlatformError(platform::ERR_DEVICE, "the picture could not be encoded");
    return *png;
}

}  // namespace MainModule
