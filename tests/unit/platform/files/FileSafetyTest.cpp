// Reading and writing the files around the machine: what the program reads is a regular file of a bounded
// size, what it writes never goes through a link or over a file it did not make, and a walk of a folder
// ends whatever the folder holds.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/Files.h"

namespace fs = std::filesystem;

namespace {

class FileSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lumdrv-filesafety-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "outside");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& name, const std::string& bytes) { std::ofstream(root / name, std::ios::binary) << bytes; }
    std::string Read(const std::string& name) {
        std::ifstream in(root / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string P(const std::string& name) { return (root / name).string(); }
    // Every entry of the folder, so that a test can see that nothing was left behind.
    std::vector<std::string> Entries(const std::string& folder = "") {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root / folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path root;
};

}  // namespace

TEST_F(FileSafetyTest, TheTextReaderTakesRegularFilesUpToItsLimitAndSaysWhyItTookNothing) {
    Write("limit.txt", std::string(files::kMaxTextFileBytes, 'a'));
    Write("past.txt", std::string(files::kMaxTextFileBytes + 1, 'a'));
    Write("small.txt", "GUID,pad,a:b0\n");
    ASSERT_EQ(mkfifo(P("pipe").c_str(), 0600), 0);
    fs::create_directory(root / "folder");
    fs::create_symlink("small.txt", root / "link.txt");
    fs::create_symlink("loop", root / "loop");
    struct Case {
        const char* name;
        bool read;
        const char* problem;
    };
    for (const Case& c : {Case{"limit.txt", true, ""}, Case{"past.txt", false, "larger than 1024 KB"},
                          Case{"small.txt", true, ""}, Case{"link.txt", true, ""}, Case{"absent.txt", false, ""},
                          Case{"pipe", false, "not a regular file"}, Case{"folder", false, "not a regular file"},
                          Case{"loop", false, "Too many levels of symbolic links"}}) {
        const files::TextFile file = files::ReadTextFile(P(c.name));
        EXPECT_EQ(file.text.has_value(), c.read) << c.name;
        EXPECT_EQ(file.problem, c.problem) << c.name;
    }
    EXPECT_EQ(files::ReadTextFile(P("small.txt")).text, "GUID,pad,a:b0\n");
    EXPECT_EQ(files::ReadTextFile(P("limit.txt")).text->size(), files::kMaxTextFileBytes);
    EXPECT_FALSE(files::ReadAll(P("pipe")));
    EXPECT_FALSE(files::ReadLines(P("past.txt")));
}

TEST_F(FileSafetyTest, ANewFileIsWrittenWholeAndNeverOverAnythingOfItsName) {
    EXPECT_FALSE(files::WriteNewFile(P("new.png"), "picture"));
    EXPECT_EQ(Read("new.png"), "picture");

    Write("mine.png", "the user's own");
    Write("outside/target.png", "outside");
    fs::create_symlink(root / "outside" / "target.png", root / "link.png");
    fs::create_symlink(root / "outside" / "nowhere.png", root / "dangling.png");
    fs::create_directory(root / "folder.png");
    for (const char* taken : {"mine.png", "link.png", "dangling.png", "folder.png", "new.png"})
        EXPECT_EQ(files::WriteNewFile(P(taken), "replacement"), std::errc::file_exists) << taken;
    EXPECT_EQ(Read("mine.png"), "the user's own");
    EXPECT_EQ(Read("new.png"), "picture");
    EXPECT_EQ(Read("outside/target.png"), "outside");
    EXPECT_EQ(Entries("outside"), std::vector<std::string>{"target.png"});  // nothing made where the link led
    EXPECT_TRUE(fs::is_symlink(root / "dangling.png"));

    EXPECT_EQ(files::WriteNewFile(P("absent/shot.png"), "x"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(files::WriteNewFile(P(std::string(300, 'n')), "x"), std::errc::filename_too_long);
    // No temporary file is left by the writes that failed.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dangling.png", "folder.png", "link.png", "mine.png", "new.png", "outside"}));
}

TEST_F(FileSafetyTest, ASafeWriteReplacesARegularFileButNeverALink) {
    Write("outside/settings.ini", "the file the link leads to");
    fs::create_symlink(root / "outside" / "settings.ini", root / "settings.ini");
    const auto error = files::WriteFileSafely(P("settings.ini"), "new");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("settings.ini"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(root / "settings.ini"));
    EXPECT_EQ(Read("outside/settings.ini"), "the file the link leads to");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"outside", "settings.ini"}));
}

TEST_F(FileSafetyTest, FoldersAreMadeOnlyWhereNothingIsAndEachOneMadeIsNamed) {
    std::vector<std::string> made;
    EXPECT_TRUE(files::MakeFolders(P("a/b/c"), &made));
    EXPECT_EQ(made, (std::vector<std::string>{P("a"), P("a/b"), P("a/b/c")}));
    made.clear();
    EXPECT_TRUE(files::MakeFolders(P("a/b/d"), &made));
    EXPECT_EQ(made, std::vector<std::string>{P("a/b/d")});
    Write("file", "");
    fs::create_symlink("loop", root / "loop");
    EXPECT_FALSE(files::MakeFolders(P("file/sub")));
    EXPECT_FALSE(files::MakeFolders(P("loop/sub")));
    EXPECT_FALSE(files::MakeFolders(P(std::string(300, 'n') + "/sub")));
}

TEST_F(FileSafetyTest, AFolderWalkStopsAtItsBoundAndNeverFollowsALinkToAFolder) {
    fs::create_directories(root / "machine" / "sub");
    for (const char* name : {"machine/a.x", "machine/sub/b.png"}) Write(name, "");
    Write("outside/elsewhere.png", "");
    fs::create_symlink(root / "outside", root / "machine" / "out");
    fs::create_symlink("self", root / "machine" / "self");
    fs::create_symlink("/", root / "machine" / "root");
    // Six entries: a.x, sub, sub/b.png and the three links.
    const files::FileList all = files::ListFiles(P("machine"), 6);
    EXPECT_TRUE(all.complete);
    std::vector<std::string> paths = all.paths;
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{P("machine/a.x"), P("machine/sub/b.png")}));
    const files::FileList cut = files::ListFiles(P("machine"), 5);
    EXPECT_FALSE(cut.complete);
    EXPECT_LE(cut.paths.size(), 2u);
    // A folder that links to the root of the file system is walked only up to the bound.
    const files::FileList fromRoot = files::ListFiles(P("machine/root"), 1000);
    EXPECT_FALSE(fromRoot.complete);
    EXPECT_TRUE(files::ListFiles(P("absent"), 10).paths.empty());
}
