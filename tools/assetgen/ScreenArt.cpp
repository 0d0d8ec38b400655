// The screen overlays (title logo halves and the two prompts) and the loading window's splash.

#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Palette.h"

namespace assetgen {

using namespace palette;

namespace {

// Prompts are drawn at the size they take on an 800 x 600 screen: W/3 by 0.05 H.
constexpr int kPromptW = 267, kPromptH = 30;

Canvas paintPrompt(const std::string& text, Rgba top, Rgba bottom) {
    Canvas c(kPromptW, kPromptH, kPromptW, kPromptH);
    const TextInk ink = renderText(Typeface::Gothic, text, 0.08);
    drawText(c, ink, 8, 3, kPromptW - 16, kPromptH - 6,
             {linearGradient({0, 4}, top, {0, kPromptH - 4}, bottom), solid(rgb(0x140608, 0.9)), 1.0});
    return c;
}

}  // namespace

Canvas paintLogo() {
    // Both halves together: each half is W/2 by 0.2 H on the screen (400 x 120 at 800 x 600).
    // Each word fills its own half, the two at one letter size, meeting across the middle.
    Canvas c(800, 120, 800, 120);
    constexpr double gap = 14, margin = 12, height = 104;
    const double left = motif::titleAspect("LUMEN"), right = motif::titleAspect("DRIVE");
    const double h = std::min(height, (400 - gap - margin) / std::max(left, right));
    const double top = (120 - h) / 2;
    motif::title(c, "LUMEN", 400 - gap - h * left, top, h * left, h);
    motif::title(c, "DRIVE", 400 + gap, top, h * right, h);
    return c;
}

Canvas logoHalf(const Canvas& logo, int half) {
    const int w = logo.width() / 2;
    return logo.cropped(half * w, 0, w, logo.height());
}

Canvas paintCoinPrompt() { return paintPrompt("INSERT COIN", rgb(0xfff3b8), rgb(kGold)); }

Canvas paintStartPrompt() { return paintPrompt("PRESS START", rgb(0xffffff), rgb(0x7fe3e6)); }

Canvas paintSplash() {
    constexpr double w = 640, h = 480;
    Canvas c(640, 480, w, h, rgb(0x000000));
    c.fill(rectShape(0, 0, w, h), [](Vec2 p) {
        const double t = p.y / h;
        if (t < 0.62) return mix(rgb(kNavy), rgb(0xf28c3a), std::pow(t / 0.62, 1.6));
        return mix(rgb(0x2f6b34), rgb(0x16331a), (t - 0.62) / 0.38);
    });
    c.fill(circleShape({320, 298}, 70), radialGradient({320, 280}, 80, rgb(0xfff1a6), rgb(0xf26b1d)));
    c.fill(rectShape(0, 297.6, w, h), linearGradient({0, 298}, rgb(0x2f6b34), {0, h}, rgb(0x16331a)));
    c.fill(polygonShape({{300, 298}, {340, 298}, {560, h}, {80, h}}),
           linearGradient({0, 298}, rgb(0x6d6a75), {0, h}, rgb(0x3c3a42)));
    for (int i = 0; i < 6; ++i) {
        const double t0 = std::pow((i + 0.2) / 6.0, 1.5), t1 = std::pow((i + 0.6) / 6.0, 1.5);
        c.fill(polygonShape({{320 - 1 - 6 * t0, 298 + 182 * t0},
                             {320 + 1 + 6 * t0, 298 + 182 * t0},
                             {320 + 1 + 6 * t1, 298 + 182 * t1},
                             {320 - 1 - 6 * t1, 298 + 182 * t1}}),
               rgb(0xf6d04a));
    }
    motif::title(c, "LUMEN DRIVE", 40, 70, 560, 110);
    drawText(c, renderText(Typeface::Gothic, "A COIN-OPERATED DRIVING MACHINE"), 120, 190, 400, 24,
             {solid(rgb(kCream)), {}, 1.0});
    for (double side : {-1.0, 1.0}) {
        c.fill(lineShape({320 + side * 19, 299}, {320 + side * 228, h + 2}, 4), rgb(0xf4f1e6));
    }
    c.fill(roundedRect(500, 432, 628, 466, 8), rgb(0x000000, 0.6));
    drawText(c, renderText(Typeface::Condensed, "LOADING..."), 510, 438, 108, 22, {solid(rgb(0xf4f1e6)), {}, 1.0});
    return c;
}

}  // namespace assetgen

namespace assetgen {

Canvas paintIcon() {
    // The round sign's face, cut out of its square picture, on a transparent ground.
    const Canvas face = paintSignFace();
    Canvas icon(256, 256, 200, 200);
    const double scale = face.width() / 200.0;
    icon.fill(circleShape({100, 100}, 99), [&](Vec2 p) {
        const int x = std::clamp(static_cast<int>(p.x * scale), 0, face.width() - 1);
        const int y = std::clamp(static_cast<int>(p.y * scale), 0, face.height() - 1);
        return face.pixel(x, y);
    });
    return icon;
}

}  // namespace assetgen
