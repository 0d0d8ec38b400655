// Lines of text drawn over the picture: the notice, attract mode's line of the keys and the frame figures.

#include <algorithm>
#include <cmath>

#include "config/KeyHints.h"
#include "engine/frmMain.h"
#include "platform/gfx/TextPicture.h"
#include "scene/Overlays.h"

namespace {

constexpr double kNoticeCentre = 0.82;   // of the screen's height, above the prompts
constexpr double kKeyHintBottom = 0.945;  // just above the coin and start prompts
constexpr double kLetterHeight = 0.035;   // of the screen's height
constexpr double kStatsCentre = 0.04;   // of the screen's height, at the top
constexpr double kWidest = 0.96;          // of the screen's width; a longer line is made smaller

// The text's texture, pixel for pixel on a screen of that height, and its quad centred across the screen
// with its middle at `centreY`; false when the text cannot be drawn.
bool TextOverlay(gfx::Device& device, const std::string& text, double screenWidth, double screenHeight, double centreY,
                 engine::Quad& quad, std::shared_ptr<gfx::Texture>& texture) {
    const gfx::Image picture =
        gfx::TextPicture(text, std::max(8, static_cast<int>(std::lround(kLetterHeight * screenHeight))));
    if (picture.width == 0) return false;
    const double scale = std::min(1.0, kWidest * screenWidth / picture.width);
    const double width = picture.width * scale, height = picture.height * scale;
    texture = device.CreateTexture(picture, 1, gfx::POOL_MANAGED);
    const double left = (screenWidth - width) / 2;
    quad = scene::MakeQuad(left, left + width, centreY - height / 2, centreY + height / 2);
    return true;
}

}  // namespace

void frmMain::ShowNotice(const std::string& text, uint32_t lastsMs) {
    if (!dx.d3dDevice) return;
    auto& notice = overlays.notice;
    if (!TextOverlay(*dx.d3dDevice, text, settings.screenWidth, settings.screenHeight,
                     kNoticeCentre * settings.screenHeight, notice.quad, notice.texture))
        return;
    notice.shownAt = clock_.Now();
    notice.lastsMs = lastsMs;
}

void frmMain::BuildKeyHint() {
    if (!dx.d3dDevice || !display.keyHints) return;
    const double h = settings.screenHeight;
    // Its middle sits half a line's band above the prompts.
    const double centre = kKeyHintBottom * h - kLetterHeight * h;
    TextOverlay(*dx.d3dDevice, config::KeyHintText(settings), settings.screenWidth, h, centre, overlays.keyHintQuad,
                overlays.keyHintTexture);
}

void frmMain::BuildStats() {
    if (!dx.d3dDevice) return;
    TextOverlay(*dx.d3dDevice, StatsText(), settings.screenWidth, settings.screenHeight,
                kStatsCentre * settings.screenHeight, overlays.statsQuad, overlays.statsTexture);
}
