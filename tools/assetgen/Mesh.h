#pragma once
// A triangle mesh with one material per face, as written into a .x file.

#include <cstdint>
#include <string>
#include <vector>

#include "Vec.h"

namespace assetgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

struct Material {
    std::string name;
    Colour diffuse;
    double power = 0;
    Colour specular{0, 0, 0, 1};
    Colour emissive{0, 0, 0, 1};
    std::string texture;  // empty: no texture
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct Face {
    uint32_t a = 0, b = 0, c = 0;
    uint32_t material = 0;
};

// A face is front-facing when its corners run clockwise as seen by the viewer (left-handed
// coordinates, counter-clockwise faces culled): its outward normal is cross(b - a, c - a).
struct Mesh {
    std::string name;
    std::vector<Material> materials;
    std::vector<Vertex> vertices;
    std::vector<Face> faces;

    uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv);
    // Adds a triangle whose front faces the side `outward` points to (the winding is fixed up).
    void addTriangle(uint32_t a, uint32_t b, uint32_t c, uint32_t material, Vec3 outward);
    // A flat four-cornered patch, corners in order around it; texture corners in the same order.
    void addQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], uint32_t material, Vec3 outward);
    void addQuad(const Vec3 (&corners)[4], uint32_t material, Vec3 outward);
};

// The same surface with each face split into four at its edges' middles: four times the faces.
Mesh subdivided(const Mesh& mesh);

}  // namespace assetgen
