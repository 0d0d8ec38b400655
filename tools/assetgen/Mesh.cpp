#include "Mesh.h"

namespace assetgen {

uint32_t Mesh::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices.push_back({position, normalize(normal), uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::addTriangle(uint32_t a, uint32_t b, uint32_t c, uint32_t material, Vec3 outward) {
    const Vec3 n = cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    if (dot(n, outward) < 0) {
        faces.push_back({a, c, b, material});
    } else {
        faces.push_back({a, b, c, material});
    }
}

void Mesh::addQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], uint32_t material, Vec3 outward) {
    Vec3 n = normalize(cross(corners[1] - corners[0], corners[2] - corners[0]));
    if (dot(n, outward) < 0) n = -n;
    uint32_t v[4];
    for (int i = 0; i < 4; ++i) v[i] = addVertex(corners[i], n, uvs[i]);
    addTriangle(v[0], v[1], v[2], material, n);
    addTriangle(v[0], v[2], v[3], material, n);
}

void Mesh::addQuad(const Vec3 (&corners)[4], uint32_t material, Vec3 outward) {
    addQuad(corners, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, material, outward);
}

Mesh subdivided(const Mesh& mesh) {
    Mesh out{mesh.name, mesh.materials, mesh.vertices, {}};
    const auto middle = [&out](uint32_t a, uint32_t b) {
        const Vertex& p = out.vertices[a];
        const Vertex& q = out.vertices[b];
        return out.addVertex((p.position + q.position) * 0.5, p.normal + q.normal, (p.uv + q.uv) * 0.5);
    };
    for (const Face& f : mesh.faces) {
        const uint32_t ab = middle(f.a, f.b), bc = middle(f.b, f.c), ca = middle(f.c, f.a);
        // The corners keep their order, so each part faces the way the face did.
        for (const Face& part : {Face{f.a, ab, ca, f.material}, Face{ab, f.b, bc, f.material},
                                 Face{ca, bc, f.c, f.material}, Face{ab, bc, ca, f.material}})
            out.faces.push_back(part);
    }
    return out;
}

}  // namespace assetgen
