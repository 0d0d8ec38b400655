#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gfx/xfile/XFile.h"
#include "platform/errors/PlatformError.h"

namespace fs = std::filesystem;
using gfx::xfile::ReadXFile;
using gfx::xfile::XFileContents;

namespace {

const fs::path kCorpus = LUMDRV_SHARED_XFILES;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

XFileContents Load(const std::string& name) {
    const auto bytes = ReadBytes(kCorpus / name);
    return ReadXFile(bytes.data(), bytes.size(), name);
}

void ExpectConsistent(const XFileContents& x) {
    ASSERT_TRUE(x.hasMesh);
    ASSERT_FALSE(x.mesh.indices.empty());
    EXPECT_EQ(x.mesh.indices.size(), 3 * x.mesh.faceSubsets.size());
    for (uint32_t index : x.mesh.indices) ASSERT_LT(index, x.mesh.vertices.size());
    for (uint32_t subset : x.mesh.faceSubsets) ASSERT_LT(subset, x.materials.materials.size());
    EXPECT_EQ(x.materials.materials.size(), x.materials.textureNames.size());
}

class XFileCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        if (fs::is_directory(kCorpus)) return;
        // scripts/test asks for the corpus (it is always beside a full checkout); a plain run may lack it.
        const char* required = std::getenv("LUMDRV_REQUIRE_XFILES");
        if (required != nullptr && std::string(required) == "1")
            FAIL() << "no shared .x corpus at " << kCorpus << " (LUMDRV_REQUIRE_XFILES=1): put the .x files there";
        GTEST_SKIP() << "no shared .x corpus at " << kCorpus << " (set LUMDRV_REQUIRE_XFILES=1 to fail instead)";
    }
};

}  // namespace

TEST_F(XFileCorpus, EveryGoodFileLoadsToAConsistentMesh) {
    for (const char* name : {"test_cube_text.x", "test_cube_binary.x", "test_cube_compressed.x", "test.x",
                             "kwxport_test_cubewithvcolors.x", "fromtruespace_bin32.x", "BCN_Epileptic.X",
                             "Testwuson.X", "anim_test.x"}) {
        SCOPED_TRACE(name);
        ExpectConsistent(Load(name));
    }
}

TEST_F(XFileCorpus, TheCubeInTextBinaryAndCompressedFormIsTheSameMesh) {
    const XFileContents text = Load("test_cube_text.x");
    for (const char* name : {"test_cube_binary.x", "test_cube_compressed.x"}) {
        SCOPED_TRACE(name);
        const XFileContents other = Load(name);
        ASSERT_EQ(other.mesh.vertices.size(), text.mesh.vertices.size());
        for (size_t i = 0; i < text.mesh.vertices.size(); ++i) {
            for (int c = 0; c < 3; ++c) {
                EXPECT_FLOAT_EQ(other.mesh.vertices[i].position[c], text.mesh.vertices[i].position[c]);
                EXPECT_FLOAT_EQ(other.mesh.vertices[i].normal[c], text.mesh.vertices[i].normal[c]);
            }
            for (int c = 0; c < 2; ++c) EXPECT_FLOAT_EQ(other.mesh.vertices[i].uv[c], text.mesh.vertices[i].uv[c]);
        }
        EXPECT_EQ(other.mesh.indices, text.mesh.indices);
        EXPECT_EQ(other.mesh.faceSubsets, text.mesh.faceSubsets);
        ASSERT_EQ(other.materials.materials.size(), text.materials.materials.size());
        EXPECT_FLOAT_EQ(other.materials.materials[0].Power, text.materials.materials[0].Power);
        EXPECT_EQ(other.materials.textureNames, text.materials.textureNames);
    }
    // Six quads written as twelve triangles, one material.
    EXPECT_EQ(text.mesh.faceSubsets.size(), 12u);
    ASSERT_EQ(text.materials.materials.size(), 1u);
    EXPECT_FLOAT_EQ(text.materials.materials[0].Diffuse.r, 0.639216f);
    EXPECT_FLOAT_EQ(text.materials.materials[0].Power, 96.078430f);
}

TEST_F(XFileCorpus, TheTexturedCubeKeepsItsTextureName) {
    const XFileContents x = Load("test.x");
    ASSERT_FALSE(x.materials.textureNames.empty());
    bool named = false;
    for (const auto& name : x.materials.textureNames) named |= name.find("test.png") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(XFileCorpus, ThreeMeshesWithoutMaterialsGetOneDefaultMaterialEach) {
    const XFileContents x = Load("BCN_Epileptic.X");
    EXPECT_EQ(x.materials.materials.size(), 3u);
    for (const auto& m : x.materials.materials) EXPECT_FLOAT_EQ(m.Diffuse.r, 1.0f);
}

TEST_F(XFileCorpus, BrokenFilesGiveAnErrorNamingTheFile) {
    for (const char* name : {"malformed_skinweights_oob.x", "OV_GetNextToken"}) {
        SCOPED_TRACE(name);
        try {
            Load(name);
            ADD_FAILURE() << "no error";
        } catch (const platform::PlatformError& error) {
            EXPECT_EQ(error.Number(), platform::ERR_BAD_FILE_FORMAT);
            EXPECT_NE(error.Description().find(name), std::string::npos) << error.Description();
        }
    }
}
