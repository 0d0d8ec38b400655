#pragma once
// Building blocks for the models: boxes, extruded profiles, lathe shapes, tubes.

#include <vector>

#include "Mesh.h"

namespace assetgen {

// Splits a simple polygon (either winding) into triangles; returns index triples.
std::vector<int> triangulate(const std::vector<Vec2>& polygon);

// An axis-aligned box; `materials` per side in the order -x, +x, -y, +y, -z, +z.
void addBox(Mesh& mesh, Vec3 min, Vec3 max, const uint32_t (&materials)[6]);
void addBox(Mesh& mesh, Vec3 min, Vec3 max, uint32_t material);

// A side profile (z, y pairs, going round the outline) extruded across x from x0 to x1.
// Band i joins profile point i to point i + 1 and takes bandMaterials[i]; the two end caps take
// capMaterial, textured by their (z, y) position over the profile's bounds: the +x cap from the left
// half of the picture (front at its left edge), the -x cap from the right half (front at its right edge),
// so each side can carry lettering that reads from outside.
void addProfilePrism(Mesh& mesh, const std::vector<Vec2>& profileZY, double x0, double x1,
                     const std::vector<uint32_t>& bandMaterials, uint32_t capMaterial);

// One point of a lathe profile: distance from the axis, height along it, the outward normal in that
// plane, and the texture's v coordinate.
struct ProfilePoint {
    double r, h, nr, nh, v;
};

// Turns a profile about the axis through `origin` along `axis`; `reference` is the direction of angle 0.
// Texture u runs once round. Consecutive points form smooth bands; repeat a point with another normal
// for a sharp edge.
void addLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, Vec3 origin, Vec3 axis, Vec3 reference,
              int segments, uint32_t material);

// A ring-shaped tube (torus) round the axis.
std::vector<ProfilePoint> torusProfile(double majorR, double minorR, int steps);

// A round rod between two points, with flat ends.
void addRod(Mesh& mesh, Vec3 from, Vec3 to, double radius, int segments, uint32_t material);

// A flat disc facing `normal`, textured with the whole picture (u along `right`, v down `up`).
void addDisc(Mesh& mesh, Vec3 centre, Vec3 normal, Vec3 right, double radius, int segments, uint32_t material);

}  // namespace assetgen
