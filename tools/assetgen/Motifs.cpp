#include <cmath>

#include "Art.h"

namespace assetgen::motif {

namespace {
TextInk titleInk(const std::string& text) { return renderText(Typeface::Display, text, 0.07); }
}  // namespace

double titleAspect(const std::string& text) {
    const TextInk ink = titleInk(text);
    return double(ink.fill.width) / ink.fill.height;
}

void title(Canvas& c, const std::string& text, double left, double top, double w, double h, double squeeze) {
    const TextInk ink = titleInk(text);
    // Shadow, then the red outline, then the chrome face.
    const double shadow = h * 0.04;
    TextStyle shade{solid(rgb(0x000000, 0.55)), solid(rgb(0x000000, 0.55)), squeeze};
    drawText(c, ink, left + shadow, top + shadow, w, h, shade);
    TextStyle style{[&](Vec2 p) {
                        const double t = (p.y - top) / h;
                        // Bright sky above a dark horizon line, like polished metal.
                        if (t < 0.52) return mix(rgb(0xfffbe8), rgb(0xf2c14e), t / 0.52);
                        return mix(rgb(0xb5651d), rgb(0xffe08a), (t - 0.52) / 0.48);
                    },
                    solid(rgb(0xb3121f)), squeeze};
    drawText(c, ink, left, top, w, h, style);
}

Paint chromeSheen(double top, double bottom) {
    return [=](Vec2 p) {
        const double t = (p.y - top) / (bottom - top);
        const double v = 0.62 + 0.3 * std::cos(t * 9.0) * std::exp(-t * 0.8) + 0.12 * std::cos(t * 23.0);
        return Rgba{v, v, v * 1.04, 1};
    };
}

void sparkle(Canvas& c, Vec2 centre, double r, Rgba colour) { c.fill(starShape(centre, r, r * 0.38, 5, 0), colour); }

}  // namespace assetgen::motif
