#include "platform/gfx/xfile/XMerge.h"

#include <cmath>
#include <unordered_map>

#include "platform/gfx/xfile/XFileError.h"

namespace gfx::xfile {

namespace {

void TransformPoint(const Matrix& m, const float* in, float* out) {
    for (int c = 0; c < 3; ++c) out[c] = in[0] * m.m[0][c] + in[1] * m.m[1][c] + in[2] * m.m[2][c] + m.m[3][c];
}

// Normals go through the inverse transpose of the upper 3x3: the cofactor matrix, up to its determinant's
// scale, which the normalising removes (its sign is kept).
struct NormalTransform {
    explicit NormalTransform(const Matrix& m) {
        auto a = [&](int r, int c) { return m.m[r % 3][c % 3]; };
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                cofactor[r][c] = a(r + 1, c + 1) * a(r + 2, c + 2) - a(r + 1, c + 2) * a(r + 2, c + 1);
        const float det = m.m[0][0] * cofactor[0][0] + m.m[0][1] * cofactor[0][1] + m.m[0][2] * cofactor[0][2];
        if (det == 0) {
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) cofactor[r][c] = m.m[r][c];
        } else if (det < 0) {
            for (auto& row : cofactor)
                for (float& v : row) v = -v;
        }
    }
    void Apply(const float* in, float* out) const {
        for (int c = 0; c < 3; ++c) out[c] = in[0] * cofactor[0][c] + in[1] * cofactor[1][c] + in[2] * cofactor[2][c];
        const float length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        if (length > 0 && std::isfinite(length))
            for (int c = 0; c < 3; ++c) out[c] /= length;
    }
    float cofactor[3][3];
};

}  // namespace

Material DefaultMaterial() {
    Material material;
    material.Diffuse = {1, 1, 1, 1};
    material.Specular = {0, 0, 0, 1};
    material.Emissive = {0, 0, 0, 1};
    return material;
}

void AppendMeshPart(const XMeshPart& part, const Matrix& transform, XFileContents& out, size_t maxElements,
                    const std::string& fileName) {
    size_t triangles = 0;
    for (size_t f = 0; f < part.faces.Count(); ++f) triangles += part.faces.starts[f + 1] - part.faces.starts[f] - 2;
    const size_t corners = part.faces.indices.size();
    const size_t growth = corners + part.positions.size() / 3 + 3 * triangles;
    if (growth > maxElements - std::min(maxElements, out.mesh.vertices.size() + out.mesh.indices.size()))
        ThrowBadXFile(fileName, "the meshes are too large for the file's size");
    if (triangles > kMaxTriangles - std::min(kMaxTriangles, out.mesh.faceSubsets.size()))
        ThrowBadXFile(fileName, "more than " + std::to_string(kMaxTriangles) + " triangles");

    const uint32_t materialBase = static_cast<uint32_t>(out.materials.materials.size());
    if (part.faceMaterials.empty()) {
        out.materials.materials.push_back(DefaultMaterial());
        out.materials.textureNames.emplace_back();
    } else {
        out.materials.materials.insert(out.materials.materials.end(), part.materials.materials.begin(),
                                       part.materials.materials.end());
        out.materials.textureNames.insert(out.materials.textureNames.end(), part.materials.textureNames.begin(),
                                          part.materials.textureNames.end());
    }

    const NormalTransform normalTransform(transform);
    const bool hasNormals = !part.normals.empty();
    std::unordered_map<uint64_t, uint32_t> made;  // (position, normal) -> merged vertex index
    auto vertexFor = [&](size_t corner) {
        const uint32_t position = part.faces.indices[corner];
        const uint32_t normal = hasNormals ? part.faceNormals.indices[corner] : 0;
        const uint64_t key = (static_cast<uint64_t>(position) << 32) | normal;
        auto [it, isNew] = made.try_emplace(key, static_cast<uint32_t>(out.mesh.vertices.size()));
        if (isNew) {
            if (out.mesh.vertices.size() >= kMaxVertices)
                ThrowBadXFile(fileName, "more than " + std::to_string(kMaxVertices) + " vertices");
            MeshVertex vertex;
            TransformPoint(transform, &part.positions[3 * position], vertex.position);
            if (hasNormals) normalTransform.Apply(&part.normals[3 * normal], vertex.normal);
            if (!part.uvs.empty()) {
                vertex.uv[0] = part.uvs[2 * position];
                vertex.uv[1] = part.uvs[2 * position + 1];
            }
            out.mesh.vertices.push_back(vertex);
        }
        return it->second;
    };

    for (size_t f = 0; f < part.faces.Count(); ++f) {
        const uint32_t first = part.faces.starts[f];
        const uint32_t subset = materialBase + (part.faceMaterials.empty() ? 0 : part.faceMaterials[f]);
        for (uint32_t k = first + 1; k + 1 < part.faces.starts[f + 1]; ++k) {
            out.mesh.indices.push_back(vertexFor(first));
            out.mesh.indices.push_back(vertexFor(k));
            out.mesh.indices.push_back(vertexFor(k + 1));
            out.mesh.faceSubsets.push_back(subset);
        }
    }
}

}  // namespace gfx::xfile
