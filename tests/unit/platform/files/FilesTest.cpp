#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files/Files.h"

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
