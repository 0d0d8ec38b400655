#include <gtest/gtest.h>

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

}  // namespace

TEST(PanelSettings, WithoutKeysNeitherFurtherWindowOpens) {
    std::string warnings;
    const auto s = Read("[display]\nscreen = 1\n", &warnings);
    for (const config::PanelSettings* panel : {&s.backglass, &s.marquee}) {
        EXPECT_EQ(panel->output, config::PanelOutput::Off);
        EXPECT_EQ(panel->screen, "0");
        EXPECT_TRUE(panel->fullscreen);
        EXPECT_EQ(panel->rotation, 0);
    }
    EXPECT_EQ(warnings, "");
}

TEST(PanelSettings, EachSectionIsReadForItsOwnWindow) {
    std::string warnings;
    const auto s = Read(
        "[backglass]\noutput = window\nscreen = 1920x1080+1920+0\nrotation = 90\n"
        "[marquee]\noutput = Window\nscreen = DVI\nfullscreen = no\nx = 16384\ny = 0\nwidth = 1\nheight = 16384\n"
        "rotation = 270\n",
        &warnings);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(s.backglass.output, config::PanelOutput::Window);
    EXPECT_EQ(s.backglass.screen, "1920x1080+1920+0");
    EXPECT_TRUE(s.backglass.fullscreen);
    EXPECT_EQ(s.backglass.rotation, 90);
    EXPECT_EQ(s.marquee.output, config::PanelOutput::Window);
    EXPECT_EQ(s.marquee.screen, "DVI");
    EXPECT_FALSE(s.marquee.fullscreen);
    EXPECT_EQ(s.marquee.x, 16384);
    EXPECT_EQ(s.marquee.y, 0);
    EXPECT_EQ(s.marquee.width, 1);
    EXPECT_EQ(s.marquee.height, 16384);
    EXPECT_EQ(s.marquee.rotation, 270);
}

TEST(PanelSettings, ABadValueGivesTheDefaultAndALineNamingTheKey) {
    struct Case {
        const char* text;
        const char* warning;
    };
    for (const Case& c : std::vector<Case>{
             {"[backglass]\noutput = hdmi\n",
              "lumdrv.ini:2: [backglass] output = \"hdmi\" is not off or window; using off\n"},
             {"[backglass]\nrotation = 45\n",
              "lumdrv.ini:2: [backglass] rotation = \"45\" is not 0 or 90 or 180 or 270; using 0\n"},
             {"[marquee]\nwidth = 0\n",
              "lumdrv.ini:2: [marquee] width = \"0\" is not a whole number from 1 to 16384; using 640\n"},
             {"[marquee]\nheight = 16385\n",
              "lumdrv.ini:2: [marquee] height = \"16385\" is not a whole number from 1 to 16384; using 480\n"},
             {"[marquee]\nx = -1\n", "lumdrv.ini:2: [marquee] x = \"-1\" is not a whole number from 0 to 16384; using 0\n"},
             {"[backglass]\nfullscreen = maybe\n",
              "lumdrv.ini:2: [backglass] fullscreen = \"maybe\" is not yes or no; using yes\n"},
         }) {
        std::string warnings;
        const auto s = Read(c.text, &warnings);
        EXPECT_EQ(warnings, c.warning);
        for (const config::PanelSettings* panel : {&s.backglass, &s.marquee}) {
            EXPECT_EQ(panel->output, config::PanelOutput::Off) << c.text;
            EXPECT_EQ(panel->rotation, 0) << c.text;
            EXPECT_EQ(panel->width, 640) << c.text;
            EXPECT_EQ(panel->height, 480) << c.text;
            EXPECT_EQ(panel->x, 0) << c.text;
            EXPECT_TRUE(panel->fullscreen) << c.text;
        }
    }
}
