#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int kSamples = 4;  // per pixel edge: 16 samples a pixel

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

uint8_t toByte(double v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0)); }

}  // namespace

Rgba rgb(int hex, double alpha) {
    return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0, alpha};
}

Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba scaled(Rgba c, double brightness) { return {c.r * brightness, c.g * brightness, c.b * brightness, c.a}; }

Paint solid(Rgba colour) {
    return [colour](Vec2) { return colour; };
}

Paint linearGradient(Vec2 from, Rgba a, Vec2 to, Rgba b) {
    const Vec2 d = to - from;
    const double len2 = d.x * d.x + d.y * d.y;
    return [=](Vec2 p) {
        const Vec2 q = p - from;
        return mix(a, b, clamp01((q.x * d.x + q.y * d.y) / len2));
    };
}

Paint radialGradient(Vec2 centre, double radius, Rgba inner, Rgba outer) {
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        return mix(inner, outer, clamp01(std::sqrt(q.x * q.x + q.y * q.y) / radius));
    };
}

Shape rectShape(double left, double top, double right, double bottom) {
    return {left, top, right, bottom, [=](Vec2 p) { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }};
}

Shape roundedRect(double left, double top, double right, double bottom, double radius) {
    return {left, top, right, bottom, [=](Vec2 p) {
                const double cx = std::clamp(p.x, left + radius, right - radius);
                const double cy = std::clamp(p.y, top + radius, bottom - radius);
                const double dx = p.x - cx, dy = p.y - cy;
                return p.x >= left && p.x < right && p.y >= top && p.y < bottom && dx * dx + dy * dy <= radius * radius;
            }};
}

Shape ellipseShape(Vec2 c, double rx, double ry) {
    return {c.x - rx, c.y - ry, c.x + rx, c.y + ry, [=](Vec2 p) {
                const double dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
                return dx * dx + dy * dy <= 1.0;
            }};
}

Shape circleShape(Vec2 c, double r) { return ellipseShape(c, r, r); }

Shape ringShape(Vec2 c, double innerR, double outerR) {
    return subtract(circleShape(c, outerR), circleShape(c, innerR));
}

Shape polygonShape(std::vector<Vec2> pts) {
    Shape s{1e30, 1e30, -1e30, -1e30, {}};
    for (Vec2 p : pts) {
        s.left = std::min(s.left, p.x);
        s.top = std::min(s.top, p.y);
        s.right = std::max(s.right, p.x);
        s.bottom = std::max(s.bottom, p.y);
    }
    s.inside = [pts = std::move(pts)](Vec2 p) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 a = pts[i], b = pts[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    return s;
}

Shape lineShape(Vec2 a, Vec2 b, double width) {
    const double r = width / 2;
    const Vec2 d = b - a;
    const double len2 = std::max(d.x * d.x + d.y * d.y, 1e-12);
    return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
            [=](Vec2 p) {
                const Vec2 q = p - a;
                const double t = clamp01((q.x * d.x + q.y * d.y) / len2);
                const double ex = q.x - d.x * t, ey = q.y - d.y * t;
                return ex * ex + ey * ey <= r * r;
            }};
}

Shape starShape(Vec2 c, double outerR, double innerR, int points, double turn) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + i * kPi / points;
        const double r = (i % 2 == 0) ? outerR : innerR;
        pts.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
    }
    return polygonShape(std::move(pts));
}

Shape subtract(Shape a, Shape b) {
    return {a.left, a.top, a.right, a.bottom, [ia = a.inside, ib = b.inside](Vec2 p) { return ia(p) && !ib(p); }};
}

double Mask::at(double x, double y) const {
    x -= 0.5;
    y -= 0.5;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto px = [&](int xi, int yi) -> double {
        if (xi < 0 || yi < 0 || xi >= width || yi >= height) return 0.0;
        return alpha[static_cast<size_t>(yi) * width + xi];
    };
    return (px(x0, y0) * (1 - fx) + px(x0 + 1, y0) * fx) * (1 - fy) +
           (px(x0, y0 + 1) * (1 - fx) + px(x0 + 1, y0 + 1) * fx) * fy;
}

Canvas::Canvas(int width, int height, double logicalWidth, double logicalHeight, Rgba background)
    : width_(width),
      height_(height),
      logicalW_(logicalWidth),
      logicalH_(logicalHeight),
      pixels_(static_cast<size_t>(width) * height, background) {}

void Canvas::blend(int x, int y, Rgba c, double coverage) {
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    const double sa = clamp01(c.a * coverage);
    const double oa = sa + d.a * (1 - sa);
    if (oa <= 0) return;
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
    d.a = oa;
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    const double sx = width_ / logicalW_, sy = height_ / logicalH_;
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.left * sx)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.right * sx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.top * sy)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.bottom * sy)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    const Vec2 p{(x + (i + 0.5) / kSamples) / sx, (y + (j + 0.5) / kSamples) / sy};
                    if (shape.inside(p)) ++hits;
                }
            }
            if (hits == 0) continue;
            blend(x, y, paint({(x + 0.5) / sx, (y + 0.5) / sy}), hits / double(kSamples * kSamples));
        }
    }
}

void Canvas::fillMask(const Mask& mask, double left, double top, double w, double h, const Paint& paint) {
    const double sx = width_ / logicalW_, sy = height_ / logicalH_;
    const int x0 = std::max(0, static_cast<int>(std::floor(left * sx)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil((left + w) * sx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top * sy)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil((top + h) * sy)));
    const double mx = mask.width / w, my = mask.height / h;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double cover = 0;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    const double lx = (x + (i + 0.5) / kSamples) / sx - left;
                    const double ly = (y + (j + 0.5) / kSamples) / sy - top;
                    cover += mask.at(lx * mx, ly * my);
                }
            }
            cover /= kSamples * kSamples;
            if (cover <= 0) continue;
            blend(x, y, paint({(x + 0.5) / sx, (y + 0.5) / sy}), cover);
        }
    }
}

void Canvas::glow(Vec2 centre, double radius, Rgba colour) {
    const double sx = width_ / logicalW_, sy = height_ / logicalH_;
    const int x0 = std::max(0, static_cast<int>((centre.x - radius) * sx));
    const int x1 = std::min(width_ - 1, static_cast<int>((centre.x + radius) * sx) + 1);
    const int y0 = std::max(0, static_cast<int>((centre.y - radius) * sy));
    const int y1 = std::min(height_ - 1, static_cast<int>((centre.y + radius) * sy) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5) / sx - centre.x, dy = (y + 0.5) / sy - centre.y;
            const double t = 1.0 - std::sqrt(dx * dx + dy * dy) / radius;
            if (t <= 0) continue;
            const double k = t * t * colour.a;
            Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
            d.r = clamp01(d.r + colour.r * k);
            d.g = clamp01(d.g + colour.g * k);
            d.b = clamp01(d.b + colour.b * k);
        }
    }
}

void Canvas::grain(double strength, unsigned seed) {
    unsigned state = seed * 2654435761u + 1u;
    for (Rgba& d : pixels_) {
        state = state * 1664525u + 1013904223u;
        const double n = ((state >> 8) & 0xFFFF) / 65535.0 - 0.5;
        const double k = 1.0 + n * strength;
        d.r = clamp01(d.r * k);
        d.g = clamp01(d.g * k);
        d.b = clamp01(d.b * k);
    }
}

Rgba Canvas::pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

Canvas Canvas::cropped(int left, int top, int w, int h) const {
    Canvas out(w, h, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) out.pixels_[static_cast<size_t>(y) * w + x] = pixel(left + x, top + y);
    }
    return out;
}

Canvas Canvas::resized(int w, int h) const {
    Canvas out(w, h, w, h);
    for (int y = 0; y < h; ++y) {
        const double sy = std::clamp((y + 0.5) * height_ / h - 0.5, 0.0, height_ - 1.0);
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, height_ - 1);
        for (int x = 0; x < w; ++x) {
            const double sx = std::clamp((x + 0.5) * width_ / w - 0.5, 0.0, width_ - 1.0);
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, width_ - 1);
            out.pixels_[static_cast<size_t>(y) * w + x] = mix(mix(pixel(x0, y0), pixel(x1, y0), sx - x0),
                                                             mix(pixel(x0, y1), pixel(x1, y1), sx - x0), sy - y0);
        }
    }
    return out;
}

namespace {

SDL_Surface* toSurface(const std::vector<Rgba>& pixels, int w, int h, bool withAlpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            const Rgba& p = pixels[static_cast<size_t>(y) * w + x];
            row[x * 4 + 0] = toByte(p.r);
            row[x * 4 + 1] = toByte(p.g);
            row[x * 4 + 2] = toByte(p.b);
            row[x * 4 + 3] = withAlpha ? toByte(p.a) : 255;
        }
    }
    return s;
}

}  // namespace

void Canvas::savePng(const std::string& path) const {
    bool opaque = std::all_of(pixels_.begin(), pixels_.end(), [](const Rgba& p) { return p.a >= 1.0; });
    SDL_Surface* s = toSurface(pixels_, width_, height_, true);
    if (opaque) {
        // An opaque picture is stored without an alpha channel: smaller, and the same to the eye.
        SDL_Surface* rgb24 = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(s);
        s = rgb24;
    }
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

void Canvas::saveJpg(const std::string& path, int quality) const {
    SDL_Surface* s = toSurface(pixels_, width_, height_, false);
    const int rc = IMG_SaveJPG(s, path.c_str(), quality);
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace assetgen
