#pragma once
// A picture being painted: anti-aliased shapes and text in a logical coordinate space that may be
// stretched differently across and down (a texture whose surface is shown at another shape).

#include <functional>
#include <string>
#include <vector>

#include "Vec.h"

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

Rgba rgb(int hex, double alpha = 1.0);   // from 0xRRGGBB
Rgba mix(Rgba a, Rgba b, double t);      // t 0 gives a, 1 gives b
Rgba scaled(Rgba c, double brightness);  // colour times brightness, alpha kept

using Paint = std::function<Rgba(Vec2)>;
Paint solid(Rgba colour);
Paint linearGradient(Vec2 from, Rgba a, Vec2 to, Rgba b);
Paint radialGradient(Vec2 centre, double radius, Rgba inner, Rgba outer);

// A region of the logical plane: its bounding box and an inside test.
struct Shape {
    double left = 0, top = 0, right = 0, bottom = 0;
    std::function<bool(Vec2)> inside;
};

Shape rectShape(double left, double top, double right, double bottom);
Shape roundedRect(double left, double top, double right, double bottom, double radius);
Shape ellipseShape(Vec2 centre, double rx, double ry);
Shape circleShape(Vec2 centre, double r);
Shape ringShape(Vec2 centre, double innerR, double outerR);
Shape polygonShape(std::vector<Vec2> points);   // even-odd rule
Shape lineShape(Vec2 a, Vec2 b, double width);  // round-capped stroke
Shape starShape(Vec2 centre, double outerR, double innerR, int points, double turn);
Shape subtract(Shape a, Shape b);

// A coverage mask (for text): alpha values row by row.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> alpha;
    double at(double x, double y) const;  // bilinear, 0 outside
};

class Canvas {
public:
    Canvas(int width, int height, double logicalWidth, double logicalHeight, Rgba background = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Shape& shape, const Paint& paint);
    void fill(const Shape& shape, Rgba colour) { fill(shape, solid(colour)); }
    // Paints `mask` stretched over the logical rectangle, coloured by `paint`.
    void fillMask(const Mask& mask, double left, double top, double w, double h, const Paint& paint);
    // A soft glow: colour fading from the centre to nothing at radius, added to what is there.
    void glow(Vec2 centre, double radius, Rgba colour);
    // Grain: a deterministic brightness jitter of the given strength, for painted and wooden surfaces.
    void grain(double strength, unsigned seed);

    Rgba pixel(int x, int y) const;
    Canvas cropped(int left, int top, int w, int h) const;  // a pixel rectangle, logical units = pixels
    Canvas resized(int w, int h) const;                     // bilinear, logical units = pixels

    void savePng(const std::string& path) const;
    void saveJpg(const std::string& path, int quality) const;

private:
    void blend(int x, int y, Rgba colour, double coverage);

    int width_, height_;
    double logicalW_, logicalH_;
    std::vector<Rgba> pixels_;  // straight alpha
};

}  // namespace assetgen
