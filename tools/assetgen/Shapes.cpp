#include "Shapes.h"

#include <cmath>

namespace assetgen {
namespace {

double signedArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [](Vec2 p1, Vec2 p2, Vec2 p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
    const double d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

Vec3 perpendicular(Vec3 axis, Vec3 reference) { return normalize(reference - axis * dot(reference, axis)); }

}  // namespace

std::vector<int> triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> idx(polygon.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    const double orientation = signedArea(polygon) > 0 ? 1.0 : -1.0;
    std::vector<int> out;
    while (idx.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            const int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            const double turn = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * orientation;
            if (turn <= 0) continue;
            bool empty = true;
            for (int other : idx) {
                if (other != ia && other != ib && other != ic && pointInTriangle(polygon[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate outline: stop rather than loop
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

void addBox(Mesh& mesh, Vec3 lo, Vec3 hi, const uint32_t (&m)[6]) {
    mesh.addQuad({{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z}},
                 {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, m[0], {-1, 0, 0});
    mesh.addQuad({{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}},
                 {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, m[1], {1, 0, 0});
    mesh.addQuad({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}}, m[2], {0, -1, 0});
    mesh.addQuad({{lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}}, m[3], {0, 1, 0});
    mesh.addQuad({{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}}, m[4], {0, 0, -1});
    mesh.addQuad({{hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}}, m[5], {0, 0, 1});
}

void addBox(Mesh& mesh, Vec3 lo, Vec3 hi, uint32_t material) {
    addBox(mesh, lo, hi, {material, material, material, material, material, material});
}

void addProfilePrism(Mesh& mesh, const std::vector<Vec2>& zy, double x0, double x1,
                     const std::vector<uint32_t>& bandMaterials, uint32_t capMaterial) {
    const size_t n = zy.size();
    double zmin = 1e30, zmax = -1e30, ymin = 1e30, ymax = -1e30;
    for (Vec2 p : zy) {
        zmin = std::min(zmin, p.x);
        zmax = std::max(zmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double orientation = signedArea(zy) > 0 ? 1.0 : -1.0;
    for (size_t i = 0; i < n && i < bandMaterials.size(); ++i) {
        const Vec2 a = zy[i], b = zy[(i + 1) % n];
        // Outward normal of the outline edge in the (z, y) plane.
        const Vec2 d = b - a;
        const Vec3 out = normalize(Vec3{0, -d.x * orientation, d.y * orientation});
        mesh.addQuad({{x0, a.y, a.x}, {x1, a.y, a.x}, {x1, b.y, b.x}, {x0, b.y, b.x}}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
                     bandMaterials[i], out);
    }
    const std::vector<int> tris = triangulate(zy);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? x0 : x1;
        const Vec3 normal{side == 0 ? -1.0 : 1.0, 0, 0};
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (Vec2 p : zy) {
            const double along = (p.x - zmin) / (zmax - zmin);
            const double u = side == 1 ? 0.5 * along : 1.0 - 0.5 * along;
            mesh.addVertex({x, p.y, p.x}, normal, {u, (ymax - p.y) / (ymax - ymin)});
        }
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            mesh.addTriangle(base + tris[t], base + tris[t + 1], base + tris[t + 2], capMaterial, normal);
        }
    }
}

void addLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, Vec3 origin, Vec3 axis, Vec3 reference,
              int segments, uint32_t material) {
    axis = normalize(axis);
    const Vec3 e1 = perpendicular(axis, reference);
    const Vec3 e2 = cross(axis, e1);
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const double a = 2 * kPi * s / segments;
        const Vec3 radial = e1 * std::cos(a) + e2 * std::sin(a);
        for (const ProfilePoint& p : profile) {
            mesh.addVertex(origin + radial * p.r + axis * p.h, radial * p.nr + axis * p.nh,
                           {static_cast<double>(s) / segments, p.v});
        }
    }
    const auto rows = static_cast<uint32_t>(profile.size());
    for (int s = 0; s < segments; ++s) {
        for (uint32_t i = 0; i + 1 < rows; ++i) {
            const uint32_t a = base + s * rows + i, b = a + 1, c = a + rows, d = c + 1;
            const Vec3 outward =
                mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal + mesh.vertices[d].normal;
            const double area = length(cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                             mesh.vertices[c].position - mesh.vertices[a].position));
            if (area < 1e-9 && length(mesh.vertices[b].position - mesh.vertices[a].position) < 1e-9) continue;
            mesh.addTriangle(a, b, d, material, outward);
            mesh.addTriangle(a, d, c, material, outward);
        }
    }
}

std::vector<ProfilePoint> torusProfile(double majorR, double minorR, int steps) {
    std::vector<ProfilePoint> p;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * kPi * i / steps;
        p.push_back({majorR + minorR * std::cos(t), minorR * std::sin(t), std::cos(t), std::sin(t),
                     static_cast<double>(i) / steps});
    }
    return p;
}

void addRod(Mesh& mesh, Vec3 from, Vec3 to, double radius, int segments, uint32_t material) {
    const Vec3 axis = to - from;
    const double len = length(axis);
    const Vec3 dir = axis * (1.0 / len);
    const Vec3 ref = std::fabs(dir.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    addLathe(mesh,
             {{0, 0, 0, -1, 0},
              {radius, 0, 0, -1, 0},
              {radius, 0, 1, 0, 0},
              {radius, len, 1, 0, 1},
              {radius, len, 0, 1, 1},
              {0, len, 0, 1, 1}},
             from, dir, ref, segments, material);
}

void addDisc(Mesh& mesh, Vec3 centre, Vec3 normal, Vec3 right, double radius, int segments, uint32_t material) {
    normal = normalize(normal);
    right = perpendicular(normal, right);
    const Vec3 up = cross(-normal, right);  // as seen by a viewer facing the disc (left-handed)
    const uint32_t c = mesh.addVertex(centre, normal, {0.5, 0.5});
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const double a = 2 * kPi * s / segments;
        const double cx = std::cos(a), sy = std::sin(a);
        mesh.addVertex(centre + right * (radius * cx) + up * (radius * sy), normal, {0.5 + 0.5 * cx, 0.5 - 0.5 * sy});
    }
    for (int s = 0; s < segments; ++s) mesh.addTriangle(c, base + s, base + s + 1, material, normal);
}

}  // namespace assetgen
