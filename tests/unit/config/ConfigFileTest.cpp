#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "config/ConfigFile.h"
#include "config/NumberText.h"
#include "config/Settings.h"
#include "platform/errors/PlatformError.h"
#include "support/TempProgramFolder.h"
#include "support/Unprivileged.h"

namespace {

// The file's fourteen lines as savecfg writes them: each number between blanks, CR LF after it.
std::string CfgText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

class ConfigFileTest : public ::testing::Test {
protected:
    config::Settings LoadFrom(const std::string& text) {
        folder.Write("lumdrv.cfg", text);
        settings = {};
        config::loadcfg(settings);
        return settings;
    }
    TempProgramFolder folder{"config"};
    config::Settings settings;
};

const std::vector<std::string> kExample = {" 800 ", " 600 ", " 1 ", " 0 ", " 1 ", " 1 ", " 0 ",
                                           " .5 ",  " 37 ",  " 39 ", " 49 ", " 53 ", " 86 ", " 27 "};

}  // namespace

TEST_F(ConfigFileTest, ReadsTheExampleFile) {
    auto s = LoadFrom(CfgText(kExample));
    EXPECT_EQ(s.screenWidth, 800);
    EXPECT_EQ(s.screenHeight, 600);
    EXPECT_EQ(s.maxTexSize, 512);
    EXPECT_FALSE(s.antiAliasing);
    EXPECT_TRUE(s.soundFxEnabled);
    EXPECT_TRUE(s.musicEnabled);
    EXPECT_EQ(s.wheelAxis, 0);
    EXPECT_DOUBLE_EQ(s.mouseMulti, 0.5);
    EXPECT_EQ(std::vector<int>({s.keyP1Left, s.keyP1Right, s.keyStart1, s.keyCoinUp, s.keyViewChange, s.keyExit}),
              std::vector<int>({37, 39, 49, 53, 86, 27}));
}

TEST_F(ConfigFileTest, MissingOrEmptyFileLeavesEverySettingAtZero) {
    for (bool present : {false, true}) {
        if (present) folder.Write("lumdrv.cfg", "");
        settings = {};
        config::loadcfg(settings);
        const auto& s = settings;
        EXPECT_EQ(s.screenWidth, 0);
        EXPECT_EQ(s.maxTexSize, 0);  // 256, then limited to the width 0
        EXPECT_FALSE(s.soundFxEnabled || s.musicEnabled || s.antiAliasing);
        EXPECT_EQ(s.mouseMulti, 0);
        EXPECT_EQ(s.keyExit, 0);
    }
    EXPECT_EQ(folder.Read("lumdrv.cfg"), "");  // nothing is created or written
}

TEST_F(ConfigFileTest, LineEndingsCrLfLoneCrAndLfAllEndALine) {
    auto s = LoadFrom("640\r480\n2\r\n1");
    EXPECT_EQ(s.screenWidth, 640);
    EXPECT_EQ(s.screenHeight, 480);
    EXPECT_EQ(s.maxTexSize, 640);
    EXPECT_TRUE(s.antiAliasing);
}

TEST_F(ConfigFileTest, TextureQualityBecomesASizeLimitedByTheWidth) {
    struct Case {
        const char *width, *height, *quality;
        double size;
    };
    for (auto c : std::vector<Case>{{"800", "600", "0", 256},   {"800", "600", "1", 512},  {"800", "600", "2", 768},
                                    {"640", "480", "2", 640},   {"320", "240", "1", 320},  {"320", "240", "2", 320},
                                    {"1024", "768", "2", 768},  {"300", "1000", "2", 768}, {"800", "600", "-1", 0},
                                    {"800", "600", "1.9", 512}, {"800", "600", "", 256},   {"800", "600", "abc", 0}}) {
        auto s = LoadFrom(CfgText({c.width, c.height, c.quality}));
        EXPECT_EQ(s.maxTexSize, c.size) << c.width << "x" << c.height << " quality '" << c.quality << "'";
    }
}

TEST_F(ConfigFileTest, KeyLinesRoundHalvesToEvenAndRefuseOutOfRange) {
    struct Case {
        const char* text;
        int key;
    };
    for (auto c : std::vector<Case>{{" 65.5 ", 66}, {"64.5", 64}, {"-2.5", -2}, {"32767", 32767}, {"-32768", -32768},
                                    {"32768", 99}, {"32767.5", 99}, {"-32769", 99}, {"abc", 99}, {"", 99},
                                    {"1e2", 100}, {"  +7  ", 7}, {"7 7", 99}, {".", 99}}) {
        std::vector<std::string> lines = kExample;
        lines[8] = c.text;
        folder.Write("lumdrv.cfg", CfgText(lines));
        settings = {};
        settings.keyP1Left = 99;  // a conversion that fails leaves the binding as it was
        config::loadcfg(settings);
        EXPECT_EQ(settings.keyP1Left, c.key) << "'" << c.text << "'";
    }
}

TEST_F(ConfigFileTest, ASizeBeyondTheSingleRangeLeavesTheSettingAsItWas) {
    folder.Write("lumdrv.cfg", CfgText({" 1e39 ", " 3.4e38 "}));
    settings = {};
    settings.screenWidth = 640;
    settings.screenHeight = 480;
    config::loadcfg(settings);
    EXPECT_EQ(settings.screenWidth, 640);
    EXPECT_EQ(settings.screenHeight, 3.4e38f);  // the largest singles still fit
}

// Installed: the program folder cannot be written, so settings belong in the user's folder. Until the
// user saves some, the file shipped beside the program is read.
TEST_F(ConfigFileTest, AnInstalledProgramWithoutAUserFileReadsTheShippedFile) {
    namespace fs = std::filesystem;
    folder.Write("lumdrv.cfg", CfgText(kExample));
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto searchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(folder.Path() / "lumdrv.cfg", readable);
    fs::permissions(folder.Path(), readable | searchable);
    const std::string userFolder = (folder.Path() / "user").string();
    EXPECT_EXIT(
        {
            BecomeUnprivileged();
            setenv("XDG_CONFIG_HOME", userFolder.c_str(), 1);
            config::loadcfg(settings);
            std::fprintf(stderr, "width %g, saves to %s\n", settings.screenWidth, config::ConfigPath().c_str());
            std::fflush(stderr);
            std::_Exit(0);  // the child ends at once, running none of the exit handlers it shares with the test
        },
        ::testing::ExitedWithCode(0), "width 800, saves to .*/user/lumdrv/lumdrv.cfg");
    fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(ConfigFileTest, ShortFileRepeatsTheLastLineReadAndExtraLinesAreIgnored) {
    auto s = LoadFrom(CfgText({" 800 ", " 600 ", " 2 ", " 1 ", " 0 ", " 2 ", " 1 ", " .5 "}));
    EXPECT_TRUE(s.antiAliasing);
    EXPECT_FALSE(s.soundFxEnabled);
    EXPECT_TRUE(s.musicEnabled);  // 2 reads as true
    EXPECT_EQ(s.wheelAxis, 1);
    EXPECT_EQ(std::vector<int>({s.keyP1Left, s.keyP1Right, s.keyStart1, s.keyCoinUp, s.keyViewChange, s.keyExit}),
              std::vector<int>(6, 0));  // .5 rounds to 0

    std::vector<std::string> longer = kExample;
    longer.push_back(" 99 ");
    longer.push_back("garbage");
    s = LoadFrom(CfgText(longer));
    EXPECT_EQ(s.keyExit, 27);
}

TEST_F(ConfigFileTest, GarbageLinesLeaveTheirSettingsAlone) {
    auto s = LoadFrom(CfgText({"wide", " 600 ", " 1 ", "yes", " 1 ", "", " 9e9 ", "fast", " 37 ", "\x01\xff",
                               " 49 ", " 53 ", " 86 ", " 27 "}));
    EXPECT_EQ(s.screenWidth, 0);
    EXPECT_EQ(s.screenHeight, 600);
    EXPECT_EQ(s.maxTexSize, 512);
    EXPECT_FALSE(s.antiAliasing);
    EXPECT_FALSE(s.musicEnabled);
    EXPECT_EQ(s.wheelAxis, 0);
    EXPECT_EQ(s.mouseMulti, 0);
    EXPECT_EQ(s.keyP1Left, 37);
    EXPECT_EQ(s.keyP1Right, 0);
    EXPECT_EQ(s.keyExit, 27);
}

TEST(NumberText, WritesTheFilesNumberForm) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    for (auto c : std::vector<Case>{{800, 7, " 800"},
                                    {0, 15, " 0"},
                                    {0.5, 15, " .5"},
                                    {-0.5, 15, "-.5"},
                                    {-1, 15, "-1"},
                                    {1280, 7, " 1280"},
                                    {33 * 0.01, 15, " .33"},
                                    {100 * 0.01, 15, " 1"},
                                    {2.5, 15, " 2.5"},
                                    {static_cast<float>(800.1), 7, " 800.1"},
                                    {1e20, 7, " 1E+20"},
                                    {12345678, 7, " 1.234568E+07"},
                                    {0.0001, 15, " .0001"},
                                    {0.00001, 15, " 1E-05"},
                                    {-1.5e-300, 15, "-1.5E-300"}}) {
        EXPECT_EQ(config::NumberText(c.value, c.digits), c.text) << c.value;
    }
}

TEST(NumberText, LeadingNumberReadsTheStartOfATextWithAPoint) {
    struct Case {
        const char* text;
        double value;
    };
    for (auto c : std::vector<Case>{{"33", 33}, {" 100 ", 100}, {"50abc", 50}, {"abc", 0}, {"", 0}, {"2.5.1", 2.5},
                                    {"1 2", 12}, {"-40", -40}, {"1e2", 100}, {"1e", 1}, {".5", 0.5}, {"250", 250}}) {
        EXPECT_DOUBLE_EQ(config::LeadingNumber(c.text), c.value) << "'" << c.text << "'";
    }
}

class SaveConfigTest : public ConfigFileTest {
protected:
    config::DialogValues Values(const std::string& resolution, const std::string& sensitivity = "50") {
        config::DialogValues v;
        v.resolutionText = resolution;
        v.textureQualityIndex = 1;
        v.soundFx = true;
        v.music = true;
        v.wheelAxisIndex = 0;
        v.mouseSensitivityText = sensitivity;
        return v;
    }
    void SetKeys() {
        auto& s = settings;
        s.keyP1Left = 37, s.keyP1Right = 39, s.keyStart1 = 49, s.keyCoinUp = 53, s.keyViewChange = 86, s.keyExit = 27;
    }
};

TEST_F(SaveConfigTest, WritesTheExampleFileExactly) {
    SetKeys();
    ASSERT_EQ(config::savecfg(settings, Values("800x600")), config::SaveResult::Saved);
    EXPECT_EQ(folder.Read("lumdrv.cfg"), CfgText(kExample));
}

// A program folder the install marked, writable or not (root writes anywhere): the settings are the user's,
// read from and saved to the user's folder once there; the shipped files are only read.
TEST_F(SaveConfigTest, AMarkedInstalledProgramSavesToTheUsersFolderEvenWhenItMayWriteBesideItself) {
    const std::string userFolder = (folder.Path() / "user").string();
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string before = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", userFolder.c_str(), 1);
    folder.Write("lumdrv.cfg", CfgText(kExample));
    folder.Write("lumdrv.ini", "[display]\nmode = exclusive\n");
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "not marked");
        if (marked) folder.Write("lumdrv.installed", "");
        const std::string place = marked ? userFolder + "/lumdrv/" : folder.Path().string() + "/";
        EXPECT_EQ(files::Resolve(config::ConfigPath()), place + "lumdrv.cfg");
        EXPECT_EQ(files::Resolve(config::ExtraSettingsPath()), place + "lumdrv.ini");
        // Until the user's file is there, the shipped one is read.
        EXPECT_EQ(files::Resolve(config::ExtraSettingsReadPath()), folder.Path().string() + "/lumdrv.ini");
    }
    SetKeys();
    settings.keyExit = 81;
    ASSERT_EQ(config::savecfg(settings, Values("800x600")), config::SaveResult::Saved);
    EXPECT_EQ(folder.Read("lumdrv.cfg"), CfgText(kExample));
    EXPECT_EQ(files::Resolve(config::ConfigReadPath()), userFolder + "/lumdrv/lumdrv.cfg");
    config::Settings read;
    config::loadcfg(read);
    EXPECT_EQ(read.keyExit, 81);
    if (saved) setenv("XDG_CONFIG_HOME", before.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SaveConfigTest, ResolutionAndSensitivityTexts) {
    struct Case {
        const char* resolution;
        const char* sensitivity;
        const char *line1, *line2, *line8;
    };
    for (auto c : std::vector<Case>{{"1280x1024", "33", " 1280 ", " 1024 ", " .33 "},
                                    {" 1280X1024 ", "100", " 1280 ", " 1024 ", " 1 "},
                                    {"640 x 480 x 32", "none", " 640 ", " 480 ", " 0 "},
                                    {"800.5x600", "250", " 800.5 ", " 600 ", " 2.5 "}}) {
        ASSERT_EQ(config::savecfg(settings, Values(c.resolution, c.sensitivity)), config::SaveResult::Saved) << c.resolution;
        auto lines = files::ReadLines(config::ConfigPath());
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->size(), 14u);
        EXPECT_EQ((*lines)[0], c.line1);
        EXPECT_EQ((*lines)[1], c.line2);
        EXPECT_EQ((*lines)[7], c.line8);
    }
}

TEST_F(SaveConfigTest, ABadResolutionWritesNothing) {
    folder.Write("lumdrv.cfg", "old");
    for (const char* bad : {"800", "800x", "x600", "wide x tall", ""}) {
        EXPECT_EQ(config::savecfg(settings, Values(bad)), config::SaveResult::BadResolution) << bad;
        EXPECT_EQ(folder.Read("lumdrv.cfg"), "old");
    }
}

TEST_F(SaveConfigTest, WrittenFileReadsBackToTheSameSettings) {
    SetKeys();
    auto values = Values("1024x768", "75");
    values.textureQualityIndex = 2;
    values.antiAliasing = true;
    values.music = false;
    values.wheelAxisIndex = 2;
    ASSERT_EQ(config::savecfg(settings, values), config::SaveResult::Saved);
    const auto saved = settings;
    settings = {};
    config::loadcfg(settings);
    const auto& s = settings;
    EXPECT_EQ(s.screenWidth, 1024);
    EXPECT_EQ(s.screenHeight, 768);
    EXPECT_EQ(s.maxTexSize, 768);
    EXPECT_TRUE(s.antiAliasing);
    EXPECT_TRUE(s.soundFxEnabled);
    EXPECT_FALSE(s.musicEnabled);
    EXPECT_EQ(s.wheelAxis, 2);
    EXPECT_DOUBLE_EQ(s.mouseMulti, 0.75);
    EXPECT_EQ(s.keyP1Left, saved.keyP1Left);
    EXPECT_EQ(s.keyExit, saved.keyExit);
}

TEST_F(SaveConfigTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    std::filesystem::create_directory(folder.Path() / "lumdrv.cfg");  // a folder where the file should go
    try {
        config::savecfg(settings, Values("800x600"));
        FAIL() << "no error";
    } catch (const platform::PlatformError& error) {
        EXPECT_EQ(error.Number(), platform::ERR_PATH_FILE_ACCESS);
        EXPECT_NE(error.Description().find("lumdrv.cfg"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "lumdrv.cfg"));
}
