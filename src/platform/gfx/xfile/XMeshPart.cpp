#include "platform/gfx/xfile/XMeshPart.h"

#include "platform/gfx/xfile/XFileError.h"
#include "platform/gfx/xfile/XValues.h"

namespace gfx::xfile {

namespace {

std::vector<float> ReadFloats(XValues& values, uint32_t count, int perItem) {
    std::vector<float> floats;
    floats.reserve(static_cast<size_t>(count) * perItem);
    for (size_t i = 0; i < static_cast<size_t>(count) * perItem; ++i) floats.push_back(values.Float());
    return floats;
}

// Polygons of at least three corners, each index below `limit`.
XPolygons ReadPolygons(XValues& values, uint32_t count, uint32_t limit) {
    XPolygons polygons;
    polygons.starts.reserve(static_cast<size_t>(count) + 1);
    polygons.starts.push_back(0);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t corners = values.Count(1);
        if (corners < 3) values.Fail("a face with fewer than three corners");
        for (uint32_t k = 0; k < corners; ++k) polygons.indices.push_back(values.Index(limit));
        polygons.starts.push_back(static_cast<uint32_t>(polygons.indices.size()));
    }
    return polygons;
}

void ReadNormals(const XNode& node, XMeshPart& part, const std::string& fileName) {
    XValues values(node, fileName);
    const uint32_t count = values.Count(3);
    part.normals = ReadFloats(values, count, 3);
    const uint32_t faceCount = values.Count(4);
    if (faceCount != part.faces.Count()) values.Fail("face count differs from the mesh's");
    part.faceNormals = ReadPolygons(values, faceCount, count);
    values.ExpectEnd();
    for (size_t f = 0; f < part.faces.Count(); ++f) {
        if (part.faces.starts[f + 1] - part.faces.starts[f] != part.faceNormals.starts[f + 1] - part.faceNormals.starts[f])
            values.Fail("a face's corner count differs from the mesh's");
    }
}

void ReadTextureCoords(const XNode& node, XMeshPart& part, const std::string& fileName) {
    XValues values(node, fileName);
    const uint32_t count = values.Count(2);
    if (count != part.positions.size() / 3) values.Fail("coordinate count differs from the vertex count");
    part.uvs = ReadFloats(values, count, 2);
    values.ExpectEnd();
}

void ReadMaterial(const XNode& node, MaterialBuffer& buffer, const std::string& fileName) {
    XValues values(node, fileName);
    Material material;
    material.Diffuse = {values.Float(), values.Float(), values.Float(), values.Float()};
    material.Power = values.Float();
    material.Specular = {values.Float(), values.Float(), values.Float(), 1.0f};
    material.Emissive = {values.Float(), values.Float(), values.Float(), 1.0f};
    values.ExpectEnd();
    std::string texture;
    for (const XNode& child : node.children) {
        if (!IsType(child, "TextureFilename")) continue;
        XValues name(child, fileName);
        texture = name.String();
        name.ExpectEnd();
        break;
    }
    buffer.materials.push_back(material);
    buffer.textureNames.push_back(texture);
}

void ReadMaterialList(const XNode& node, XMeshPart& part, const XLookup& lookup, const std::string& fileName) {
    XValues values(node, fileName);
    const uint32_t materialCount = values.Index(uint64_t{1} << 32);
    const uint32_t indexCount = values.Count(1);
    const size_t faceCount = part.faces.Count();
    if (indexCount > faceCount) values.Fail("more face indexes than faces");
    if (indexCount == 0 && faceCount > 0) {
        if (materialCount > 0) values.Fail("no face indexes");
    } else {
        // A shorter list repeats its last index for the faces that follow.
        for (uint32_t i = 0; i < indexCount; ++i) part.faceMaterials.push_back(values.Index(materialCount));
        part.faceMaterials.resize(faceCount, part.faceMaterials.empty() ? 0 : part.faceMaterials.back());
    }
    values.ExpectEnd();
    for (const XNode& child : node.children) {
        const XNode* material = child.isReference ? lookup(child.name) : &child;
        if (material == nullptr) values.Fail("reference to unknown object \"" + text::Quoted(child.name) + "\"");
        if (!IsType(*material, "Material")) {
            if (child.isReference) values.Fail("reference to a " + text::Quoted(material->type) + " in place of a material");
            continue;
        }
        ReadMaterial(*material, part.materials, fileName);
    }
    if (part.materials.materials.size() != materialCount) values.Fail("material count differs from the materials");
}

// Skin data is not used, but its vertex indices must name vertices of the mesh.
void CheckSkinWeights(const XNode& node, const XMeshPart& part, const std::string& fileName) {
    XValues values(node, fileName);
    values.String();
    const uint32_t count = values.Count(2);
    for (uint32_t i = 0; i < count; ++i) values.Index(part.positions.size() / 3);
}

}  // namespace

XMeshPart ReadMeshPart(const XNode& mesh, const XLookup& lookup, const std::string& fileName) {
    XMeshPart part;
    XValues values(mesh, fileName);
    const uint32_t vertexCount = values.Count(3);
    part.positions = ReadFloats(values, vertexCount, 3);
    const uint32_t faceCount = values.Count(4);
    part.faces = ReadPolygons(values, faceCount, vertexCount);
    values.ExpectEnd();

    bool hasMaterialList = false;
    for (const XNode& child : mesh.children) {
        if (IsType(child, "MeshNormals") && part.normals.empty()) {
            ReadNormals(child, part, fileName);
        } else if (IsType(child, "MeshTextureCoords") && part.uvs.empty()) {
            ReadTextureCoords(child, part, fileName);
        } else if (IsType(child, "MeshMaterialList") && !hasMaterialList) {
            ReadMaterialList(child, part, lookup, fileName);
            hasMaterialList = true;
        } else if (IsType(child, "SkinWeights")) {
            CheckSkinWeights(child, part, fileName);
        }
    }
    return part;
}

}  // namespace gfx::xfile
