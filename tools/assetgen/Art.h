#pragma once
// The machine's pictures: textures of the three models, the screen overlays and the splash.

#include <string>

#include "Canvas.h"
#include "Text.h"
#include "config/MachineFiles.h"

namespace assetgen {

// Backglass: its own picture (no lamp lit, the car at the start) and the roulette frames 1 to 20, each
// lighting lamp k with the car driven to spot k on the painted road.
constexpr int kBackglassFrames = machine_files::kBackglassFrameFiles;
Canvas paintBackglassScene();                           // the painting under the car and lamps
Canvas paintBackglass(const Canvas& scene, int frame);  // 0: the panel's own picture

// Cabinet textures.
Canvas paintWood();
Canvas paintSideArt();
Canvas paintFrontPanel();
Canvas paintConsole();
Canvas paintDash();
Canvas paintMarquee();
Canvas paintChrome();
Canvas paintCard();
Canvas paintBack();

// Sign and wheel textures.
Canvas paintSignFace();
Canvas paintWheelGrip();
Canvas paintWheelHub();

// Screen pictures.
Canvas paintLogo();  // the whole title; cut into two halves for the overlays
Canvas logoHalf(const Canvas& logo, int half);
Canvas paintCoinPrompt();
Canvas paintStartPrompt();
Canvas paintSplash();
// The program's icon for menus and the window: the sign's face.
Canvas paintIcon();

// Shared motifs of the machine's art.
namespace motif {
// The title lettering with chrome face and red outline, fitted into the box.
void title(Canvas& c, const std::string& text, double left, double top, double w, double h, double squeeze = 1.0);
double titleAspect(const std::string& text);  // width over height of the title lettering
// A chrome-like vertical sheen for metal parts.
Paint chromeSheen(double top, double bottom);
// A five-pointed 1960s star burst.
void sparkle(Canvas& c, Vec2 centre, double r, Rgba colour);
}  // namespace motif

}  // namespace assetgen
