#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "../support/SmallMachine.h"
#include "config/Settings.h"
#include "engine/DirectXObjects.h"
#include "engine/frmMain.h"
#include "platform/files/Files.h"
#include "support/RecordingDevice.h"
#include "platform/errors/PlatformError.h"
#include "startup/Program.h"

namespace fs = std::filesystem;
using Op = gfx::RecordedCall::Op;

namespace {

struct FixedClock : window::Clock {
    uint32_t Now() override { return 0; }
};

class InitGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lumdrv-scene-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        files::SetProgramFolder(root.string());
        auto recording = std::make_unique<gfx::RecordingDevice>();
        device = recording.get();
        program.dx.d3dDevice = std::move(recording);
        program.dx.d3dxHelper = std::make_unique<gfx::D3DX>();
        program.gameName = "lumdrv";
        program.settings.screenWidth = 800;
        program.settings.screenHeight = 600;
        MakeDefaultMachine();
    }
    void TearDown() override { fs::remove_all(root); }

    void Mesh(const std::string& path, const std::vector<std::string>& textures) {
        fixtures::WriteMesh(root / path, textures);
    }
    void Image(const std::string& path, int width, int height) { fixtures::WriteImage(root / path, width, height); }
    void Frames(const std::string& folder, int width, int height) { fixtures::WriteFrames(root / folder, width, height); }
    void MakeDefaultMachine() { fixtures::WriteSmallMachine(root); }

    // An image cut short after its header, so that its size is read but its decoding fails; a mesh
    // overwritten with text that is no .x file.
    void Break(const std::string& path) {
        if (fs::path(path).extension() == ".png")
            fs::resize_file(root / path, 40);
        else
            std::ofstream(root / path) << "not a mesh";
    }

    static std::pair<int, int> SizeOf(const std::shared_ptr<gfx::Texture>& texture) {
        return texture ? std::pair{texture->Width(), texture->Height()} : std::pair{0, 0};
    }
    std::string ErrorOfInitGeometry() {
        try {
            form.InitGeometry();
        } catch (const platform::PlatformError& error) {
            return error.Description();
        }
        return "";
    }

    fs::path root;
    gfx::RecordingDevice* device = nullptr;
    FixedClock clock;
    window::TimerSet timers{clock};
    MainModule::Program program{timers};
    frmMain& form = program.mainWindow;
};

using Size = std::pair<int, int>;

}  // namespace

TEST_F(InitGeometryTest, TheDefaultMachineLoadsEveryPartFrameAndOverlay) {
    ASSERT_TRUE(form.InitGeometry());
    const engine::SceneTables& s = form.scene;
    ASSERT_TRUE(s.wheel.mesh && s.sign.mesh && s.cabinet.mesh);
    EXPECT_EQ(s.wheel.materialCount, 2);
    EXPECT_EQ(s.sign.materialCount, 1);
    EXPECT_EQ(s.cabinet.materialCount, 3);
    EXPECT_EQ(SizeOf(s.wheel.textures[0]), Size(7, 7));
    EXPECT_EQ(SizeOf(s.wheel.textures[1]), Size(6, 6));
    EXPECT_EQ(SizeOf(s.sign.textures[0]), Size(9, 9));
    EXPECT_EQ(SizeOf(s.cabinet.textures[0]), Size(40, 30));
    EXPECT_EQ(SizeOf(s.cabinet.textures[1]), Size(16, 16));
    EXPECT_FALSE(s.cabinet.textures[2]);
    // The ambient colour is the diffuse one; the rest as stored.
    const gfx::Material& m = s.cabinet.materials[1];
    EXPECT_FLOAT_EQ(m.Ambient.r, 0.1f);
    EXPECT_FLOAT_EQ(m.Ambient.b, 0.9f);
    EXPECT_FLOAT_EQ(m.Specular.r, 0.2f);
    EXPECT_FLOAT_EQ(m.Power, 8.0f);
    EXPECT_EQ(s.backglassMaterialIndex, 0);
    EXPECT_EQ(SizeOf(s.backglassFrames[0]), Size(40, 30));
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(SizeOf(s.backglassFrames[k]), Size(32, 24)) << k;
    EXPECT_NE(s.backglassFrames[0], s.cabinet.textures[0]);  // two textures from the same file

    // In order: wheel, sign, cabinet (frame 0 before the material's own texture), frames, overlays.
    std::vector<std::string> order;
    for (const auto& call : device->calls) order.push_back(call.op == Op::CreateMesh ? "mesh" : "texture");
    const std::vector<std::string> expectedStart = {"mesh", "texture", "texture", "mesh", "texture", "mesh"};
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6), expectedStart);
    EXPECT_EQ(order.size(), 6u + 3 + 20 + 4);
    const auto textures = device->CallsOf(Op::CreateTexture);
    for (size_t i = 0; i < textures.size(); ++i) {
        const bool overlay = i >= textures.size() - 4;
        EXPECT_EQ(textures[i]->args[2], uint32_t(-1)) << i;  // a full mip chain
        EXPECT_EQ(textures[i]->args[3], overlay ? gfx::POOL_DEFAULT : gfx::POOL_MANAGED) << i;
    }
    EXPECT_TRUE(form.overlays.logo1Texture && form.overlays.logo2Texture && form.overlays.coinTexture &&
                form.overlays.pressStartTexture);
}

TEST_F(InitGeometryTest, AGameWithOnlyACabinetTakesTheDefaultSignAndWheel) {
    program.gameName = "rally";
    Mesh("models/rally/cabinet/rally.x", {"Body.png", "lmdrx-upper.png"});
    Image("models/rally/cabinet/body.png", 12, 12);
    Image("models/rally/cabinet/lmdrx-upper.png", 20, 10);
    Frames("models/rally/cabinet/", 10, 5);
    ASSERT_TRUE(form.InitGeometry());
    EXPECT_EQ(form.scene.cabinet.materialCount, 2);
    EXPECT_EQ(SizeOf(form.scene.cabinet.textures[0]), Size(12, 12));
    EXPECT_EQ(form.scene.backglassMaterialIndex, 1);
    EXPECT_EQ(SizeOf(form.scene.backglassFrames[0]), Size(20, 10));
    EXPECT_EQ(SizeOf(form.scene.backglassFrames[20]), Size(10, 5));
    EXPECT_EQ(SizeOf(form.scene.sign.textures[0]), Size(9, 9));
    EXPECT_EQ(SizeOf(form.scene.wheel.textures[0]), Size(7, 7));
}

TEST_F(InitGeometryTest, ACabinetFolderWithoutNumberedFramesTakesTheDefaultMachinesFrames) {
    program.gameName = "rally";
    Mesh("models/rally/cabinet/rally.x", {"lmdrx-upper.png"});
    Image("models/rally/cabinet/lmdrx-upper.png", 20, 10);
    ASSERT_TRUE(form.InitGeometry());
    EXPECT_EQ(SizeOf(form.scene.backglassFrames[0]), Size(20, 10));  // the game's own image
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(SizeOf(form.scene.backglassFrames[k]), Size(32, 24)) << k;
}

TEST_F(InitGeometryTest, AWheelFolderWithoutAMeshTakesTheDefaultMeshAndItsOwnTextures) {
    program.gameName = "rally";
    Image("models/rally/WHEEL/wheel.png", 5, 5);
    ASSERT_TRUE(form.InitGeometry());
    EXPECT_EQ(form.scene.wheel.materialCount, 2);
    EXPECT_EQ(SizeOf(form.scene.wheel.textures[0]), Size(5, 5));  // from the game's wheel folder
    EXPECT_EQ(SizeOf(form.scene.wheel.textures[1]), Size(6, 6));  // not there: from the default one
}

TEST_F(InitGeometryTest, TextureNamesAreCutAfterTheirLastBackslash) {
    Mesh("models/lumdrv/sign/sign.x",
         {"C:\\\\Art\\\\Sign.PNG", "D:\\\\textures\\\\", "missing.png", "..\\\\cabinet\\\\body.png", "sub/sign.png"});
    ASSERT_TRUE(form.InitGeometry());
    const auto& t = form.scene.sign.textures;
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(SizeOf(t[0]), Size(9, 9));
    EXPECT_FALSE(t[1]);  // the name ends in a backslash
    EXPECT_FALSE(t[2]);  // found in neither folder: no texture, and loading goes on
    EXPECT_FALSE(t[3]);  // only the last component is looked for
    EXPECT_FALSE(t[4]);  // "/" does not separate folders
    EXPECT_TRUE(form.overlays.pressStartTexture);
}

// A name that leads out of the program folder, by ".." or through a link, is a texture found nowhere.
TEST_F(InitGeometryTest, TexturesOutsideTheProgramFolderCountAsMissing) {
    const fs::path outside = root.parent_path() / (root.filename().string() + "-outside.png");
    fixtures::WriteImage(outside, 3, 3);
    fs::create_symlink(outside, root / "models/lumdrv/sign/link.png");
    Mesh("models/lumdrv/sign/sign.x", {"../../../../" + outside.filename().string(), "link.png", "../cabinet/body.png"});
    const bool loaded = form.InitGeometry();
    fs::remove(outside);
    ASSERT_TRUE(loaded);
    const auto& t = form.scene.sign.textures;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_FALSE(t[0]);
    EXPECT_FALSE(t[1]);
    EXPECT_EQ(SizeOf(t[2]), Size(16, 16));  // a way that stays inside is followed
}

TEST_F(InitGeometryTest, TheBackglassMaterialIsFoundByItsLowerCasedName) {
    Mesh("models/lumdrv/cabinet/lumdrv.x", {"body.png", "LMDRX-Upper.PNG", "", "C:\\\\x\\\\lmdrx-upper.png"});
    ASSERT_TRUE(form.InitGeometry());
    EXPECT_EQ(form.scene.backglassMaterialIndex, 3);  // the last one wins
    EXPECT_EQ(SizeOf(form.scene.backglassFrames[0]), Size(40, 30));
    EXPECT_EQ(SizeOf(form.scene.cabinet.textures[1]), Size(40, 30));
}

TEST_F(InitGeometryTest, WithoutABackglassMaterialFrameZeroStaysEmpty) {
    Mesh("models/lumdrv/cabinet/lumdrv.x", {"body.png"});
    ASSERT_TRUE(form.InitGeometry());
    EXPECT_EQ(form.scene.backglassMaterialIndex, 0);
    EXPECT_FALSE(form.scene.backglassFrames[0]);
    for (int k = 1; k <= 20; ++k) EXPECT_TRUE(form.scene.backglassFrames[k]) << k;
}

TEST_F(InitGeometryTest, SizesAreLimitedByMaxTexSizeEachSideOnItsOwn) {
    struct Case {
        double maxTexSize;
        int width, height;
        Size requested;
    };
    const Case cases[] = {
        {512, 1024, 128, {512, 128}}, {512, 300, 200, {300, 200}}, {512, 512, 512, {512, 512}},
        {0, 30, 20, {30, 20}},        {8.5, 30, 20, {8, 8}},       {9.5, 30, 5, {10, 5}},
        {-256, 30, 20, {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxTexSize);
        Image("models/lumdrv/sign/sign.png", c.width, c.height);
        program.settings.maxTexSize = c.maxTexSize;
        form.scene = {};
        ASSERT_TRUE(form.InitGeometry());
        EXPECT_EQ(SizeOf(form.scene.sign.textures[0]), c.requested);
    }
}

TEST_F(InitGeometryTest, EveryFrameTakesFrameOnesRequestedSize) {
    program.settings.maxTexSize = 256;
    Image("models/lumdrv/cabinet/lmdrx-upper01.png", 256, 512);
    Image("models/lumdrv/cabinet/lmdrx-upper02.png", 8, 8);
    ASSERT_TRUE(form.InitGeometry());
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(SizeOf(form.scene.backglassFrames[k]), Size(256, 256)) << k;
}

TEST_F(InitGeometryTest, AnImageTheHeaderReaderCannotSizeIsSizedByDecodingIt) {
    Mesh("models/lumdrv/sign/sign.x", {"odd.ppm"});
    std::ofstream(root / "models/lumdrv/sign/odd.ppm", std::ios::binary) << "P6\n3 2\n255\n" << std::string(18, '\x7f');
    for (auto [limit, expected] : {std::pair<double, Size>{0, {3, 2}}, {2, {2, 2}}}) {
        program.settings.maxTexSize = limit;
        form.scene = {};
        ASSERT_TRUE(form.InitGeometry());
        EXPECT_EQ(SizeOf(form.scene.sign.textures[0]), expected);
    }
}

TEST_F(InitGeometryTest, MissingFilesRaiseErrorsNamingThemAndKeepWhatWasLoaded) {
    fs::remove(root / "models/lumdrv/cabinet/lmdrx-upper07.png");
    std::string error = ErrorOfInitGeometry();
    EXPECT_NE(error.find("lmdrx-upper07.png"), std::string::npos) << error;
    EXPECT_TRUE(form.scene.backglassFrames[6]);
    EXPECT_FALSE(form.scene.backglassFrames[7]);
    EXPECT_FALSE(form.overlays.logo1Texture);

    for (const char* missing : {"models/lumdrv/cabinet/lmdrx-upper.png", "models/lumdrv/cabinet/lmdrx-upper01.png",
                                "graphics/coin.png", "models/lumdrv/sign/sign.x"}) {
        SetUp();
        fs::remove(root / missing);
        const std::string name = fs::path(missing).filename().string();
        error = ErrorOfInitGeometry();
        EXPECT_NE(error.find(name), std::string::npos) << missing << ": " << error;
    }
    EXPECT_TRUE(form.scene.wheel.mesh);
}

TEST_F(InitGeometryTest, AnAbsentCabinetMeshEndsLoadingWithFalse) {
    std::ofstream(root / "models/lumdrv/cabinet/lumdrv.x") << "xof 0303txt 0032\n";
    EXPECT_FALSE(form.InitGeometry());
    EXPECT_TRUE(form.scene.wheel.mesh && form.scene.sign.mesh);
    EXPECT_EQ(form.scene.cabinet.materialCount, 0);
    EXPECT_TRUE(form.scene.cabinet.textures.empty());
    for (const auto& frame : form.scene.backglassFrames) EXPECT_FALSE(frame);
    EXPECT_FALSE(form.overlays.logo1Texture);
}

// Images are decoded ahead on other threads, yet the error that ends loading is the one a loader doing one
// file after another meets first, with its number, and what came before it is in place.
TEST_F(InitGeometryTest, WithSeveralBrokenFilesTheFirstInLoadingOrderIsReported) {
    struct Case {
        std::vector<std::string> missing, broken;  // files removed, files broken (see Break)
        int number;
        std::string named;
    };
    const Case cases[] = {
        {{"models/lumdrv/sign/sign.x"}, {"models/lumdrv/Wheel/hub.png"}, platform::ERR_BAD_FILE_FORMAT, "hub.png"},
        {{}, {"models/lumdrv/Wheel/hub.png", "models/lumdrv/Wheel/wheel.png"}, platform::ERR_BAD_FILE_FORMAT,
         "wheel.png"},
        {{"models/lumdrv/cabinet/lmdrx-upper05.png"}, {"models/lumdrv/sign/sign.x"}, platform::ERR_BAD_FILE_FORMAT,
         "sign.x"},
        {{"models/lumdrv/cabinet/lmdrx-upper12.png", "graphics/coin.png"},
         {"models/lumdrv/cabinet/lmdrx-upper04.png"}, platform::ERR_BAD_FILE_FORMAT, "lmdrx-upper04.png"},
        {{"models/lumdrv/cabinet/lmdrx-upper03.png"}, {"models/lumdrv/cabinet/lmdrx-upper20.png"},
         platform::ERR_FILE_NOT_FOUND, "lmdrx-upper03.png"},
        {{"models/lumdrv/cabinet/lmdrx-upper.png"}, {"models/lumdrv/cabinet/body.png"}, platform::ERR_FILE_NOT_FOUND,
         "lmdrx-upper.png"},
        {{"graphics/lumdrv_logo2.png"}, {"graphics/PressStart.png", "models/lumdrv/cabinet/lumdrv.x"},
         platform::ERR_BAD_FILE_FORMAT, "lumdrv.x"},
        {{"graphics/lumdrv_logo2.png"}, {"graphics/PressStart.png"}, platform::ERR_FILE_NOT_FOUND, "lumdrv_logo2.png"},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const std::string& file : c.missing) fs::remove(root / file);
        for (const std::string& file : c.broken) Break(file);
        SCOPED_TRACE(c.named);
        int number = 0;
        std::string description;
        try {
            form.scene = {};
            form.overlays = {};
            form.InitGeometry();
        } catch (const platform::PlatformError& error) {
            number = error.Number();
            description = error.Description();
        }
        EXPECT_EQ(number, c.number);
        const std::string onDisk = "/" + c.named;
        EXPECT_NE(description.find(onDisk), std::string::npos) << description;
        EXPECT_EQ(description.find(onDisk), description.rfind(onDisk)) << description;
    }
}

TEST_F(InitGeometryTest, WhatCameBeforeTheFailingFileIsInPlaceAndNothingAfterIt) {
    fs::remove(root / "models/lumdrv/cabinet/lmdrx-upper07.png");
    Break("models/lumdrv/cabinet/lmdrx-upper15.png");
    Break("graphics/coin.png");
    EXPECT_NE(ErrorOfInitGeometry().find("lmdrx-upper07.png"), std::string::npos);
    const engine::SceneTables& s = form.scene;
    EXPECT_TRUE(s.wheel.textures[1] && s.sign.textures[0] && s.cabinet.textures[1]);
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(static_cast<bool>(s.backglassFrames[k]), k < 7) << k;
    EXPECT_FALSE(form.overlays.logo1Texture);
    EXPECT_EQ(form.overlays.logo1Quad[3].y, 0.0f);
    // Exactly the device objects of the files before it were made, in loading order.
    EXPECT_EQ(device->CallsOf(Op::CreateMesh).size(), 3u);
    EXPECT_EQ(device->CallsOf(Op::CreateTexture).size(), 3u + 3 + 6);
}

// A machine in the user's machines folder plays, and each of its files comes first there: what the
// user's folder lacks comes from the program folder, and a user's file also takes the place of the
// default machine's file of the same name.
TEST_F(InitGeometryTest, TheUsersMachinesFolderIsSearchedFirstFileByFile) {
    const fs::path user = root.string() + "-user";
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> saved = savedData ? std::optional<std::string>(savedData) : std::nullopt;
    setenv("XDG_DATA_HOME", user.c_str(), 1);
    const auto write = [&](const std::string& path, const std::vector<std::string>& textures) {
        fs::create_directories((user / "lumdrv" / path).parent_path());
        std::ofstream(user / "lumdrv" / path) << fixtures::MeshText(textures);
    };
    write("models/mine/cabinet/mine.x", {"own.png", "body.png", "lmdrx-upper.png"});
    fixtures::WriteImage(user / "lumdrv/models/mine/cabinet/own.png", 5, 3);
    fixtures::WriteImage(user / "lumdrv/models/lumdrv/sign/sign.png", 2, 8);
    program.gameName = "mine";
    bool loaded = false;
    std::string error;
    try {
        loaded = form.InitGeometry();
    } catch (const platform::PlatformError& e) {
        error = e.Description();
    }
    if (saved) setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    fs::remove_all(user);
    ASSERT_TRUE(loaded) << error;
    const auto& cabinet = form.scene.cabinet.textures;
    ASSERT_EQ(cabinet.size(), 3u);
    EXPECT_EQ(SizeOf(cabinet[0]), Size(5, 3));    // the user's own
    EXPECT_EQ(SizeOf(cabinet[1]), Size(16, 16));  // the default machine's, from the program folder
    EXPECT_EQ(SizeOf(cabinet[2]), Size(40, 30));
    EXPECT_EQ(SizeOf(form.scene.sign.textures.at(0)), Size(2, 8));  // the user's file before the program's
    EXPECT_EQ(SizeOf(form.scene.backglassFrames[20]), Size(32, 24));
}
