#include <gtest/gtest.h>

#include <sstream>

#include "config/ConfigFile.h"
#include "config/ExtraSettings.h"
#include "config/IniFile.h"
#include "config/IniTable.h"
#include "support/TempProgramFolder.h"

namespace {

// A file as a user edits it: comments of both kinds, blank lines, a key outside any section, keys and
// sections the program does not know, odd spacing and letter case, a key given twice, CR LF endings.
const std::string kEdited =
    "# Lumen Drive, extra settings\r\n"
    "top = level\r\n"
    "\r\n"
    "[Display]\r\n"
    "; the mode\r\n"
    "  Mode=exclusive  \r\n"
    "future_key = kept as it is\r\n"
    "mode = borderless\r\n"
    "\r\n"
    "[somebody's own]\r\n"
    "x = 1\r\n";

config::IniFile Parse(const std::string& text) { return config::IniFile::Parse(text, "/home/me/lumdrv.ini"); }

// What the settings' report says of the file.
std::string Reported(const config::IniFile& file) {
    std::ostringstream warnings;
    config::ReportProblems(file, warnings);
    return warnings.str();
}

// The numbers of the lines that are neither sections nor settings.
std::vector<int> BadLines(const config::IniFile& file) {
    std::vector<int> numbers;
    for (const auto& line : file.Lines())
        if (line.kind == config::IniFile::Kind::Bad) numbers.push_back(line.number);
    return numbers;
}

}  // namespace

TEST(IniFile, FindsValuesByCaselessNamesTheLastOfTwiceGivenKeysCounting) {
    auto file = Parse(kEdited);
    EXPECT_EQ(BadLines(file), std::vector<int>{});
    auto mode = file.Find("display", "MODE");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->text, "borderless");
    EXPECT_EQ(mode->origin, "/home/me/lumdrv.ini:8");
    EXPECT_EQ(mode->line, 8);
    EXPECT_EQ(file.Find("", "top")->text, "level");
    EXPECT_EQ(file.Find("Somebody's Own", "x")->text, "1");
    EXPECT_FALSE(file.Find("display", "x"));
    EXPECT_FALSE(file.Find("controls", "mode"));
    EXPECT_TRUE(file.Contains("DISPLAY", "future_key"));
    EXPECT_FALSE(file.Contains("display", "absent"));
}

TEST(IniFile, WrittenAgainKeepsEveryLineItWasNotAskedToChange) {
    std::string unchanged = kEdited;
    for (size_t cr; (cr = unchanged.find('\r')) != std::string::npos;) unchanged.erase(cr, 1);
    EXPECT_EQ(Parse(kEdited).Text(), unchanged);

    auto file = Parse(kEdited);
    file.Set("display", "mode", "windowed");       // the line that counts changes, the other stays
    file.Set("DISPLAY", "screen", "2");            // added after the section's last line
    file.Set("controls", "steer", "abc:0");        // a new section at the end
    file.Set("controls", "hold", "yes");           // into the section just made
    EXPECT_EQ(file.Text(),
              "# Lumen Drive, extra settings\n"
              "top = level\n"
              "\n"
              "[Display]\n"
              "; the mode\n"
              "  Mode=exclusive  \n"
              "future_key = kept as it is\n"
              "mode = windowed\n"
              "screen = 2\n"
              "\n"
              "[somebody's own]\n"
              "x = 1\n"
              "\n"
              "[controls]\n"
              "steer = abc:0\n"
              "hold = yes\n");
}

TEST(IniFile, SavedWholeAndReadBackTheSame) {
    TempProgramFolder folder("ini-save");
    const std::string path = (folder.Path() / "made/below/lumdrv.ini").string();
    auto file = Parse(kEdited);
    file.Set("display", "screen", "1");
    ASSERT_FALSE(file.Save(path));  // the missing folders are made

    std::ostringstream warnings;
    auto read = config::IniFile::Load(path, warnings);
    EXPECT_EQ(warnings.str(), "");
    EXPECT_EQ(read.Text(), file.Text());
    EXPECT_EQ(read.Find("display", "screen")->origin, path + ":9");
    EXPECT_EQ(read.Find("somebody's own", "x")->text, "1");

    // A save that cannot be made names the file and leaves the old one whole.
    folder.Write("blocker", "");
    auto error = file.Save((folder.Path() / "blocker/lumdrv.ini").string());
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("blocker/lumdrv.ini"), std::string::npos) << *error;
    EXPECT_EQ(folder.Read("blocker"), "");
}

TEST(IniFile, AMissingFileIsEmptyAndSilent) {
    TempProgramFolder folder("ini-missing");
    std::ostringstream warnings;
    auto file = config::IniFile::Load((folder.Path() / "lumdrv.ini").string(), warnings);
    EXPECT_EQ(warnings.str(), "");
    EXPECT_EQ(file.Text(), "");
    EXPECT_FALSE(file.Find("display", "mode"));
}

TEST(IniFile, LinesThatAreNotSettingsAreNamedKeptAndSkipped) {
    auto file = Parse("[display]\nfullscreen\n= 3\nmode = windowed\n[broken\n");
    EXPECT_EQ(BadLines(file), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(file.Find("display", "mode")->text, "windowed");
    EXPECT_EQ(file.Text(), "[display]\nfullscreen\n= 3\nmode = windowed\n[broken\n");
}

TEST(IniFile, ValuesForThisRunComeFirstAndAreNeverWritten) {
    auto file = Parse(kEdited);
    file.SetForThisRun("display", "mode", "windowed", "--windowed");
    auto mode = file.Find("display", "mode");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->text, "windowed");
    EXPECT_EQ(mode->origin, "--windowed");
    file.SetForThisRun("cabinet", "hold", "yes", "--hold");
    EXPECT_FALSE(file.Contains("cabinet", "hold"));
    EXPECT_EQ(file.Text(), Parse(kEdited).Text());
}

TEST(IniFile, ExtraSettingsLiveBesideTheConfigurationFile) {
    TempProgramFolder folder("ini-path");
    EXPECT_EQ(files::Resolve(config::ExtraSettingsPath()), (folder.Path() / "lumdrv.ini").string());
    EXPECT_EQ(files::Resolve(config::ExtraSettingsReadPath()), (folder.Path() / "lumdrv.ini").string());
}

TEST(IniFile, LinesPastTheLengthBoundAreNamedKeptAndNotRead) {
    const auto entry = [](size_t size) {  // "key = vvv...", `size` bytes in all
        return "key = " + std::string(size - 6, 'v');
    };
    const std::string longSection = "[" + std::string(config::kMaxIniLineBytes, 's') + "]";
    const std::string text = "[display]\n" + entry(config::kMaxIniLineBytes) + "\nmode = windowed\n" +
                             entry(config::kMaxIniLineBytes + 1) + "\n" + longSection + "\nmode = exclusive\n";
    auto file = Parse(text);
    const std::string warnings = Reported(file);
    EXPECT_NE(warnings.find("/home/me/lumdrv.ini:4: the line is longer than 4096 bytes; it is ignored.\n"), std::string::npos);
    EXPECT_NE(warnings.find("/home/me/lumdrv.ini:5: the line is longer than 4096 bytes; it is ignored.\n"), std::string::npos);
    EXPECT_EQ(warnings.find("/home/me/lumdrv.ini:2: the line is longer"), std::string::npos) << warnings;
    EXPECT_EQ(file.Find("display", "key")->text.size(), config::kMaxIniLineBytes - 6);  // at the bound: read
    // The key after the section too long to read is in no section the program asks for.
    EXPECT_EQ(file.Find("display", "mode")->text, "windowed");
    EXPECT_EQ(file.Text(), text);
    file.Set("display", "screen", "2");
    EXPECT_EQ(file.Find("display", "screen")->text, "2");
    EXPECT_NE(file.Text().find("mode = windowed\nscreen = 2\n"), std::string::npos);
}

TEST(IniFile, AFileOfBadLinesIsReportedInAFewLines) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "not a setting\n";
    const std::string warnings = Reported(Parse(text));
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 11);
    EXPECT_NE(warnings.find("/home/me/lumdrv.ini:10: \"not a setting\" is neither"), std::string::npos);
    EXPECT_EQ(warnings.find("/home/me/lumdrv.ini:11:"), std::string::npos);
    EXPECT_NE(warnings.find("/home/me/lumdrv.ini: 4990 more lines that are not settings are ignored.\n"), std::string::npos);
}

TEST(IniFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    TempProgramFolder folder("ini-unread");
    const std::string path = (folder.Path() / "lumdrv.ini").string();
    const std::string big = "# " + std::string(files::kMaxTextFileBytes, 'x') + "\n";
    folder.Write("lumdrv.ini", big);
    std::ostringstream warnings;
    auto file = config::IniFile::Load(path, warnings);
    EXPECT_EQ(warnings.str(), path + ": cannot be read (larger than 1024 KB); the extra settings keep their defaults\n");
    file.Set("display", "mode", "windowed");
    const auto error = file.Save(path);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("not written over"), std::string::npos);
    EXPECT_EQ(folder.Read("lumdrv.ini"), big);
}
