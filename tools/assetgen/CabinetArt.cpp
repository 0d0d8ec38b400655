// The cabinet's painted surfaces. Each picture is laid out in the model's own units over the surface it
// covers (the front ones are seen stretched sideways by the program's projection, so their lettering is
// drawn narrow to read at its natural shape there).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Art.h"
#include "Layout.h"
#include "Palette.h"

namespace assetgen {
namespace {

using namespace palette;

constexpr double kFrontSqueeze = 0.5625;  // the 0.75 aspect against a 4 : 3 window

// Smooth deterministic value noise in [0, 1].
double valueNoise(double x, double y) {
    auto hash = [](int xi, int yi) {
        uint32_t h = static_cast<uint32_t>(xi) * 374761393u + static_cast<uint32_t>(yi) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
    };
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = hash(x0, y0) + (hash(x0 + 1, y0) - hash(x0, y0)) * sx;
    const double bottom = hash(x0, y0 + 1) + (hash(x0 + 1, y0 + 1) - hash(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Walnut: long grain lines running down the picture, bent by slow noise, with fine pores.
Paint woodGrain() {
    return [](Vec2 p) {
        const double bend = valueNoise(p.x * 0.02, p.y * 0.006) * 9 + valueNoise(p.x * 0.06, p.y * 0.02) * 2;
        const double rings = p.x * 0.11 + bend;
        const double line = std::pow(0.5 + 0.5 * std::sin(rings * 2 * kPi), 6);
        const double pores = valueNoise(p.x * 0.9, p.y * 0.08);
        const double t = 0.55 + 0.25 * valueNoise(p.x * 0.03, p.y * 0.01) - 0.35 * line - 0.12 * pores;
        return mix(rgb(0x3a1c0c), rgb(0x9a6238), std::clamp(t, 0.0, 1.0));
    };
}

// Places the side panel's design on one half of the side picture. The design is laid out in model units
// with dx = z + 96 from the machine's front; on the left-hand side the layout is mirrored (front at the
// right) while the lettering still reads left to right.
struct SideHalf {
    double offset;
    bool mirrored;
    static constexpr double kSpan = 226;
    double x(double dx) const { return offset + (mirrored ? kSpan - dx : dx); }
    Vec2 at(double dx, double y) const { return {x(dx), y}; }
    double left(double dx, double w) const { return mirrored ? x(dx + w) : x(dx); }
};

// A roadster seen from the side, nose toward the machine's front, `length` long, wheels on `ground`.
void paintSideCar(Canvas& c, const SideHalf& half, double front, double ground, double length) {
    const double k = length / 100;
    auto p = [&](double x, double y) { return half.at(front + x * k, ground - y * k); };
    c.fill(ellipseShape(p(50, 1), 52 * k, 3 * k), rgb(0x000000, 0.35));
    c.fill(polygonShape({p(44, 24), p(49, 35), p(53, 35), p(55, 25)}), rgb(0x9fd4f0, 0.9));
    c.fill(polygonShape({p(1, 13), p(3, 20), p(18, 24), p(44, 25), p(58, 26), p(82, 28), p(97, 26), p(100, 19),
                         p(99, 10), p(1, 10)}),
           linearGradient(p(0, 28), rgb(0xff5a4a), p(0, 10), rgb(0x8c1016)));
    c.fill(lineShape(p(6, 18), p(96, 20), 1.6 * k), rgb(kCream));
    for (double x : {20.0, 80.0}) {
        c.fill(circleShape(p(x, 10), 9 * k), rgb(0x151515));
        c.fill(circleShape(p(x, 10), 4.5 * k), motif::chromeSheen(ground - 14.5 * k, ground - 5.5 * k));
    }
}

void paintSidePanel(Canvas& c, const SideHalf& half) {
    constexpr double w = SideHalf::kSpan, h = 550;
    const double x0 = half.offset;
    c.fill(rectShape(x0, 0, x0 + w, h), linearGradient({0, 0}, rgb(kTurquoise), {0, h}, rgb(kTurquoiseDark)));
    // A cream sweep rising toward the back, parallel to the console, edged in cherry red.
    c.fill(polygonShape({half.at(0, 452), half.at(0, 412), half.at(w, 282), half.at(w, 322)}), rgb(kCherry));
    c.fill(polygonShape({half.at(0, 446), half.at(0, 418), half.at(w, 288), half.at(w, 316)}), rgb(kCream));
    // Chequered flag band above the floor, between chrome strips.
    constexpr double sq = w / 16;
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double y = h - 70 + j * sq;
            c.fill(rectShape(x0 + i * sq, y, x0 + (i + 1) * sq, y + sq), ((i + j) % 2) ? rgb(kInk) : rgb(0xf4f1e6));
        }
    }
    c.fill(rectShape(x0, h - 76, x0 + w, h - 70), motif::chromeSheen(h - 76, h - 70));
    c.fill(rectShape(x0, h - 28, x0 + w, h - 22), motif::chromeSheen(h - 28, h - 22));
    // The title on the upper body (dx 96 to 226), a star burst behind it.
    c.fill(starShape(half.at(161, 96), 70, 38, 12, 0.1), rgb(0x43b8b8, 0.55));
    motif::title(c, "LUMEN", half.left(104, 114), 34, 114, 52);
    motif::title(c, "DRIVE", half.left(104, 114), 92, 114, 52);
    for (Vec2 s :
         {Vec2{118, 20}, Vec2{210, 168}, Vec2{112, 196}, Vec2{176, 236}, Vec2{136, 262}, Vec2{205, 500 - 60}}) {
        motif::sparkle(c, half.at(s.x, s.y), 8, rgb(kGold));
    }
    paintSideCar(c, half, 30, 408, 150);
    c.fill(rectShape(half.left(100, 2), 8, half.left(100, 2) + 2, 300), rgb(kCream, 0.8));
}

}  // namespace

Canvas paintWood() {
    Canvas c(256, 256, 256, 256);
    c.fill(rectShape(0, 0, 256, 256), woodGrain());
    c.grain(0.08, 11);
    return c;
}

Canvas paintChrome() {
    Canvas c(64, 256, 64, 256);
    c.fill(rectShape(0, 0, 64, 256), motif::chromeSheen(0, 256));
    return c;
}

Canvas paintSideArt() {
    // Two halves: the right-hand side's panel (front at the left) and the left-hand side's (mirrored).
    Canvas c(512, 512, 2 * SideHalf::kSpan, 550);
    paintSidePanel(c, {0, false});
    paintSidePanel(c, {SideHalf::kSpan, true});
    c.grain(0.05, 3);
    return c;
}

Canvas paintFrontPanel() {
    // The lower front: 128 wide by 170 high, top at the console lip.
    constexpr double w = 128, h = 170;
    Canvas c(256, 512, w, h);
    c.fill(rectShape(0, 0, w, h), linearGradient({0, 0}, rgb(kTurquoise), {0, h}, rgb(kTurquoiseDark)));
    c.fill(rectShape(0, 4, w, 8), rgb(kCream));
    // Coin door: a price plate over two lit coin slots, the coin return below.
    const double l = 36, r = 92, t = 18, b = 108;
    c.fill(roundedRect(l - 2, t - 2, r + 2, b + 2, 4), rgb(0x111111));
    c.fill(roundedRect(l, t, r, b, 3), motif::chromeSheen(t, b));
    c.fill(roundedRect(l + 5, t + 5, r - 5, t + 21, 2), rgb(kCream));
    drawText(c, renderText(Typeface::Gothic, "25¢"), l + 8, t + 7, r - l - 16, 12,
             {solid(rgb(kCherry)), {}, kFrontSqueeze});
    for (double x : {52.0, 76.0}) {
        c.fill(roundedRect(x - 7, 46, x + 7, 70, 2), rgb(0x2a2a2a));
        c.fill(roundedRect(x - 5, 49, x + 5, 67, 1.5), radialGradient({x, 56}, 10, rgb(0xfff1b0), rgb(0xe0901a)));
        c.fill(rectShape(x - 0.8, 51, x + 0.8, 65), rgb(0x1a1a1a));
        c.fill(roundedRect(x - 4, 74, x + 4, 79, 1.5), rgb(0x1a1a1a));
    }
    c.fill(roundedRect(56, 86, 72, 102, 2), rgb(0x222222));
    // Speaker grille slots and a chrome kick plate.
    for (int i = 0; i < 6; ++i) c.fill(roundedRect(30, 116 + i * 5.5, 98, 118.5 + i * 5.5, 1.2), rgb(0x0e2f31));
    c.fill(rectShape(0, h - 20, w, h), motif::chromeSheen(h - 20, h));
    c.grain(0.04, 5);
    return c;
}

Canvas paintConsole() {
    // The sloping console top: 128 across, about 111 from the front edge (bottom) to the dash (top).
    constexpr double w = 128, h = 111;
    Canvas c(256, 256, w, h);
    c.fill(rectShape(0, 0, w, h), linearGradient({0, 0}, rgb(0x5a0d14), {0, h}, rgb(0x8c1820)));
    c.fill(rectShape(0, h - 6, w, h), motif::chromeSheen(h - 6, h));
    for (double y : {h - 12.0, 6.0}) c.fill(rectShape(4, y, w - 4, y + 1.2), rgb(kGold));
    static const TextInk steer = renderText(Typeface::Condensed, "STEER");
    drawText(c, steer, 84, h - 36, 30, 12, {solid(rgb(kCream)), {}, kFrontSqueeze * 1.4});
    c.fill(polygonShape({{78, h - 30}, {84, h - 34}, {84, h - 26}}), rgb(kCream));
    c.fill(polygonShape({{120, h - 30}, {114, h - 34}, {114, h - 26}}), rgb(kCream));
    c.grain(0.06, 7);
    return c;
}

Canvas paintDash() {
    // The upper front, 128 wide, from the console (bottom) to the marquee (top) 268 above; logical
    // x = model x + 64, y = 205 - model y.
    constexpr double w = 128, h = 268;
    Canvas c(256, 512, w, h);
    auto at = [](double mx, double my) { return Vec2{mx + 64, 205 - my}; };
    c.fill(rectShape(0, 0, w, h), linearGradient({0, 0}, rgb(kTurquoiseDark), {0, h}, rgb(kTurquoise)));
    c.fill(rectShape(11, 0, w - 11, 144), rgb(0x0b0b10));  // behind the glass
    // A column of bulbs down each side of the glass, drawn narrow to look round under the stretch.
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 9; ++i) {
            const Vec2 p = at(side * 57.5, 84 + i * 14.0);
            const bool warm = (i + (side > 0)) % 2;
            c.fill(ellipseShape(p, 2.6 * kFrontSqueeze, 2.6), rgb(0x222222));
            c.fill(ellipseShape(p, 2.0 * kFrontSqueeze, 2.0),
                   radialGradient({p.x - 0.4, p.y - 0.6}, 2.4, rgb(0xfffbe8), warm ? rgb(0xffa23a) : rgb(0xffe27a)));
            c.glow(p, 4.5, warm ? rgb(0xffa23a, 0.35) : rgb(0xffe27a, 0.35));
        }
    }
    c.fill(rectShape(0, 146, w, 152), rgb(kCream));
    c.fill(rectShape(0, 152, w, 155), rgb(kCherry));
    // A dark red roundel behind the sign with a ring of lamps.
    const Vec2 sign = at(2, -7);
    c.fill(circleShape(sign, 56), rgb(kCherryDark));
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        const Vec2 p{sign.x + 53.5 * std::cos(a), sign.y + 53.5 * std::sin(a)};
        c.fill(circleShape(p, 1.6), (i % 2) ? rgb(0xffe28a) : rgb(0xff9a3a));
    }
    for (double x : {8.0, w - 8.0}) motif::sparkle(c, {x, 166}, 6, rgb(kGold));
    c.grain(0.04, 9);
    return c;
}

Canvas paintMarquee() {
    // The header front: 128 wide, 45 high; lit from behind.
    constexpr double w = 128, h = 45;
    Canvas c(512, 128, w, h);
    c.fill(rectShape(0, 0, w, h), linearGradient({0, 0}, rgb(0x3a0a10), {0, h}, rgb(0x12060a)));
    for (int i = 0; i < 9; ++i) {
        const double x = 4 + i * 15;
        c.fill(polygonShape({{w / 2, h * 1.4}, {x - 3, -2}, {x + 3, -2}}), rgb(0xff8a3a, 0.10));
    }
    motif::title(c, "LUMEN DRIVE", 6, 7, 116, 31, kFrontSqueeze);
    motif::sparkle(c, {5, h / 2}, 3.2, rgb(kGold));
    motif::sparkle(c, {w - 5, h / 2}, 3.2, rgb(kGold));
    // Bulbs along the top and bottom edges.
    for (int i = 0; i < 16; ++i) {
        for (double y : {3.2, h - 3.2}) {
            const Vec2 p{4 + i * (w - 8) / 15, y};
            c.fill(ellipseShape(p, 1.5 * kFrontSqueeze, 1.5),
                   radialGradient({p.x, p.y - 0.4}, 1.8, rgb(0xfffbe8), (i % 2) ? rgb(0xffa23a) : rgb(0xffe27a)));
        }
    }
    return c;
}

Canvas paintBack() {
    // The back door, seen from behind: 124 wide, 546 high, with a vent and the maker's plate.
    constexpr double w = 124, h = 546;
    Canvas c(256, 512, w, h);
    c.fill(rectShape(0, 0, w, h), woodGrain());
    c.fill(roundedRect(14, 120, w - 14, 500, 3), rgb(0x000000, 0.35));
    c.fill(roundedRect(16, 122, w - 16, 498, 2), woodGrain());
    for (int i = 0; i < 7; ++i) c.fill(roundedRect(30, 30 + i * 9, w - 30, 34 + i * 9, 2), rgb(0x140a05));
    c.fill(circleShape({w - 26, 310}, 5), motif::chromeSheen(305, 315));
    c.fill(rectShape(w - 27, 308, w - 25, 312), rgb(0x222222));
    c.fill(roundedRect(30, 150, w - 30, 200, 2), rgb(kCream));
    const TextStyle ink{solid(rgb(kInk)), {}, 1.0};
    drawText(c, renderText(Typeface::Gothic, "LUMEN DRIVE"), 36, 154, w - 72, 12, ink);
    drawText(c, renderText(Typeface::Condensed, "DRIVING MACHINE  MODEL LD-1"), 36, 170, w - 72, 9, ink);
    drawText(c, renderText(Typeface::Condensed, "115 VOLTS  60 CYCLES"), 36, 184, w - 72, 9, ink);
    c.grain(0.06, 17);
    return c;
}

Canvas paintCard() {
    // Seen square-on by the card camera: 4 : 3 on the screen.
    constexpr double w = 400, h = 300;
    Canvas c(512, 512, w, h);
    c.fill(rectShape(0, 0, w, h), rgb(kCream));
    c.grain(0.04, 13);
    c.fill(subtract(rectShape(6, 6, w - 6, h - 6), rectShape(10, 10, w - 10, h - 10)), rgb(kCherry));
    c.fill(rectShape(10, 10, w - 10, 62), rgb(kCherry));
    motif::title(c, "LUMEN DRIVE", 40, 14, 320, 44);
    const TextStyle heading{solid(rgb(kCherry)), {}, 1.0};
    const TextStyle body{solid(rgb(kInk)), {}, 1.0};
    drawText(c, renderText(Typeface::Gothic, "HOW TO PLAY"), 20, 70, 360, 26, heading);
    // The steps in one letter size, numbers hanging in the margin; the default key and gamepad button of a
    // step smaller at the right of its row.
    struct Step {
        const char* number;
        const char* text;
        const char* keys;
    };
    const Step steps[] = {
        {"1.", "INSERT COIN", "KEY 5 - PAD BACK"},
        {"2.", "PRESS START", "KEY 1 - PAD START"},
        {"3.", "STEER THE WHEEL TO DRIVE", ""},
        {"", "DOWN THE ROAD", "ARROWS OR MOUSE - LEFT STICK"},
        {"4.", "THE LAMP WHERE YOUR CAR STOPS", ""},
        {"", "SHOWS THE MILES YOU DROVE", ""},
        {"5.", "CHANGE THE VIEW", "KEY V - PAD Y"},
    };
    constexpr double numberLeft = 36, textLeft = 66, textRight = w - 30;
    constexpr double keysScale = 0.7, gap = 10;
    double size = 20;
    for (const auto& step : steps) {
        double aspect = inkAspect(renderText(Typeface::Condensed, step.text));
        if (*step.keys) aspect += keysScale * inkAspect(renderText(Typeface::Condensed, step.keys));
        size = std::min(size, (textRight - textLeft - (*step.keys ? gap : 0)) / aspect);
    }
    double y = 104;
    for (const auto& step : steps) {
        if (*step.number) drawTextAt(c, renderText(Typeface::Condensed, step.number), numberLeft, y, size, heading);
        drawTextAt(c, renderText(Typeface::Condensed, step.text), textLeft, y, size, body);
        if (*step.keys) {
            const TextInk keys = renderText(Typeface::Condensed, step.keys);
            const double keysSize = keysScale * size;
            drawTextAt(c, keys, textRight - inkAspect(keys) * keysSize, y + (size - keysSize), keysSize, heading);
        }
        y += 22;
    }
    c.fill(rectShape(30, 258, w - 30, 260), rgb(kCherry));
    drawText(c, renderText(Typeface::Condensed, "ONE PLAY PER COIN  -  FOR AMUSEMENT ONLY"), 40, 266, 320, 18, heading);
    return c;
}

}  // namespace assetgen
