#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/files/Files.h"
#include "support/ScopedEnvironment.h"

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lumdrv-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "models" / "lumdrv" / "Wheel");
        std::ofstream(root / "models" / "lumdrv" / "Wheel" / "Wheel.x") << "xof";
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    std::string P(const std::string& rest) { return root.string() + rest; }
    fs::path root;
};

TEST_F(FilesTest, ResolvesWindowsPathsWithoutRegardToCase) {
    const std::string expected = (root / "models/lumdrv/Wheel/Wheel.x").string();
    for (const char* written : {"\\models\\lumdrv\\Wheel\\Wheel.x", "\\MODELS\\Lumdrv\\wheel\\wheel.X",
                                "/models/lumdrv/wheel/Wheel.x", "\\models/LUMDRV\\WHEEL/wheel.x"}) {
        EXPECT_EQ(files::Resolve(P(written)), expected) << written;
        EXPECT_TRUE(files::FileExists(P(written))) << written;
    }
    EXPECT_TRUE(files::FolderExists(P("\\models\\lumdrv\\wheel\\")));
    EXPECT_EQ(files::Resolve(P("\\models\\lumdrv\\wheel\\")), (root / "models/lumdrv/Wheel/").string());
}

TEST_F(FilesTest, TheExactNameWinsOverNamesDifferingOnlyInCase) {
    for (const char* name : {"Sign.png", "sign.png", "SIGN.PNG"}) Write(name, name);
    for (const char* name : {"Sign.png", "sign.png", "SIGN.PNG"}) {
        EXPECT_EQ(files::Resolve(P(std::string("\\") + name)), (root / name).string());
        auto bytes = files::ReadAll(P(std::string("/") + name));
        ASSERT_TRUE(bytes) << name;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), name);
    }
}

TEST_F(FilesTest, ExistenceTestsTellFilesFromFolders) {
    EXPECT_FALSE(files::FileExists(P("\\models\\lumdrv\\Wheel")));
    EXPECT_TRUE(files::FolderExists(P("\\models\\lumdrv\\Wheel")));
    EXPECT_FALSE(files::FolderExists(P("\\models\\lumdrv\\Wheel\\Wheel.x")));
    EXPECT_TRUE(files::EntryExists(P("\\models\\lumdrv\\Wheel\\Wheel.x")));
    EXPECT_FALSE(files::FileExists(P("\\models\\missing\\Wheel.x")));
    EXPECT_FALSE(files::EntryExists(P("\\models\\sign")));
}

TEST_F(FilesTest, ReadsLinesEndingAtCrLfLoneCrOrLf) {
    Write("lines.txt", "one\r\ntwo\rthree\nfour\r\n\r\nsix");
    auto lines = files::ReadLines(P("/lines.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three", "four", "", "six"}));
    EXPECT_FALSE(files::ReadLines(P("/absent.txt")));
}

TEST_F(FilesTest, SafeWriteReplacesTheFileWhole) {
    Write("settings.cfg", "old");
    EXPECT_FALSE(files::WriteFileSafely(P("/SETTINGS.cfg"), "new contents"));
    auto bytes = files::ReadAll(P("/settings.cfg"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "new contents");
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(root)) ++entries;
    EXPECT_EQ(entries, 2);
}

TEST_F(FilesTest, FailedSafeWriteLeavesTheOldFileAndNamesIt) {
    Write("settings.cfg", "old");
    // A folder standing where the file should go cannot be replaced by a file.
    fs::create_directory(root / "taken.cfg");
    auto error = files::WriteFileSafely(P("/taken.cfg"), "new");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("taken.cfg"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(root / "taken.cfg"));
    // A folder that does not exist cannot take the file either.
    error = files::WriteFileSafely(P("/absent/settings.cfg"), "new");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("settings.cfg"), std::string::npos);
    // Neither failure left a temporary file, and the other file is untouched.
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(root)) ++entries;
    EXPECT_EQ(entries, 3);
    auto bytes = files::ReadAll(P("/settings.cfg"));
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "old");
}

using testing_support::ScopedEnvironment;

TEST_F(FilesTest, UserFoldersFollowTheXdgVariablesAndTheHomeFolder) {
    struct Case {
        const char* dataHome;
        const char* pictures;
        const char* userDirs;  // the pictures line of user-dirs.dirs; nullptr: no such file
        std::string data, screenshots;
    };
    const std::string home = root.string();
    for (const Case& c : std::vector<Case>{
             {nullptr, nullptr, nullptr, home + "/.local/share/lumdrv", home + "/.local/share/lumdrv/screenshots"},
             {"/data", nullptr, nullptr, "/data/lumdrv", "/data/lumdrv/screenshots"},
             {"relative", nullptr, nullptr, home + "/.local/share/lumdrv", home + "/.local/share/lumdrv/screenshots"},
             {nullptr, "/pics", nullptr, home + "/.local/share/lumdrv", "/pics/lumdrv"},
             {nullptr, "pics", nullptr, home + "/.local/share/lumdrv", home + "/.local/share/lumdrv/screenshots"},
             {nullptr, nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", home + "/.local/share/lumdrv", home + "/Bilder/lumdrv"},
             {nullptr, nullptr, "XDG_PICTURES_DIR=\"/srv/shots\"", home + "/.local/share/lumdrv", "/srv/shots/lumdrv"},
             {nullptr, nullptr, "# XDG_PICTURES_DIR=\"/srv/shots\"", home + "/.local/share/lumdrv",
              home + "/.local/share/lumdrv/screenshots"},
             {nullptr, "/pics", "XDG_PICTURES_DIR=\"/srv/shots\"", home + "/.local/share/lumdrv", "/pics/lumdrv"},
         }) {
        fs::remove_all(root / ".config");
        fs::create_directories(root / ".config");
        if (c.userDirs) Write(".config/user-dirs.dirs", std::string("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n") + c.userDirs + "\n");
        ScopedEnvironment environment(
            {{"HOME", home.c_str()}, {"XDG_CONFIG_HOME", nullptr}, {"XDG_DATA_HOME", c.dataHome}, {"XDG_PICTURES_DIR", c.pictures}});
        EXPECT_EQ(files::UserDataFolder(), c.data) << (c.userDirs ? c.userDirs : "");
        EXPECT_EQ(files::ScreenshotFolder(), c.screenshots) << (c.userDirs ? c.userDirs : "");
        EXPECT_EQ(files::UserConfigFolder(), home + "/.config/lumdrv");
    }
}
