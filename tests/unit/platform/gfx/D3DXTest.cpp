#include "platform/files/Files.h"
#include "platform/gfx/D3DX.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "../../support/ImageFixtures.h"
#include "platform/gfx/ImageFile.h"
#include "platform/errors/PlatformError.h"
#include "platform/gfx/xfile/XFile.h"
#include "support/RecordingDevice.h"

namespace fs = std::filesystem;
using Op = gfx::RecordedCall::Op;

namespace {

class D3DXTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lumdrv-d3dx-" + std::to_string(::getpid()));
        fs::create_directories(root / "Models");
    }
    void TearDown() override { fs::remove_all(root); }
    void WriteText(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    // The error number and description a call throws, or -1 when it throws nothing.
    template <typename Call>
    std::pair<int, std::string> ErrorOf(Call call) {
        try {
            call();
        } catch (const platform::PlatformError& error) {
            return {error.Number(), error.Description()};
        }
        return {-1, ""};
    }
    std::string P(const std::string& rest) { return root.string() + rest; }

    fs::path root;
    gfx::RecordingDevice device;
    gfx::D3DX d3dx;
};

const char* kTwoMaterials = R"(xof 0303txt 0032
Mesh { 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;; 2; 3;0,1,2;, 3;0,2,3;;
 MeshMaterialList { 2; 2; 0, 1;;
  Material { 1;0;0;1;; 4; 0;0;0;; 0;0;0;; TextureFilename { "a.png"; } }
  Material { 0;1;0;1;; 4; 0;0;0;; 0;0;0;; } } })";

}  // namespace

TEST_F(D3DXTest, LoadsAMeshWithItsMaterialsOntoTheDevice) {
    WriteText("Models/Part.X", kTwoMaterials);
    const gfx::LoadedMesh loaded = d3dx.LoadMeshFromX(P("\\models\\part.x"), gfx::MESH_MANAGED, device);
    ASSERT_TRUE(loaded.mesh);
    EXPECT_EQ(loaded.materialCount, 2u);
    EXPECT_EQ(gfx::BufferGetTextureName(loaded.materials, 0), "a.png");
    EXPECT_EQ(gfx::BufferGetTextureName(loaded.materials, 1), "");
    EXPECT_FLOAT_EQ(gfx::BufferGetMaterial(loaded.materials, 1).Diffuse.g, 1.0f);
    EXPECT_EQ(loaded.mesh->SubsetCount(), 2u);
    ASSERT_EQ(device.CallsOf(Op::CreateMesh).size(), 1u);
    EXPECT_EQ(device.CallsOf(Op::CreateMesh)[0]->args, (std::vector<uint32_t>{4, 2}));
}

TEST_F(D3DXTest, AFileWithoutMeshesGivesNoMesh) {
    WriteText("Models/empty.x", "xof 0303txt 0032\n");
    const gfx::LoadedMesh loaded = d3dx.LoadMeshFromX(P("/Models/empty.x"), gfx::MESH_MANAGED, device);
    EXPECT_FALSE(loaded.mesh);
    EXPECT_EQ(loaded.materialCount, 0u);
    EXPECT_TRUE(device.CallsOf(Op::CreateMesh).empty());
}

TEST_F(D3DXTest, MissingOrBrokenFilesRaiseErrorsNamingTheFile) {
    WriteText("Models/broken.x", "xof 0303txt 0032\nMesh { 3; 0;0;0;; }");
    WriteText("Models/picture.png", "not a picture");
    const std::string missing = P("\\models\\missing.x");
    const std::string broken = P("\\models\\broken.x");
    const std::string picture = P("\\models\\picture.png");
    // The texts name each file as it stands on disk, so that a user can find it.
    const std::pair<int, std::string> expected[] = {
        {platform::ERR_FILE_NOT_FOUND, files::Resolve(missing)},
        {platform::ERR_BAD_FILE_FORMAT, files::Resolve(broken)},
        {platform::ERR_FILE_NOT_FOUND, files::Resolve(missing)},
        {platform::ERR_BAD_FILE_FORMAT, files::Resolve(picture)},
    };
    const std::pair<int, std::string> actual[] = {
        ErrorOf([&] { d3dx.LoadMeshFromX(missing, gfx::MESH_MANAGED, device); }),
        ErrorOf([&] { d3dx.LoadMeshFromX(broken, gfx::MESH_MANAGED, device); }),
        ErrorOf([&] { d3dx.CreateTextureFromFileEx(device, missing, 0, 0, -1, 0, 0, gfx::POOL_MANAGED, 2, 2, 0); }),
        ErrorOf([&] { d3dx.CreateTextureFromFileEx(device, picture, 0, 0, -1, 0, 0, gfx::POOL_MANAGED, 2, 2, 0); }),
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first) << i;
        EXPECT_NE(actual[i].second.find(expected[i].second), std::string::npos) << actual[i].second;
        EXPECT_EQ(actual[i].second.find('\\'), std::string::npos) << actual[i].second;
    }
    EXPECT_TRUE(device.calls.empty());
}

// A model file over the size limit is refused from its size alone (the file is a hole that reads as zeros,
// which would otherwise be "not a .x file").
TEST_F(D3DXTest, AModelFileOverTheLimitIsRefusedBeforeItIsRead) {
    WriteText("Models/huge.x", "xof 0303txt 0032\n");
    fs::resize_file(root / "Models/huge.x", gfx::xfile::kMaxXFileBytes + 1);
    const auto [number, description] = ErrorOf([&] { d3dx.LoadMeshFromX(P("/Models/huge.x"), 0, device); });
    EXPECT_EQ(number, platform::ERR_BAD_FILE_FORMAT);
    EXPECT_NE(description.find("huge.x (larger than 64 MB)"), std::string::npos) << description;
}

TEST_F(D3DXTest, TexturesTakeTheRequestedSizeOrTheFilesOwn) {
    using fixtures::ImageType;
    fixtures::WriteImage(root / "Models/wood.png", 6, 4);
    fixtures::WriteImage(root / "Models/wood.bmp", 6, 4, ImageType::Bmp);
    fixtures::WriteImage(root / "Models/wood.jpg", 6, 4, ImageType::Jpeg);
    // A one-pixel GIF: screen 1 by 1, a two-colour table, one image.
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                                 ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    std::ofstream(root / "Models/dot.gif", std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
    struct Case {
        const char* file;
        uint32_t width, height;
        gfx::Pool pool;
        std::vector<uint32_t> args;  // width, height, mip levels, pool
    };
    const Case cases[] = {
        {"wood.png", 0, 0, gfx::POOL_MANAGED, {6, 4, uint32_t(-1), 1}},
        {"WOOD.PNG", 12, 0, gfx::POOL_DEFAULT, {12, 4, uint32_t(-1), 0}},
        {"wood.bmp", 3, 2, gfx::POOL_MANAGED, {3, 2, uint32_t(-1), 1}},
        {"wood.jpg", 0, 1, gfx::POOL_MANAGED, {6, 1, uint32_t(-1), 1}},
        {"dot.gif", 0, 0, gfx::POOL_MANAGED, {1, 1, uint32_t(-1), 1}},
        {"dot.gif", 2, 3, gfx::POOL_MANAGED, {2, 3, uint32_t(-1), 1}},
    };
    for (const Case& c : cases) {
        device.calls.clear();
        auto texture = d3dx.CreateTextureFromFileEx(device, P(std::string("\\models\\") + c.file), c.width, c.height,
                                                    gfx::X_DEFAULT, 0, 0, c.pool, 2, 2, 0);
        ASSERT_TRUE(texture) << c.file;
        ASSERT_EQ(device.calls.size(), 1u);
        EXPECT_EQ(device.calls[0].args, c.args) << c.file;
    }
    const auto [number, description] = ErrorOf([&] {
        d3dx.CreateTextureFromFileEx(device, P("/Models/wood.png"), 70000, 0, -1, 0, 0, gfx::POOL_MANAGED, 2, 2, 0);
    });
    EXPECT_EQ(number, platform::ERR_OUT_OF_MEMORY);
    // Each side within the limit, but the whole larger than the largest texture.
    const auto [wholeNumber, wholeDescription] = ErrorOf([&] {
        d3dx.CreateTextureFromFileEx(device, P("/Models/wood.png"), 8192, 8192, -1, 0, 0, gfx::POOL_MANAGED, 2, 2, 0);
    });
    EXPECT_EQ(wholeNumber, platform::ERR_OUT_OF_MEMORY);
}

TEST(ImageFile, DecodesToRgbaAndScalesByPointSampling) {
    const fs::path path = fs::temp_directory_path() / ("lumdrv-image-" + std::to_string(::getpid()) + ".png");
    fixtures::WriteImage(path, 4, 2);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove(path);
    const gfx::Image image = gfx::DecodeImage(bytes, "x.png");
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba[(1 * 4 + 3) * 4 + 0], 3);  // red is x
    EXPECT_EQ(image.rgba[(1 * 4 + 3) * 4 + 1], 1);  // green is y
    EXPECT_EQ(image.rgba[3], 255);

    const gfx::Image half = gfx::ScaleImagePoint(image, 2, 1);  // centres fall on pixels 1 and 3 of row 1
    EXPECT_EQ(half.rgba, (std::vector<uint8_t>{1, 1, 0, 255, 3, 1, 0, 255}));
    const gfx::Image doubled = gfx::ScaleImagePoint(image, 8, 0);
    ASSERT_EQ(doubled.rgba.size(), 8u * 2 * 4);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(doubled.rgba[x * 4], x / 2) << x;
}

TEST(ImageFile, DecodesAnInterlacedGifWithItsTransparentColour) {
    // 2 by 9, interlaced, colours red, green, blue and black, black transparent: red but for blue rows 1 and
    // 4, a transparent pixel at (1, 6) and a green one at (0, 8).
    const std::vector<uint8_t> gif = {
        'G', 'I', 'F', '8', '9', 'a', 2, 0, 9, 0, 0xF1, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0,
        '!', 0xF9, 4, 1, 0, 0, 3, 0, ',', 0, 0, 0, 0, 2, 0, 9, 0, 0x40,
        2, 7, 0x04, 0x02, 0x22, 0x06, 0xA3, 0xCC, 0x0A, 0, ';'};
    const gfx::Image image = gfx::DecodeImage(gif, "x.gif");
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 9);
    std::vector<uint8_t> expected;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 2; ++x) {
            std::array<uint8_t, 4> pixel = {255, 0, 0, 255};
            if (y == 1 || y == 4) pixel = {0, 0, 255, 255};
            if (x == 1 && y == 6) pixel = {0, 0, 0, 0};
            if (x == 0 && y == 8) pixel = {0, 255, 0, 255};
            expected.insert(expected.end(), pixel.begin(), pixel.end());
        }
    EXPECT_EQ(image.rgba, expected);

    std::vector<uint8_t> cut(gif.begin(), gif.end() - 6);  // the picture's data ends early
    try {
        gfx::DecodeImage(cut, "/machines/x.gif");
        ADD_FAILURE() << "a cut GIF was decoded";
    } catch (const platform::PlatformError& e) {
        EXPECT_EQ(e.Number(), platform::ERR_BAD_FILE_FORMAT);
        EXPECT_NE(std::string(e.what()).find("/machines/x.gif"), std::string::npos);
    }
}
