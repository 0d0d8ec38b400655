// Pictures on the sign and the steering wheel.

#include <cmath>

#include "Art.h"
#include "Palette.h"

namespace assetgen {

using namespace palette;

Canvas paintSignFace() {
    // The whole picture maps onto the round face; its corners are not shown.
    constexpr double s = 200;
    const Vec2 c{100, 100};
    Canvas pic(512, 512, s, s, rgb(kInk));
    // Chequered outer ring.
    constexpr int squares = 36;
    pic.fill(circleShape(c, 100), rgb(0xf4f1e6));
    for (int i = 0; i < squares; ++i) {
        const double a0 = 2 * kPi * i / squares, a1 = 2 * kPi * (i + 1) / squares;
        for (int j = 0; j < 2; ++j) {
            if ((i + j) % 2) continue;
            const double r0 = 84 + j * 8, r1 = r0 + 8;
            pic.fill(polygonShape({{c.x + r0 * std::cos(a0), c.y + r0 * std::sin(a0)},
                                   {c.x + r1 * std::cos(a0), c.y + r1 * std::sin(a0)},
                                   {c.x + r1 * std::cos(a1), c.y + r1 * std::sin(a1)},
                                   {c.x + r0 * std::cos(a1), c.y + r0 * std::sin(a1)}}),
                     rgb(kInk));
        }
    }
    pic.fill(ringShape(c, 82, 84.5), rgb(kGold));
    pic.fill(circleShape(c, 82), radialGradient({90, 80}, 110, rgb(0xe0494f), rgb(kCherryDark)));
    pic.fill(circleShape(c, 66), radialGradient({92, 84}, 80, rgb(0xfff8e2), rgb(0xe9d6a8)));
    motif::title(pic, "LUMEN", 52, 64, 96, 32);
    motif::title(pic, "DRIVE", 52, 104, 96, 32);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 4 + i * kPi / 2;
        motif::sparkle(pic, {c.x + 72 * std::cos(a), c.y + 72 * std::sin(a)}, 7, rgb(kGold));
    }
    return pic;
}

Canvas paintWheelGrip() {
    // u runs round the wheel, v round the rim's tube: finger grooves across, shading along.
    constexpr double w = 512, h = 64;
    Canvas pic(512, 64, w, h);
    pic.fill(rectShape(0, 0, w, h), [](Vec2 p) {
        const double groove = 0.5 + 0.5 * std::cos(p.x / w * 2 * kPi * 36);
        const double shade = 0.75 + 0.25 * std::cos(p.y / h * 2 * kPi);
        return scaled(mix(rgb(0x9e1a22), rgb(0x5e0c12), groove * groove * 0.6), shade);
    });
    return pic;
}

Canvas paintWheelHub() {
    constexpr double s = 100;
    const Vec2 c{50, 50};
    Canvas pic(256, 256, s, s, rgb(0x202020));
    pic.fill(circleShape(c, 50), motif::chromeSheen(0, 100));
    pic.fill(circleShape(c, 42), radialGradient({44, 40}, 56, rgb(0xe0494f), rgb(kCherryDark)));
    pic.fill(ringShape(c, 36, 38), rgb(kGold));
    motif::sparkle(pic, c, 30, rgb(kCream));
    motif::title(pic, "LD", 34, 38, 32, 24);
    return pic;
}

}  // namespace assetgen
