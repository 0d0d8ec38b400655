#include <gtest/gtest.h>

#include <sstream>

#include "config/IniTable.h"

namespace {

enum class Mode { Windowed, Borderless, Exclusive };

// A feature's settings as a feature declares them, with one key of every kind.
struct Example {
    bool hideCursor = false;
    int screen = 0;
    double deadZone = 0;
    Mode mode = Mode::Windowed;
    std::string screenName;
};

const config::IniTable<Example> kExampleKeys = {
    config::YesNo("display", "hide_cursor", &Example::hideCursor, true),
    config::Whole("display", "screen", &Example::screen, 0, 0, 15),
    config::Number("controls", "dead_zone", &Example::deadZone, 0.25, 0.0, 0.9),
    config::Choice("display", "mode", &Example::mode, Mode::Windowed,
                   {{"windowed", Mode::Windowed}, {"borderless", Mode::Borderless}, {"exclusive", Mode::Exclusive}}),
    config::Text("display", "screen_name", &Example::screenName, std::string("")),
};

Example Read(const std::string& text, std::string* warnings = nullptr) {
    std::ostringstream ignored;
    auto file = config::IniFile::Parse(text, "lumdrv.ini", ignored);
    std::ostringstream out;
    Example settings = config::ReadSettings(file, kExampleKeys, out);
    if (warnings) *warnings = out.str();
    return settings;
}

}  // namespace

TEST(IniTable, AbsentKeysTakeTheirDefaults) {
    std::string warnings;
    for (const char* text : {"", "[display]\n", "# nothing\n[other]\nscreen = 3\n"}) {
        Example s = Read(text, &warnings);
        EXPECT_TRUE(s.hideCursor) << text;
        EXPECT_EQ(s.screen, 0);
        EXPECT_EQ(s.deadZone, 0.25);
        EXPECT_EQ(s.mode, Mode::Windowed);
        EXPECT_EQ(s.screenName, "");
        EXPECT_EQ(warnings, "");
    }
}

TEST(IniTable, GoodValuesOfEveryKind) {
    std::string warnings;
    Example s = Read(
        "[display]\nhide_cursor = OFF\nscreen = 15\nmode = Exclusive\nscreen_name = DP-1 left\n"
        "[controls]\ndead_zone = .5\n",
        &warnings);
    EXPECT_EQ(warnings, "");
    EXPECT_FALSE(s.hideCursor);
    EXPECT_EQ(s.screen, 15);
    EXPECT_EQ(s.deadZone, 0.5);
    EXPECT_EQ(s.mode, Mode::Exclusive);
    EXPECT_EQ(s.screenName, "DP-1 left");
    for (const char* yes : {"yes", "True", "on", "1"}) EXPECT_TRUE(Read(std::string("[display]\nhide_cursor=") + yes).hideCursor);
    for (const char* no : {"no", "FALSE", "off", "0"}) EXPECT_FALSE(Read(std::string("[display]\nhide_cursor=") + no).hideCursor);
}

TEST(IniTable, ABadValueTakesTheDefaultWithOneLineNamingFileLineAndKey) {
    struct Case {
        const char* text;
        const char* warning;
    };
    const std::string longValue = "[display]\nscreen = " + std::string(81, '7') + "\n";
    const std::string longWarning = "lumdrv.ini:2: [display] screen = \"" + std::string(80, '7') +
                                    "...\" is not a whole number from 0 to 15; using 0\n";
    for (const Case& c : std::vector<Case>{
             {longValue.c_str(), longWarning.c_str()},  // a value is quoted up to 80 bytes
             {"[display]\nscreen = \x1b]0;x\x07\xff\n",
              "lumdrv.ini:2: [display] screen = \"\\x1b]0;x\\x07\\xff\" is not a whole number from 0 to 15; using 0\n"},
             {"[display]\nhide_cursor = maybe\n",
              "lumdrv.ini:2: [display] hide_cursor = \"maybe\" is not yes or no; using yes\n"},
             {"[display]\n\nscreen = 16\n",
              "lumdrv.ini:3: [display] screen = \"16\" is not a whole number from 0 to 15; using 0\n"},
             {"[display]\nscreen = -1\n", "lumdrv.ini:2: [display] screen = \"-1\" is not a whole number from 0 to 15; using 0\n"},
             {"[display]\nscreen = 1.5\n", "lumdrv.ini:2: [display] screen = \"1.5\" is not a whole number from 0 to 15; using 0\n"},
             {"[display]\nscreen = 99999999999999999999\n",
              "lumdrv.ini:2: [display] screen = \"99999999999999999999\" is not a whole number from 0 to 15; using 0\n"},
             {"[display]\nscreen =\n", "lumdrv.ini:2: [display] screen = \"\" is not a whole number from 0 to 15; using 0\n"},
             {"[controls]\ndead_zone = 0,5\n",
              "lumdrv.ini:2: [controls] dead_zone = \"0,5\" is not a number from 0 to 0.9; using 0.25\n"},
             {"[controls]\ndead_zone = nan\n",
              "lumdrv.ini:2: [controls] dead_zone = \"nan\" is not a number from 0 to 0.9; using 0.25\n"},
             {"[controls]\ndead_zone = 1\n",
              "lumdrv.ini:2: [controls] dead_zone = \"1\" is not a number from 0 to 0.9; using 0.25\n"},
             {"[display]\nmode = full\n",
              "lumdrv.ini:2: [display] mode = \"full\" is not windowed or borderless or exclusive; using windowed\n"},
         }) {
        std::string warnings;
        Example s = Read(c.text, &warnings);
        EXPECT_EQ(warnings, c.warning) << c.text;
        EXPECT_TRUE(s.hideCursor);
        EXPECT_EQ(s.screen, 0);
        EXPECT_EQ(s.deadZone, 0.25);
        EXPECT_EQ(s.mode, Mode::Windowed);
    }
    // The other keys of the file still count.
    std::string warnings;
    Example s = Read("[display]\nscreen = two\nmode = borderless\n", &warnings);
    EXPECT_EQ(s.mode, Mode::Borderless);
    EXPECT_NE(warnings.find("lumdrv.ini:2: [display] screen"), std::string::npos);
}

TEST(IniTable, AValueForThisRunIsCheckedAndNamedByItsOption) {
    std::ostringstream ignored;
    auto file = config::IniFile::Parse("[display]\nscreen = 3\n", "lumdrv.ini", ignored);
    file.SetForThisRun("display", "screen", "x", "--screen=x");
    std::ostringstream warnings;
    Example s = config::ReadSettings(file, kExampleKeys, warnings);
    EXPECT_EQ(s.screen, 0);
    EXPECT_EQ(warnings.str(), "--screen=x: [display] screen = \"x\" is not a whole number from 0 to 15; using 0\n");
}

TEST(IniTable, WritingChangesKeysTheFileHasAndAddsOnlyThoseAwayFromTheirDefaults) {
    std::ostringstream ignored;
    auto file = config::IniFile::Parse("# mine\n[display]\nscreen = 3\nunknown = kept\n", "lumdrv.ini", ignored);
    Example s = config::ReadSettings(file, kExampleKeys, ignored);
    s.screen = 0;                  // back to the default: the line stays, with the new value
    s.mode = Mode::Borderless;     // away from the default: added
    s.deadZone = 0.125;            // away from the default, in a section the file lacks
    config::WriteSettings(file, kExampleKeys, s);
    EXPECT_EQ(file.Text(),
              "# mine\n[display]\nscreen = 0\nunknown = kept\nmode = borderless\n\n[controls]\ndead_zone = 0.125\n");
    Example back = config::ReadSettings(file, kExampleKeys, ignored);
    EXPECT_EQ(back.mode, Mode::Borderless);
    EXPECT_EQ(back.deadZone, 0.125);
    EXPECT_EQ(back.screen, 0);
    EXPECT_TRUE(back.hideCursor);
}
