#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/xfile/XFile.h"
#include "platform/gfx/xfile/XFileError.h"
#include "platform/gfx/xfile/XTree.h"
#include "platform/errors/PlatformError.h"

using gfx::xfile::ReadXFile;
using gfx::xfile::XFileContents;

namespace {

XFileContents ReadText(const std::string& body) {
    const std::string file = "xof 0303txt 0032\n" + body;
    return ReadXFile(reinterpret_cast<const uint8_t*>(file.data()), file.size(), "fixture.x");
}

const char* kQuadMesh = R"(
Mesh quad {
 4;
 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;;
 1;
 4;0,1,2,3;;
})";

std::vector<float> Position(const XFileContents& x, uint32_t corner) {
    const auto& v = x.mesh.vertices[x.mesh.indices[corner]];
    return {v.position[0], v.position[1], v.position[2]};
}

}  // namespace

TEST(XFileReader, PolygonsBecomeTriangleFans) {
    struct Case {
        const char* faces;
        std::vector<uint32_t> corners;  // position index of each triangle corner
    };
    const Case cases[] = {
        {"1; 3;0,1,2;;", {0, 1, 2}},
        {"1; 4;0,1,2,3;;", {0, 1, 2, 0, 2, 3}},
        {"1; 5;4,0,1,2,3;;", {4, 0, 1, 4, 1, 2, 4, 2, 3}},
        {"2; 3;0,1,2;, 3;2,3,4;;", {0, 1, 2, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faces);
        const XFileContents x =
            ReadText(std::string("Mesh { 5; 0;0;0;, 1;0;0;, 2;0;0;, 3;0;0;, 4;0;0;; ") + c.faces + " }");
        ASSERT_EQ(x.mesh.indices.size(), c.corners.size());
        for (size_t i = 0; i < c.corners.size(); ++i) EXPECT_EQ(Position(x, i)[0], float(c.corners[i])) << i;
        EXPECT_EQ(x.mesh.faceSubsets, std::vector<uint32_t>(c.corners.size() / 3, 0));
    }
}

TEST(XFileReader, MaterialsKeepTheirValuesAndTextureNamesAsStored) {
    const XFileContents x = ReadText(R"(
// a comment
# another comment
Mesh {
 3; 0;0;0;, 1;0;0;, 0;1;0;;
 1; 3;0,1,2;;
 MeshMaterialList {
  2; 1; 1;;
  Material red { 1.0;0.0;0.0;0.5;; 12.5; 0.1;0.2;0.3;; 0.4;0.5;0.6;; }
  Material { 0;1;0;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { "C:\\Art\\Wood Grain.PNG"; } }
 }
})");
    ASSERT_EQ(x.materials.materials.size(), 2u);
    const auto& red = x.materials.materials[0];
    EXPECT_FLOAT_EQ(red.Diffuse.r, 1.0f);
    EXPECT_FLOAT_EQ(red.Diffuse.a, 0.5f);
    EXPECT_FLOAT_EQ(red.Power, 12.5f);
    EXPECT_FLOAT_EQ(red.Specular.b, 0.3f);
    EXPECT_FLOAT_EQ(red.Emissive.r, 0.4f);
    EXPECT_FLOAT_EQ(red.Ambient.r, 0.0f);
    EXPECT_EQ(x.materials.textureNames, (std::vector<std::string>{"", "C:\\\\Art\\\\Wood Grain.PNG"}));
    EXPECT_EQ(x.mesh.faceSubsets, std::vector<uint32_t>{1});
}

TEST(XFileReader, SubsetsFollowTheMaterialListAndMeshesConcatenateTheirMaterials) {
    const XFileContents x = ReadText(R"(
Material shared { 0;0;1;1;; 5; 0;0;0;; 0;0;0;; }
Mesh first {
 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;;
 3; 3;0,1,2;, 3;0,2,3;, 3;1,2,3;;
 MeshMaterialList { 2; 2; 1, 0;; { shared } Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } }
}
Mesh second {
 3; 0;0;0;, 1;0;0;, 0;1;0;;
 1; 3;0,1,2;;
}
Mesh third {
 3; 0;0;0;, 1;0;0;, 0;1;0;;
 2; 3;0,1,2;, 3;2,1,0;;
 MeshMaterialList { 1; 1; 0;; { shared } }
})");
    // The short list repeats its last index; the mesh without a list gets a default material.
    EXPECT_EQ(x.mesh.faceSubsets, (std::vector<uint32_t>{1, 0, 0, 2, 3, 3}));
    ASSERT_EQ(x.materials.materials.size(), 4u);
    EXPECT_FLOAT_EQ(x.materials.materials[0].Diffuse.b, 1.0f);
    EXPECT_FLOAT_EQ(x.materials.materials[0].Power, 5.0f);
    EXPECT_FLOAT_EQ(x.materials.materials[2].Diffuse.g, 1.0f);  // the default: opaque white
    EXPECT_FLOAT_EQ(x.materials.materials[2].Diffuse.a, 1.0f);
    EXPECT_FLOAT_EQ(x.materials.materials[3].Diffuse.b, 1.0f);
}

TEST(XFileReader, FrameTransformsApplyFromTheInnermostFrameOutward) {
    const XFileContents x = ReadText(std::string(R"(
Frame outer {
 FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1;; }
 Frame inner {
  FrameTransformMatrix { 2,0,0,0, 0,2,0,0, 0,0,2,0, 0,5,0,1;; }
  Mesh { 3; 1;1;1;, 0;0;0;, 0;0;0;; 1; 3;0,1,2;; MeshNormals { 1; 0;0;1;; 1; 3;0,0,0;; } }
 }
 { quad }
}
)") + kQuadMesh);
    // inner: scale 2 then move y 5; outer: move x 10.
    EXPECT_EQ(Position(x, 0), (std::vector<float>{12, 7, 2}));
    const auto& normal = x.mesh.vertices[x.mesh.indices[0]].normal;
    EXPECT_FLOAT_EQ(normal[2], 1.0f);  // still of unit length
    // The top-level quad is placed only by the frame that refers to it.
    ASSERT_EQ(x.mesh.faceSubsets.size(), 3u);
    EXPECT_EQ(Position(x, 3), (std::vector<float>{10, 0, 0}));
}

TEST(XFileReader, CornersWithDifferentNormalsGetTheirOwnVertices) {
    const XFileContents x = ReadText(R"(
Mesh {
 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;;
 2; 3;0,1,2;, 3;0,2,3;;
 MeshNormals { 2; 0;0;1;, 0;0;-1;; 2; 3;0,0,0;, 3;1,1,1;; }
 MeshTextureCoords { 4; 0;0;, 1;0;, 1;1;, 0;1;; }
})");
    EXPECT_EQ(x.mesh.vertices.size(), 6u);  // positions 0 and 2 are split
    EXPECT_FLOAT_EQ(x.mesh.vertices[x.mesh.indices[4]].normal[2], -1.0f);
    EXPECT_FLOAT_EQ(x.mesh.vertices[x.mesh.indices[4]].uv[0], 1.0f);
    EXPECT_FLOAT_EQ(x.mesh.vertices[x.mesh.indices[5]].uv[1], 1.0f);
}

TEST(XFileReader, UnknownTemplatesAndObjectsAreReadPast) {
    const XFileContents x = ReadText(std::string(R"(
template Odd { <01234567-89ab-cdef-0123-456789abcdef> DWORD n; array FLOAT f[n]; [...] }
Odd thing { 2; 1.5, 2.5;; Nested { "text with { and }"; } }
AnimationSet { Animation { { quad } AnimationKey { 0; 1; 0; 3; 1, 2, 3;;; } } }
)") + kQuadMesh);
    EXPECT_EQ(x.mesh.faceSubsets.size(), 2u);
}

TEST(XFileReader, AFileWithoutMeshesHasNoMesh) {
    EXPECT_FALSE(ReadText("Material m { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }").hasMesh);
    EXPECT_FALSE(ReadText("").hasMesh);
}

namespace {

// A binary .x body written token by token.
struct BinaryWriter {
    std::string bytes;
    int floatBytes = 4;
    void Word16(uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); }
    void Word32(uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); }
    void Name(const std::string& s) { Word16(1), Word32(uint32_t(s.size())), bytes += s; }
    void Ints(std::vector<uint32_t> v) {
        Word16(6), Word32(uint32_t(v.size()));
        for (uint32_t i : v) Word32(i);
    }
    void Floats(std::vector<double> v) {
        Word16(7), Word32(uint32_t(v.size()));
        for (double d : v) {
            if (floatBytes == 4) {
                float f = float(d);
                bytes.append(reinterpret_cast<const char*>(&f), 4);
            } else {
                bytes.append(reinterpret_cast<const char*>(&d), 8);
            }
        }
    }
    void Open() { Word16(0x0A); }
    void Close() { Word16(0x0B); }
    // A triangle moved by a frame, with one material named by a reference.
    std::string TriangleFile() {
        Name("Material"), Name("mat"), Open(), Floats({0.25, 0.5, 0.75, 1, 3, 0, 0, 0, 0, 0, 0});
        Name("TextureFilename"), Open(), Word16(2), Word32(7), bytes += "tex.png", Word16(0x14), Close(), Close();
        Name("Frame"), Open(), Name("FrameTransformMatrix"), Open();
        Floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 3, 1}), Close();
        Name("Mesh"), Open(), Ints({3}), Floats({0, 0, 0, 1, 0, 0, 0, 1, 0}), Ints({1, 3, 0, 1, 2});
        Name("MeshMaterialList"), Open(), Ints({1, 1, 0}), Open(), Name("mat"), Close(), Close();
        Close(), Close();
        return bytes;
    }
};

std::string RawDeflate(const std::string& in, const std::string& dictionary) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    if (!dictionary.empty())
        deflateSetDictionary(&s, reinterpret_cast<const Bytef*>(dictionary.data()), uInt(dictionary.size()));
    std::string out(deflateBound(&s, uLong(in.size())) + 16, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    s.avail_in = uInt(in.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// The compressed form: the body cut into two blocks, the second referring back into the first.
std::string Compress(const std::string& header, const std::string& body) {
    std::string out = header;
    const uint32_t total = uint32_t(body.size() + 16);
    out.append(reinterpret_cast<const char*>(&total), 4);
    const size_t half = body.size() / 2;
    for (auto [start, length] : {std::pair<size_t, size_t>{0, half}, {half, body.size() - half}}) {
        const std::string packed = "CK" + RawDeflate(body.substr(start, length), body.substr(0, start));
        const uint16_t sizes[2] = {uint16_t(length), uint16_t(packed.size())};
        out.append(reinterpret_cast<const char*>(sizes), 4);
        out += packed;
    }
    return out;
}

XFileContents ReadBytes(const std::string& file) {
    return ReadXFile(reinterpret_cast<const uint8_t*>(file.data()), file.size(), "fixture.x");
}

}  // namespace

TEST(XFileReader, BinaryAndCompressedFormsWith32And64BitFloatsReadAlike) {
    for (int floatBytes : {4, 8}) {
        BinaryWriter writer;
        writer.floatBytes = floatBytes;
        const std::string body = writer.TriangleFile();
        const std::string size = floatBytes == 4 ? "0032" : "0064";
        for (const std::string& file : {"xof 0303bin " + size + body, Compress("xof 0303bzip" + size, body)}) {
            SCOPED_TRACE(file.substr(0, 16));
            const XFileContents x = ReadBytes(file);
            EXPECT_EQ(Position(x, 1), (std::vector<float>{1, 0, 3}));
            ASSERT_EQ(x.materials.materials.size(), 1u);
            EXPECT_FLOAT_EQ(x.materials.materials[0].Diffuse.b, 0.75f);
            EXPECT_EQ(x.materials.textureNames[0], "tex.png");
        }
    }
}

// Strings and numbers of one object are read in the order they come, each as what it was written as: a
// whole number written with a decimal point is no index.
TEST(XFileReader, MemberValuesKeepTheirOrderAndKind) {
    const std::string triangle = "xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; ";
    BinaryWriter binaryTriangle;
    binaryTriangle.Name("Mesh"), binaryTriangle.Open(), binaryTriangle.Ints({3});
    binaryTriangle.Floats({0, 0, 0, 1, 0, 0, 0, 1, 0});
    BinaryWriter floatFaces = binaryTriangle, skinWeights = binaryTriangle;
    floatFaces.Floats({1, 3, 0, 1, 2}), floatFaces.Close();
    skinWeights.Ints({1, 3, 0, 1, 2}), skinWeights.Name("SkinWeights"), skinWeights.Open();
    skinWeights.Word16(2), skinWeights.Word32(4), skinWeights.bytes += "bone", skinWeights.Word16(0x14);
    skinWeights.Ints({1, 2}), skinWeights.Floats({1}), skinWeights.Close(), skinWeights.Close();
    const std::pair<std::string, const char*> cases[] = {
        {triangle + "SkinWeights { \"bone\"; 1; 2; 1.0; } }", nullptr},
        {"xof 0303bin 0032" + skinWeights.bytes, nullptr},
        {triangle + "MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; \"x\"; 0;0;0;; 0;0;0;; } } }",
         "Material: number expected"},
        {triangle + "SkinWeights { 1; \"bone\"; 2; 1.0; } }", "SkinWeights: string expected"},
        {triangle + "SkinWeights { \"bone\"; 1; 2.0; 1.0; } }", "SkinWeights: index out of range"},
        {"xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1.0; 3;0,1,2;; }", "Mesh: index out of range"},
        {"xof 0303bin 0032" + floatFaces.bytes, "Mesh: index out of range"},
    };
    for (const auto& [file, error] : cases) {
        SCOPED_TRACE(error ? error : "reads");
        try {
            const XFileContents x = ReadBytes(file);
            EXPECT_EQ(error, nullptr) << "no error";
            EXPECT_EQ(Position(x, 2), (std::vector<float>{0, 1, 0}));
        } catch (const platform::PlatformError& e) {
            ASSERT_NE(error, nullptr) << e.Description();
            EXPECT_NE(e.Description().find(std::string("fixture.x (") + error + ")"), std::string::npos)
                << e.Description();
        }
    }
}

TEST(XFileReader, CompressedTextReads) {
    const XFileContents x = ReadBytes(Compress("xof 0303tzip0032", kQuadMesh));
    EXPECT_EQ(x.mesh.faceSubsets.size(), 2u);
}

TEST(XFileReader, BrokenFilesGiveABadFormatErrorNamingTheFile) {
    const std::string quad = kQuadMesh;
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "Frame {";
    BinaryWriter hugeList;
    hugeList.Name("Mesh"), hugeList.Open(), hugeList.Word16(6), hugeList.Word32(0xFFFFFFF0u);
    std::string badBlock = Compress("xof 0303tzip0032", quad);
    badBlock[30] ^= 0x55;
    const std::string triangle = "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; ";
    const std::pair<const char*, std::string> cases[] = {
        {"too short", "xof 0303txt"},
        {"not a .x file", "abc 0303txt 0032" + quad},
        {"unknown format", "xof 0303abc 0032" + quad},
        {"unknown float size", "xof 0303txt 0016" + quad},
        {"truncated text", "xof 0303txt 0032" + quad.substr(0, quad.size() - 10)},
        {"unclosed string", "xof 0303txt 0032 Mesh { \"abc"},
        {"vertex count too large", "xof 0303txt 0032 Mesh { 5; 0;0;0;, 1;0;0;; 1; 3;0,1,2;; }"},
        {"absurd vertex count", "xof 0303txt 0032 Mesh { 4000000000; 0;0;0;; 0;; }"},
        {"index out of range", "xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,3;; }"},
        {"negative index", "xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,-1;; }"},
        {"fractional index", "xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,1.5;; }"},
        {"number out of range", "xof 0303txt 0032 Mesh { 3; 1e300;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }"},
        {"two-cornered face", "xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 2;0,1;; }"},
        {"extra values", "xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; 7; }"},
        {"normals for other faces", "xof 0303txt 0032" + triangle + "MeshNormals { 1; 0;0;1;; 2; 3;0,0,0;, 3;0,0,0;; } }"},
        {"normal index out of range", "xof 0303txt 0032" + triangle + "MeshNormals { 1; 0;0;1;; 1; 3;0,0,1;; } }"},
        {"too few texture coordinates", "xof 0303txt 0032" + triangle + "MeshTextureCoords { 2; 0;0;, 1;1;; } }"},
        {"material index out of range", "xof 0303txt 0032" + triangle +
                                            "MeshMaterialList { 1; 1; 1;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }"},
        {"more face indexes than faces", "xof 0303txt 0032" + triangle +
                                             "MeshMaterialList { 1; 2; 0,0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }"},
        {"material missing", "xof 0303txt 0032" + triangle + "MeshMaterialList { 2; 1; 0;; { nowhere } } }"},
        {"material count wrong", "xof 0303txt 0032" + triangle + "MeshMaterialList { 2; 1; 0;; } }"},
        {"material too short", "xof 0303txt 0032" + triangle +
                                   "MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; } } }"},
        {"skin weight index out of range", "xof 0303txt 0032" + triangle + "SkinWeights { \"b\"; 1; 3; 1.0; } }"},
        {"short transform", "xof 0303txt 0032 Frame { FrameTransformMatrix { 1,0,0,0;; } }"},
        {"unknown reference in a frame", "xof 0303txt 0032 Frame { { ghost } }"},
        {"nesting too deep", "xof 0303txt 0032" + deep},
        {"binary list past the end", "xof 0303bin 0032" + hugeList.bytes},
        {"unknown binary token", "xof 0303bin 0032" + std::string("\x99\x00", 2)},
        {"bad compressed block", badBlock},
        {"compressed block truncated", badBlock.substr(0, 40)},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        try {
            ReadBytes(file);
            ADD_FAILURE() << "no error";
        } catch (const platform::PlatformError& error) {
            EXPECT_EQ(error.Number(), platform::ERR_BAD_FILE_FORMAT);
            EXPECT_NE(error.Description().find("fixture.x"), std::string::npos);
        }
    }
}

namespace {

// A mesh and a frame holding `count` references to it.
std::string WithReferences(size_t count) {
    std::string file = "xof 0303txt 0032 Mesh m { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; } Frame {";
    for (size_t i = 0; i < count; ++i) file += "{m}";
    return file + "}";
}
// A mesh and empty objects after it, `count` objects in all.
std::string WithObjects(size_t count) {
    std::string file = "xof 0303txt 0032 Mesh m { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }";
    for (size_t i = 1; i < count; ++i) file += "A{}";
    return file;
}
// A mesh and an object of `count` empty strings.
std::string WithStrings(size_t count) {
    std::string file = "xof 0303txt 0032 Mesh m { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; } A {";
    for (size_t i = 0; i < count; ++i) file += "\"\",";
    return file + "}";
}
// Objects nested `depth` deep below a mesh.
std::string Nested(int depth) {
    std::string file = "xof 0303txt 0032 Mesh m { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }";
    for (int i = 0; i < depth; ++i) file += " A {";
    return file + std::string(static_cast<size_t>(depth), '}');
}

}  // namespace

TEST(XFileReader, FilesAtEachLimitAreRead) {
    for (const std::string& file : {WithReferences(gfx::xfile::kMaxReferences), WithObjects(gfx::xfile::kMaxObjects),
                                    WithStrings(gfx::xfile::kMaxStrings), Nested(gfx::xfile::kMaxNesting)})
        EXPECT_TRUE(ReadBytes(file).hasMesh) << file.substr(0, 120);
    EXPECT_THROW(ReadBytes(Nested(gfx::xfile::kMaxNesting + 1)), platform::PlatformError);
}

// A syntax error in a text file tells the line and column of the token where reading stopped, counting
// CR LF, LF and a lone CR as one line end each and skipped comments as text; the error's text stays the same.
TEST(XFileReader, SyntaxErrorsInTextFilesTellTheLineAndColumn) {
    struct Case {
        std::string body;  // after the header line, which is line 1
        int line, column;
        const char* detail;
    };
    for (const Case& c : std::vector<Case>{
             {"Mesh quad\n  4;", 3, 3, "('{' expected after Mesh)"},
             {"Mesh quad\r\n\r\n    }", 4, 5, "('{' expected after Mesh)"},
             {"// a comment {\rMesh\r  x ;", 4, 5, "('{' expected after Mesh)"},
             {"Frame {\n\tMesh { \"abc", 3, 9, "(missing '\"')"},
             {"  Frame { Mesh {", 2, 17, "(unexpected end of file)"},
             {"}", 2, 1, "(unexpected token at file level)"},
         }) {
        SCOPED_TRACE(c.body);
        try {
            ReadText(c.body);
            ADD_FAILURE() << "no error";
        } catch (const gfx::xfile::XFileError& error) {
            EXPECT_EQ(error.Where().line, c.line);
            EXPECT_EQ(error.Where().column, c.column);
            EXPECT_EQ(error.Description(), std::string("Bad file format: fixture.x ") + c.detail);
        }
    }
}

// Files that would make the reader build far more than a real model needs are refused at the limit.
TEST(XFileReader, LimitsRefuseFilesThatWouldGrowWithoutBound) {
    // Compressed blocks of spaces that inflate beyond the largest body allowed.
    const std::string spaces(65535, ' ');
    std::string block = "CK" + RawDeflate(spaces, "");
    const uint16_t sizes[2] = {uint16_t(spaces.size()), uint16_t(block.size())};
    block.insert(0, reinterpret_cast<const char*>(sizes), 4);
    const size_t blocks = gfx::xfile::kMaxXFileBytes / spaces.size() + 2;
    const uint32_t total = uint32_t(blocks * spaces.size() + 16);
    std::string bomb = "xof 0303tzip0032" + std::string(reinterpret_cast<const char*>(&total), 4);
    for (size_t i = 0; i < blocks; ++i) bomb += block;

    const std::string references = WithReferences(gfx::xfile::kMaxReferences + 1);
    const std::string objects = WithObjects(gfx::xfile::kMaxObjects + 1);
    const std::string strings = WithStrings(gfx::xfile::kMaxStrings + 1);

    // One polygon whose fan has one triangle more than allowed.
    std::string polygon = "xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; " +
                          std::to_string(gfx::xfile::kMaxTriangles + 3) + ";";
    for (size_t i = 0; i < gfx::xfile::kMaxTriangles + 3; ++i) polygon += i % 3 == 0 ? "0," : i % 3 == 1 ? "1," : "2,";
    polygon.back() = ';';
    polygon += "; }";

    const std::pair<const char*, const std::string*> cases[] = {
        {"larger than", &bomb}, {"objects", &objects},     {"references", &references},
        {"strings", &strings},  {"triangles", &polygon}};
    for (const auto& [reason, file] : cases) {
        SCOPED_TRACE(reason);
        try {
            ReadBytes(*file);
            ADD_FAILURE() << "no error";
        } catch (const platform::PlatformError& error) {
            EXPECT_EQ(error.Number(), platform::ERR_BAD_FILE_FORMAT);
            EXPECT_NE(error.Description().find(reason), std::string::npos) << error.Description();
        }
    }
}

TEST(XFileReader, ErrorsQuoteAtMostEightyCharactersOfTheFile) {
    const std::string longName(100000, 'A');
    const std::string cases[] = {
        "xof 0303txt 0032 " + longName + " 1;",            // a type without its brace
        "xof 0303txt 0032 Frame { {" + longName + "} }",  // a reference to nothing
        "xof 0303txt 0032 Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshMaterialList { 1; 1; 0;; {" +
            longName + "} } }",
    };
    for (const std::string& file : cases) {
        try {
            ReadBytes(file);
            ADD_FAILURE() << "no error";
        } catch (const platform::PlatformError& error) {
            EXPECT_LT(error.Description().size(), 200u);
            EXPECT_NE(error.Description().find(std::string(80, 'A') + "..."), std::string::npos)
                << error.Description().substr(0, 200);
        }
    }
}

// An error quotes the file's text to 80 bytes, never cutting a character in two.
TEST(XFileReader, ErrorsQuoteWholeCharactersOnly) {
    const std::string e = "\xC3\xA9";
    // A name of two-byte characters after one of one byte, in an error: the quote ends before byte 80.
    std::string name = "x";
    for (int i = 0; i < 50; ++i) name += e;
    try {
        ReadText(name + " 1;");
        ADD_FAILURE() << "no error";
    } catch (const platform::PlatformError& error) {
        EXPECT_NE(error.Description().find(name.substr(0, 79) + "..."), std::string::npos) << error.Description();
    }
}

// Eight bytes are left: room for two 32-bit floats, but for only one of the two 64-bit floats claimed.
TEST(XFileReader, ABinaryListOf64BitFloatsLongerThanTheFileIsRefused) {
    BinaryWriter writer;
    writer.Name("Mesh"), writer.Open(), writer.Word16(7), writer.Word32(2);
    writer.bytes += std::string(8, '\0');
    try {
        ReadBytes("xof 0303bin 0064" + writer.bytes);
        FAIL() << "no error";
    } catch (const platform::PlatformError& error) {
        EXPECT_EQ(error.Number(), platform::ERR_BAD_FILE_FORMAT);
        EXPECT_NE(error.Description().find("fixture.x (data runs past the end of the file)"), std::string::npos)
            << error.Description();
    }
}
