// The machine checker's decisions on a small machine made by the test: where each file was found, which
// broken file stops the game and which the game passes over, and how the report is written.

#include "startup/MachineCheck.h"
#include "startup/NewMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "support/AudioTestFiles.h"
#include "support/ScopedEnvironment.h"
#include "support/SmallMachine.h"
#include "support/TempProgramFolder.h"

namespace fs = std::filesystem;
using MainModule::CheckMachine;
using MainModule::MachineReport;

namespace {

constexpr double kNoLimit = 4096;  // the texture quality that shrinks none of the small pictures

}  // namespace

class MachineCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::WriteSmallMachine(program.Path());
        for (const char* sound : {"music/lumdrv.mp3", "sound fx/coin.wav", "sound fx/wheel.wav", "sound fx/bell.mp3"})
            Sound(program.Path() / sound);
    }
    void TearDown() override { fs::remove_all(user); }
    static void Sound(const fs::path& path) {
        fs::create_directories(path.parent_path());
        audiotest::WriteSquareWav(path, 0.5, 0.5f, 8000);
    }
    const MainModule::CheckedFile* File(const MachineReport& report, const std::string& role) const {
        const auto it = std::find_if(report.files.begin(), report.files.end(), [&](const auto& f) { return f.role == role; });
        return it == report.files.end() ? nullptr : &*it;
    }
    fs::path Models() const { return program.Path() / "models/lumdrv"; }

    TempProgramFolder program{"check"};
    fs::path user = program.Path().string() + "-user";
    testing_support::ScopedEnvironment dataHome{"XDG_DATA_HOME", user.c_str()};
};

TEST_F(MachineCheckTest, TheMachineChecksCleanWithEveryFileWhereItWasFound) {
    const MachineReport report = CheckMachine("lumdrv", kNoLimit);
    EXPECT_TRUE(report.Plays());
    EXPECT_TRUE(report.problems.empty());
    // 3 meshes, 5 textures, 20 frames, 4 pictures, 4 sounds.
    EXPECT_EQ(report.files.size(), 36u);
    for (const auto& file : report.files) {
        EXPECT_EQ(file.place, "program folder") << file.role;
        EXPECT_EQ(file.path.rfind(program.Path().string() + "/", 0), 0u) << file.role << ": " << file.path;
    }
    ASSERT_TRUE(File(report, "cabinet mesh"));
    EXPECT_EQ(File(report, "cabinet mesh")->about, "3 triangles, 3 materials, textures lmdrx-upper.png, body.png");
    EXPECT_EQ(File(report, "cabinet backglass")->about, "40 x 30");
    EXPECT_EQ(File(report, "backglass frame 20")->about, "32 x 24");
    EXPECT_EQ(File(report, "bell sound")->about, "0.50 s, 1 channel, 8000 Hz");
}

TEST_F(MachineCheckTest, PicturesLoadedSmallerThanTheirFilesSayAtWhatSize) {
    fixtures::WriteImage(Models() / "cabinet/lmdrx-upper05.png", 64, 48);  // frames load at frame 01's size
    const MachineReport report = CheckMachine("lumdrv", 16);                // the texture quality limits each side
    EXPECT_EQ(File(report, "backglass frame 05")->about, "64 x 48, loaded at 16 x 16 (frame 01's size)");
    EXPECT_EQ(File(report, "backglass frame 06")->about, "32 x 24, loaded at 16 x 16 (frame 01's size)");
    EXPECT_EQ(File(report, "cabinet backglass")->about, "40 x 30, loaded at 16 x 16 (texture quality)");
    EXPECT_EQ(File(report, "sign texture")->about, "9 x 9");  // within the limit
    EXPECT_TRUE(report.problems.empty());
}

TEST_F(MachineCheckTest, EachBrokenFileIsOneProblemThatStopsTheGameOnlyWhereTheGameStops) {
    const auto remove = [](const fs::path& path) { return [path] { fs::remove(path); }; };
    const auto write = [](const fs::path& path, const std::string& text) {
        return [path, text] { std::ofstream(path, std::ios::binary) << text; };
    };
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::string file;  // the file the problem names
        bool stops;
        bool errorNumber;
    };
    const Case cases[] = {
        {"texture missing", remove(Models() / "cabinet/body.png"), "body.png", false, false},
        {"texture not a picture", write(Models() / "cabinet/body.png", "not a picture"), "body.png", true, true},
        {"backglass image missing", remove(Models() / "cabinet/lmdrx-upper.png"), "lmdrx-upper.png", true, true},
        {"backglass frame missing", remove(Models() / "cabinet/lmdrx-upper07.png"), "lmdrx-upper07.png", true, true},
        {"coin prompt missing", remove(program.Path() / "graphics/coin.png"), "coin.png", true, true},
        {"cabinet mesh holding no mesh", write(Models() / "cabinet/lumdrv.x", "xof 0303txt 0032\n"), "lumdrv.x", true, false},
        // The sign's texture is then a file the game never reads.
        {"sign mesh holding no mesh", write(Models() / "sign/sign.x", "xof 0303txt 0032\n"), "sign.png", false, false},
        {"wheel mesh unreadable", write(Models() / "Wheel/Wheel.x", "not a mesh"), "Wheel.x", true, true},
        {"bell not a sound", write(program.Path() / "sound fx/bell.mp3", std::string(5000, 'x')), "bell.mp3", false, false},
        {"wheel sound missing", remove(program.Path() / "sound fx/wheel.wav"), "wheel.wav", false, false},
        {"music missing", remove(program.Path() / "music/lumdrv.mp3"), "lumdrv.mp3", false, false},
        {"a file the game never reads", write(Models() / "cabinet/notes.txt", "notes"), "notes.txt", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(program.Path());
        SetUp();
        c.breakIt();
        const MachineReport report = CheckMachine("lumdrv", kNoLimit);
        EXPECT_EQ(report.Plays(), !c.stops);
        std::string texts;
        for (const auto& problem : report.problems) texts += problem.text + "; ";
        ASSERT_EQ(report.problems.size(), 1u) << texts;
        const MainModule::MachineProblem& problem = report.problems[0];
        EXPECT_EQ(fs::path(problem.path).filename(), c.file);
        EXPECT_EQ(problem.stopsTheGame, c.stops);
        EXPECT_EQ(problem.errorNumber.has_value(), c.errorNumber) << problem.text;
    }
}

// A mesh that cannot be read may name any file: none is called unused then.
TEST_F(MachineCheckTest, AnUnreadableMeshLeavesEveryFileUnjudged) {
    for (const char* mesh : {"cabinet/lumdrv.x", "sign/sign.x"}) {
        SCOPED_TRACE(mesh);
        fs::remove_all(program.Path());
        SetUp();
        std::ofstream(Models() / "cabinet/notes.txt") << "notes";
        std::ofstream(Models() / mesh) << "not a mesh";
        const MachineReport report = CheckMachine("lumdrv", kNoLimit);
        ASSERT_EQ(report.problems.size(), 1u) << report.problems[1].path;
        EXPECT_EQ(fs::path(report.problems[0].path).filename(), fs::path(mesh).filename());
    }
}

TEST_F(MachineCheckTest, ANewMachineIsTheUsersAndFallsBackToTheBuiltInOneFileByFile) {
    std::ostringstream out, err;
    ASSERT_EQ(MainModule::NewMachine("racer", out, err), 0) << err.str();
    EXPECT_TRUE(err.str().empty());
    const MachineReport fresh = CheckMachine("racer", kNoLimit);
    EXPECT_TRUE(fresh.problems.empty());
    EXPECT_EQ(File(fresh, "cabinet mesh")->place, "user folder");
    EXPECT_EQ(File(fresh, "logo 1")->place, "user folder");
    EXPECT_EQ(File(fresh, "coin sound")->place, "program folder");  // the sounds are every machine's

    fs::remove(user / "lumdrv/models/racer/cabinet/body.png");
    const MachineReport fallback = CheckMachine("racer", kNoLimit);
    EXPECT_TRUE(fallback.problems.empty());
    EXPECT_EQ(File(fallback, "cabinet texture")->place, "built-in machine");
    EXPECT_EQ(File(fallback, "cabinet backglass")->place, "user folder");

    // The built-in machine's own file in the user's folder takes the place of the program folder's.
    fixtures::WriteImage(user / "lumdrv/models/lumdrv/sign/sign.png", 9, 9);
    EXPECT_EQ(File(CheckMachine("lumdrv", kNoLimit), "sign texture")->place, "user folder");
}

TEST_F(MachineCheckTest, NewMachineNeedsAPlainNameNotTakenYet) {
    for (const char* name : {"", "a/b", "a\\b", "a.b", "a b", "-cfg", "lumdrv"}) {
        std::ostringstream out, err;
        EXPECT_EQ(MainModule::NewMachine(name, out, err), 1) << name;
        EXPECT_NE(err.str().find("needs a machine name"), std::string::npos) << err.str();
    }
    EXPECT_FALSE(fs::exists(user / "lumdrv/models"));
    std::ostringstream out, err;
    ASSERT_EQ(MainModule::NewMachine("racer", out, err), 0);
    EXPECT_EQ(MainModule::NewMachine("racer", out, err), 1);
    EXPECT_NE(err.str().find("already there"), std::string::npos) << err.str();
}

TEST(MachineReport, TextAndJsonNameEachProblemAndTheVerdict) {
    MachineReport report;
    report.machine = "racer \"2\"";
    report.files = {{"music", "/m/a\\b.mp3", "user folder", "1.00 s"}};
    report.problems = {{"/m/tab\there.png", 53, "File not found", true}, {"/m/x.wav", std::nullopt, "silent", false}};
    std::ostringstream text, json;
    MainModule::PrintReport(report, text);
    MainModule::PrintReportJson(report, json);
    EXPECT_EQ(text.str(),
              "machine racer \"2\"\n"
              "music: user folder /m/a\\b.mp3 (1.00 s)\n"
              "error: /m/tab\there.png: Run-time error '53': File not found\n"
              "warning: /m/x.wav: silent\n"
              "2 problems; the machine does not play\n");
    EXPECT_EQ(json.str(),
              "{\"machine\": \"racer \\\"2\\\"\", \"plays\": false,\n"
              " \"files\": [\n"
              "  {\"role\": \"music\", \"place\": \"user folder\", \"path\": \"/m/a\\\\b.mp3\", \"about\": \"1.00 s\"}],\n"
              " \"problems\": [\n"
              "  {\"path\": \"/m/tab\\u0009here.png\", \"error\": 53, \"text\": \"File not found\", \"stops\": true},\n"
              "  {\"path\": \"/m/x.wav\", \"error\": null, \"text\": \"silent\", \"stops\": false}],\n"
              " \"not_utf8_replaced\": false}\n");
    report.problems.pop_back();
    report.problems[0].stopsTheGame = false;
    std::ostringstream plays;
    MainModule::PrintReport(report, plays);
    EXPECT_NE(plays.str().find("1 problem; the machine plays\n"), std::string::npos) << plays.str();
}
