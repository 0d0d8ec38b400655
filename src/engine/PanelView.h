#pragma once
// One picture of the cabinet shown flat and head-on on a device of its own (the backglass, the marquee):
// turned by whole quarter turns, as large as fits, centred between black bars; drawn and presented only
// when the picture changes or the window lost what it showed.

#include <cstdint>

#include "engine/SceneTables.h"
#include "platform/gfx/Device.h"

namespace engine {

// The quad that shows a picture of pictureWidth x pictureHeight turned `rotation` degrees clockwise (0, 90,
// 180 or 270) in a target of targetWidth x targetHeight pixels.
Quad PanelQuad(int pictureWidth, int pictureHeight, int rotation, int targetWidth, int targetHeight);

class PanelView {
public:
    // The device draws into a back buffer of width x height.
    PanelView(gfx::Device& device, int width, int height, int rotation);

    // Shows the picture (none: black), unless it is the one shown.
    void Show(gfx::Texture* picture);
    // The window system lost the picture (the window was exposed or resized): the next Show draws again.
    void Invalidate() { drawn_ = false; }

private:
    gfx::Device& device_;
    int width_, height_, rotation_;
    gfx::Texture* shown_ = nullptr;
    bool drawn_ = false;
};

}  // namespace engine
