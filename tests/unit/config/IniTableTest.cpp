#include <gtest/gtest.h>

#include <sstream>

#include "config/ExtraSettings.h"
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

// The settings read from `text`, and the report of it.
Example Read(const std::string& text, std::string* warnings = nullptr) {
    auto file = config::IniFile::Parse(text, "lumdrv.ini");
    std::ostringstream out;
    config::ReportProblems(file, out, config::KeysOf(kExampleKeys));
    if (warnings) *warnings = out.str();
    return config::ReadSettings(file, kExampleKeys);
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
        EXPECT_EQ(warnings.find(" is not "), std::string::npos) << warnings;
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
                                    "...\" is not a whole number from 0 to 15; the default, 0, is used.\n";
    for (const Case& c : std::vector<Case>{
             {longValue.c_str(), longWarning.c_str()},  // a value is quoted up to 80 bytes
             {"[display]\nscreen = \x1b]0;x\x07\xff\n",
              "lumdrv.ini:2: [display] screen = \"\\x1b]0;x\\x07\\xff\" is not a whole number from 0 to 15; the default, 0, is used.\n"},
             {"[display]\nhide_cursor = maybe\n",
              "lumdrv.ini:2: [display] hide_cursor = \"maybe\" is not yes or no; the default, yes, is used.\n"},
             {"[display]\n\nscreen = 16\n",
              "lumdrv.ini:3: [display] screen = \"16\" is not a whole number from 0 to 15; the default, 0, is used.\n"},
             {"[display]\nscreen = -1\n", "lumdrv.ini:2: [display] screen = \"-1\" is not a whole number from 0 to 15; the default, 0, is used.\n"},
             {"[display]\nscreen = 1.5\n", "lumdrv.ini:2: [display] screen = \"1.5\" is not a whole number from 0 to 15; the default, 0, is used.\n"},
             {"[display]\nscreen = 99999999999999999999\n",
              "lumdrv.ini:2: [display] screen = \"99999999999999999999\" is not a whole number from 0 to 15; the default, 0, is used.\n"},
             {"[display]\nscreen =\n", "lumdrv.ini:2: [display] screen = \"\" is not a whole number from 0 to 15; the default, 0, is used.\n"},
             {"[controls]\ndead_zone = 0,5\n",
              "lumdrv.ini:2: [controls] dead_zone = \"0,5\" is not a number from 0 to 0.9; the default, 0.25, is used.\n"},
             {"[controls]\ndead_zone = nan\n",
              "lumdrv.ini:2: [controls] dead_zone = \"nan\" is not a number from 0 to 0.9; the default, 0.25, is used.\n"},
             {"[controls]\ndead_zone = 1\n",
              "lumdrv.ini:2: [controls] dead_zone = \"1\" is not a number from 0 to 0.9; the default, 0.25, is used.\n"},
             {"[display]\nmode = full\n",
              "lumdrv.ini:2: [display] mode = \"full\" is not windowed, borderless or exclusive; the default, windowed, is used.\n"},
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
    auto file = config::IniFile::Parse("[display]\nscreen = 3\n", "lumdrv.ini");
    file.SetForThisRun("display", "screen", "x", "--screen=x");
    std::ostringstream warnings;
    config::ReportProblems(file, warnings, config::KeysOf(kExampleKeys));
    Example s = config::ReadSettings(file, kExampleKeys);
    EXPECT_EQ(s.screen, 0);
    EXPECT_EQ(warnings.str(), "--screen=x: [display] screen = \"x\" is not a whole number from 0 to 15; the default, 0, is used.\n");
}

TEST(IniTable, WritingChangesKeysTheFileHasAndAddsEveryOtherUnderItsComment) {
    auto file = config::IniFile::Parse("# mine\n[display]\nscreen = 3\nunknown = kept\n", "lumdrv.ini");
    Example s = config::ReadSettings(file, kExampleKeys);
    s.screen = 0;                  // back to the default: the line stays, with the new value
    s.mode = Mode::Borderless;     // added with its value
    s.deadZone = 0.125;            // in a section the file lacks
    config::WriteSettings(file, kExampleKeys, s);
    EXPECT_EQ(file.Text(),
              "# mine\n[display]\nscreen = 0\nunknown = kept\n"
              "# yes or no; default yes.\nhide_cursor = yes\n"
              "# windowed, borderless or exclusive; default windowed.\nmode = borderless\n"
              "# any text; default empty.\nscreen_name =\n"
              "\n[controls]\n# a number from 0 to 0.9; default 0.25.\ndead_zone = 0.125\n");
    // Written again, the file stays as it is: the comments are written once.
    const std::string once = file.Text();
    config::WriteSettings(file, kExampleKeys, s);
    EXPECT_EQ(file.Text(), once);
    Example back = config::ReadSettings(file, kExampleKeys);
    EXPECT_EQ(back.mode, Mode::Borderless);
    EXPECT_EQ(back.deadZone, 0.125);
    EXPECT_EQ(back.screen, 0);
    EXPECT_TRUE(back.hideCursor);
}
