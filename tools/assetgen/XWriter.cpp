#include "XWriter.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string s = buf;
    if (s == "-0.000000") s = "0.000000";
    return s;
}

template <typename Item, typename Write>
void writeList(std::string& out, const std::vector<Item>& items, const char* indent, Write write) {
    for (size_t i = 0; i < items.size(); ++i) {
        out += indent;
        write(items[i]);
        out += i + 1 < items.size() ? ",\n" : ";\n";
    }
}

void writeMaterial(std::string& out, const Material& m) {
    out += "  Material " + m.name + " {\n";
    out += "   " + num(m.diffuse.r) + ";" + num(m.diffuse.g) + ";" + num(m.diffuse.b) + ";" + num(m.diffuse.a) + ";;\n";
    out += "   " + num(m.power) + ";\n";
    out += "   " + num(m.specular.r) + ";" + num(m.specular.g) + ";" + num(m.specular.b) + ";;\n";
    out += "   " + num(m.emissive.r) + ";" + num(m.emissive.g) + ";" + num(m.emissive.b) + ";;\n";
    if (!m.texture.empty()) out += "   TextureFilename {\n    \"" + m.texture + "\";\n   }\n";
    out += "  }\n";
}

}  // namespace

std::string formatXFile(const Mesh& mesh) {
    std::string out = "xof 0303txt 0032\n\nMesh " + mesh.name + " {\n";
    out += " " + std::to_string(mesh.vertices.size()) + ";\n";
    writeList(out, mesh.vertices, " ", [&](const Vertex& v) {
        out += num(v.position.x) + ";" + num(v.position.y) + ";" + num(v.position.z) + ";";
    });
    out += " " + std::to_string(mesh.faces.size()) + ";\n";
    auto writeFace = [&](const Face& f) {
        out += "3;" + std::to_string(f.a) + "," + std::to_string(f.b) + "," + std::to_string(f.c) + ";";
    };
    writeList(out, mesh.faces, " ", writeFace);

    out += "\n MeshMaterialList {\n  " + std::to_string(mesh.materials.size()) + ";\n  " +
           std::to_string(mesh.faces.size()) + ";\n";
    for (size_t i = 0; i < mesh.faces.size(); ++i) {
        out += "  " + std::to_string(mesh.faces[i].material) + (i + 1 < mesh.faces.size() ? ",\n" : ";\n");
    }
    for (const Material& m : mesh.materials) writeMaterial(out, m);
    out += " }\n";

    out += "\n MeshNormals {\n  " + std::to_string(mesh.vertices.size()) + ";\n";
    writeList(out, mesh.vertices, "  ",
              [&](const Vertex& v) { out += num(v.normal.x) + ";" + num(v.normal.y) + ";" + num(v.normal.z) + ";"; });
    out += "  " + std::to_string(mesh.faces.size()) + ";\n";
    writeList(out, mesh.faces, "  ", writeFace);
    out += " }\n";

    out += "\n MeshTextureCoords {\n  " + std::to_string(mesh.vertices.size()) + ";\n";
    writeList(out, mesh.vertices, "  ", [&](const Vertex& v) { out += num(v.uv.x) + ";" + num(v.uv.y) + ";"; });
    out += " }\n}\n";
    return out;
}

void writeXFile(const Mesh& mesh, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << formatXFile(mesh);
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
