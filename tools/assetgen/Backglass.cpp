// The backglass: a painted sunset road with twenty mile lamps along the bottom. Frame k lights lamp k
// and shows the car driven to spot k of the road, so the frame where the ride stops reads as its score.

#include <cmath>
#include <string>

#include "Art.h"

namespace assetgen {
namespace {

// The picture is laid out on a 400 x 300 plane: the panel shows at 4 : 3 on the screen.
constexpr double kW = 400, kH = 300;
constexpr double kTitleBottom = 54;
constexpr double kHorizon = 132;
constexpr double kSceneBottom = 256;

struct RoadPoint {
    double x, y, width;
};

// s runs from 0 (bottom of the scene, near) to 1 (the horizon, far).
RoadPoint road(double s) {
    const double near = (1 - s) * (1 - s);
    return {200 + 58 * std::sin(s * kPi * 1.6) * (1 - 0.4 * s), kHorizon + (kSceneBottom - kHorizon) * near,
            3 + 210 * near};
}

// Spot k's place along the road: the spots are spread evenly up the picture, from the start line (0)
// to just below the horizon (20).
double spot(int k) {
    const double height = k == 0 ? 0.94 : 0.86 - (k - 1) * (0.82 / (kBackglassFrames - 1));
    return 1 - std::sqrt(height);
}

void paintSky(Canvas& c) {
    c.fill(rectShape(0, kTitleBottom, kW, kHorizon + 1), [](Vec2 p) {
        const double t = (p.y - kTitleBottom) / (kHorizon - kTitleBottom);
        if (t < 0.55) return mix(rgb(0x1c1f4d), rgb(0x7a3b6e), t / 0.55);
        return mix(rgb(0x7a3b6e), rgb(0xf28c3a), (t - 0.55) / 0.45);
    });
    for (int i = 0; i < 18; ++i) {
        const double x = std::fmod(37.0 * i + 13.0 * (i % 3), kW), y = kTitleBottom + 4 + std::fmod(11.0 * i * i, 36.0);
        c.fill(circleShape({x, y}, 0.9 + 0.4 * (i % 2)), rgb(0xfff6d0, 0.9));
    }
    c.fill(circleShape({292, kHorizon - 6}, 26),
           radialGradient({292, kHorizon - 14}, 30, rgb(0xfff1a6), rgb(0xf26b1d)));
    for (int i = 0; i < 4; ++i) {
        const double y = kHorizon - 20 + i * 5.5;
        c.fill(rectShape(262, y, 322, y + 1.6 + i * 0.4), rgb(0xf28c3a));
    }
}

void paintLand(Canvas& c) {
    c.fill(
        polygonShape(
            {{0, kHorizon + 1}, {0, 104}, {40, 92}, {78, 110}, {120, 86}, {170, 112}, {210, 100}, {238, kHorizon + 1}}),
        linearGradient({0, 86}, rgb(0x5b3f78), {0, kHorizon}, rgb(0x3a2a55)));
    c.fill(polygonShape({{180, kHorizon + 1}, {250, 108}, {300, 118}, {345, 96}, {400, 114}, {400, kHorizon + 1}}),
           linearGradient({0, 96}, rgb(0x4a3468), {0, kHorizon}, rgb(0x2e2248)));
    c.fill(rectShape(0, kHorizon, kW, kSceneBottom),
           linearGradient({0, kHorizon}, rgb(0x2f6b34), {0, kSceneBottom}, rgb(0x4f9a3c)));
    // Trees along the horizon.
    for (int i = 0; i < 14; ++i) {
        const double x = 12 + i * 29.0 + (i % 3) * 5.0, h = 6 + (i % 4) * 2.0;
        if (std::fabs(x - road(1).x) < 14) continue;
        c.fill(ellipseShape({x, kHorizon + 2 - h / 2}, h * 0.45, h / 2), rgb(0x1f4a28));
    }
}

void paintRoad(Canvas& c) {
    std::vector<Vec2> outline;
    constexpr int steps = 80;
    for (int i = 0; i <= steps; ++i) {
        const RoadPoint r = road(double(i) / steps);
        outline.push_back({r.x - r.width / 2, r.y});
    }
    for (int i = steps; i >= 0; --i) {
        const RoadPoint r = road(double(i) / steps);
        outline.push_back({r.x + r.width / 2, r.y});
    }
    c.fill(polygonShape(outline), linearGradient({0, kHorizon}, rgb(0x6d6a75), {0, kSceneBottom}, rgb(0x3c3a42)));
    // White edges and a dashed centre line, thinning with distance.
    for (int i = 0; i < steps; ++i) {
        const RoadPoint a = road(double(i) / steps), b = road(double(i + 1) / steps);
        const double edge = 0.5 + 2.2 * (a.width / 213);
        for (double side : {-0.46, 0.46}) {
            c.fill(lineShape({a.x + side * a.width, a.y}, {b.x + side * b.width, b.y}, edge), rgb(0xf4f1e6));
        }
        if (i % 4 < 2) c.fill(lineShape({a.x, a.y}, {b.x, b.y}, edge * 0.9), rgb(0xf6d04a));
    }
    // Mile posts at the twenty spots.
    for (int k = 1; k <= kBackglassFrames; ++k) {
        const RoadPoint r = road(spot(k));
        const double side = (k % 2) ? -1 : 1, h = 2 + 16 * (r.width / 213);
        const double x = r.x + side * (r.width / 2 + 3 + h * 0.4);
        c.fill(rectShape(x - h * 0.12, r.y - h, x + h * 0.12, r.y), rgb(0xf4f1e6));
        c.fill(rectShape(x - h * 0.12, r.y - h, x + h * 0.12, r.y - h * 0.7), rgb(0xd42a2a));
    }
    // Chequered start line.
    const RoadPoint s = road(spot(0) - 0.025);
    const double sq = s.width / 16;
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 2; ++j) {
            if ((i + j) % 2) continue;
            const double x = s.x - s.width / 2 + i * sq;
            c.fill(rectShape(x, s.y - sq * 0.5 * (j + 1), x + sq, s.y - sq * 0.5 * j), rgb(0xf4f1e6));
        }
    }
}

// A red roadster seen from behind, its wheels standing on `ground` at scale u (body width 2u).
void paintCar(Canvas& c, double x, double ground, double u) {
    c.fill(ellipseShape({x, ground}, u * 1.25, u * 0.14), rgb(0x000000, 0.45));
    for (double side : {-1.0, 1.0}) {
        c.fill(roundedRect(x + side * u * 0.82 - u * 0.2, ground - u * 0.42, x + side * u * 0.82 + u * 0.2, ground,
                           u * 0.08),
               rgb(0x151515));
    }
    c.fill(polygonShape({{x - u * 0.62, ground - u * 0.82},
                         {x - u * 0.48, ground - u * 1.12},
                         {x + u * 0.48, ground - u * 1.12},
                         {x + u * 0.62, ground - u * 0.82}}),
           linearGradient({0, ground - u * 1.12}, rgb(0x9fd4f0), {0, ground - u * 0.82}, rgb(0x2b4d6b)));
    c.fill(roundedRect(x - u, ground - u * 0.86, x + u, ground - u * 0.2, u * 0.22),
           linearGradient({0, ground - u * 0.86}, rgb(0xff5a4a), {0, ground - u * 0.2}, rgb(0x8c1016)));
    c.fill(rectShape(x - u * 0.95, ground - u * 0.3, x + u * 0.95, ground - u * 0.2),
           motif::chromeSheen(ground - u * 0.3, ground - u * 0.2));
    for (double side : {-1.0, 1.0}) {
        c.fill(circleShape({x + side * u * 0.7, ground - u * 0.55}, u * 0.13), rgb(0xffd23a));
    }
    c.fill(roundedRect(x - u * 0.28, ground - u * 0.62, x + u * 0.28, ground - u * 0.42, u * 0.04), rgb(0xf4f1e6));
}

void paintTitleBand(Canvas& c) {
    c.fill(rectShape(0, 0, kW, kTitleBottom), linearGradient({0, 0}, rgb(0x12131f), {0, kTitleBottom}, rgb(0x2a0f18)));
    c.fill(rectShape(0, kTitleBottom - 3, kW, kTitleBottom), motif::chromeSheen(kTitleBottom - 3, kTitleBottom));
    motif::title(c, "LUMEN DRIVE", 30, 6, 340, 42);
    motif::sparkle(c, {16, 27}, 9, rgb(0xf6d04a));
    motif::sparkle(c, {384, 27}, 9, rgb(0xf6d04a));
}

void paintLampBand(Canvas& c, int lit) {
    c.fill(rectShape(0, kSceneBottom, kW, kH),
           linearGradient({0, kSceneBottom}, rgb(0x1a1a22), {0, kH}, rgb(0x08080c)));
    c.fill(rectShape(0, kSceneBottom, kW, kSceneBottom + 3), motif::chromeSheen(kSceneBottom, kSceneBottom + 3));
    static const TextInk label = renderText(Typeface::Condensed, "MILES");
    drawText(c, label, 2, kSceneBottom + 5, 400, 8, {solid(rgb(0xc9b78a)), {}, 1.0});
    constexpr double spacing = kW / kBackglassFrames;
    for (int k = 1; k <= kBackglassFrames; ++k) {
        const Vec2 centre{spacing * (k - 0.5), kSceneBottom + 26};
        const double r = spacing * 0.42;
        const bool on = k == lit;
        if (on) c.glow(centre, r * 2.6, rgb(0xffc640, 0.9));
        c.fill(circleShape(centre, r + 1.2), motif::chromeSheen(centre.y - r, centre.y + r));
        c.fill(circleShape(centre, r),
               on ? radialGradient({centre.x - r * 0.3, centre.y - r * 0.3}, r * 1.4, rgb(0xfffbe0), rgb(0xffb020))
                  : radialGradient({centre.x - r * 0.3, centre.y - r * 0.3}, r * 1.4, rgb(0x8a6a3a), rgb(0x3a2a16)));
        const TextInk number = renderText(Typeface::Gothic, std::to_string(k));
        drawText(c, number, centre.x - r * 0.75, centre.y - r * 0.55, r * 1.5, r * 1.1,
                 {solid(on ? rgb(0x8c1016) : rgb(0xd8c49a)), {}, 1.0});
    }
}

}  // namespace

Canvas paintBackglassScene() {
    Canvas c(512, 512, kW, kH, rgb(0x000000));
    paintTitleBand(c);
    paintSky(c);
    paintLand(c);
    paintRoad(c);
    return c;
}

Canvas paintBackglass(const Canvas& scene, int frame) {
    Canvas c = scene;
    const RoadPoint at = road(spot(frame));
    const double carScale = 4 + 0.1 * at.width;
    if (frame > 0) c.glow({at.x, at.y - carScale * 0.5}, 8 + carScale * 1.6, rgb(0xffe9a0, 0.55));
    paintCar(c, at.x, at.y, carScale);
    paintLampBand(c, frame);
    return c;
}

}  // namespace assetgen
