#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "config/DisplaySettings.h"

namespace {

config::DisplaySettings Read(const std::string& text, std::string* warnings = nullptr) {
    std::ostringstream ignored, out;
    auto file = config::IniFile::Parse(text, "lumdrv.ini", ignored);
    config::DisplaySettings settings = config::ReadDisplaySettings(file, out);
    if (warnings) *warnings = out.str();
    return settings;
}

void ExpectDefaults(const config::DisplaySettings& s, const std::string& text) {
    EXPECT_EQ(s.mode, config::DisplayMode::Windowed) << text;
    EXPECT_EQ(s.screen, "0") << text;
    EXPECT_EQ(s.screenshotKey, 0x7B) << text;  // F12
    EXPECT_TRUE(s.pacing) << text;
}

}  // namespace

TEST(DisplaySettings, WithoutKeysTheGameShowsAsItAlwaysHas) {
    std::string warnings;
    ExpectDefaults(Read("", &warnings), "");
    ExpectDefaults(Read("[controls]\nmode = exclusive\n", &warnings), "another section");
    EXPECT_EQ(warnings, "");
}

TEST(DisplaySettings, EveryKeyIsRead) {
    std::string warnings;
    auto s = Read("[Display]\nmode = Exclusive\nscreen = HDMI\nscreenshot_key = f5\npacing = off\n", &warnings);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(s.mode, config::DisplayMode::Exclusive);
    EXPECT_EQ(s.screen, "HDMI");
    EXPECT_EQ(s.screenshotKey, 0x74);
    EXPECT_FALSE(s.pacing);
    EXPECT_EQ(Read("[display]\nmode = borderless\n").mode, config::DisplayMode::Borderless);
    EXPECT_EQ(Read("[display]\nscreenshot_key = none\n").screenshotKey, 0);
    EXPECT_EQ(Read("[display]\nscreenshot_key = F24\n").screenshotKey, 0x87);
}

TEST(DisplaySettings, ABadValueGivesTheDefaultAndALineNamingTheKey) {
    struct Case {
        const char* text;
        const char* warningStart;
    };
    for (const Case& c : std::vector<Case>{
             {"[display]\nmode = fullscreen\n",
              "lumdrv.ini:2: [display] mode = \"fullscreen\" is not windowed or borderless or exclusive; using windowed\n"},
             {"[display]\nscreenshot_key = F25\n", "lumdrv.ini:2: [display] screenshot_key = \"F25\" is not none or F1 or F2"},
             {"[display]\nscreenshot_key = PrintScreen\n", "lumdrv.ini:2: [display] screenshot_key = \"PrintScreen\""},
             {"[display]\n\npacing = sometimes\n",
              "lumdrv.ini:3: [display] pacing = \"sometimes\" is not yes or no; using yes\n"},
         }) {
        std::string warnings;
        ExpectDefaults(Read(c.text, &warnings), c.text);
        EXPECT_EQ(warnings.rfind(c.warningStart, 0), 0u) << warnings;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    }
}

TEST(DisplaySettings, WritingKeepsUnknownKeysAndComments) {
    std::ostringstream ignored;
    auto file = config::IniFile::Parse("; cabinet 2\n[display]\n# left screen\nscreen = 1\nbrightness = 7\n[controls]\nx = y\n",
                                       "lumdrv.ini", ignored);
    std::ostringstream warnings;
    auto settings = config::ReadDisplaySettings(file, warnings);
    settings.mode = config::DisplayMode::Borderless;
    settings.screen = "DP";
    settings.screenshotKey = 0x70;
    settings.pacing = false;
    config::WriteSettings(file, config::kDisplayKeys, settings);
    EXPECT_EQ(file.Text(),
              "; cabinet 2\n[display]\n# left screen\nscreen = DP\nbrightness = 7\nmode = borderless\n"
              "screenshot_key = F1\npacing = no\n[controls]\nx = y\n");
    auto again = config::IniFile::Parse(file.Text(), "lumdrv.ini", ignored);
    auto read = config::ReadDisplaySettings(again, warnings);
    EXPECT_EQ(read.mode, config::DisplayMode::Borderless);
    EXPECT_EQ(read.screen, "DP");
    EXPECT_EQ(read.screenshotKey, 0x70);
    EXPECT_FALSE(read.pacing);
    EXPECT_EQ(warnings.str(), "");
}
