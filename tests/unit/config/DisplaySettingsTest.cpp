#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/DisplaySettings.h"
#include "config/ExtraSettings.h"

namespace {

config::DisplaySettings Read(const std::string& text, std::string* warnings = nullptr) {
    std::ostringstream out;
    auto file = config::IniFile::Parse(text, "lumdrv.ini");
    config::ReportProblems(file, out);
    if (warnings) *warnings = out.str();
    return config::ReadDisplaySettings(file);
}

void ExpectDefaults(const config::DisplaySettings& s, const std::string& text) {
    EXPECT_EQ(s.mode, config::DisplayMode::Windowed) << text;
    EXPECT_EQ(s.screen, "0") << text;
    EXPECT_EQ(s.screenshotKey, 0x7B) << text;  // F12
    EXPECT_TRUE(s.pacing) << text;
    EXPECT_EQ(s.windowSize, (config::WindowSize{640, 480})) << text;
    EXPECT_TRUE(s.windowPosition.centred) << text;
    EXPECT_FALSE(s.rememberWindow) << text;
    EXPECT_FALSE(s.showStats) << text;
}

}  // namespace

TEST(DisplaySettings, WithoutKeysTheGameShowsAsItAlwaysHas) {
    std::string warnings;
    ExpectDefaults(Read("", &warnings), "");
    EXPECT_EQ(warnings, "");
    ExpectDefaults(Read("[controls]\nmode = exclusive\n", &warnings), "another section");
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
    EXPECT_TRUE(Read("[display]\nshow_stats = yes\n").showStats);
}

TEST(DisplaySettings, ABadValueGivesTheDefaultAndALineNamingTheKey) {
    struct Case {
        const char* text;
        const char* warningStart;
    };
    for (const Case& c : std::vector<Case>{
             {"[display]\nmode = fullscreen\n",
              "lumdrv.ini:2: [display] mode = \"fullscreen\" is not windowed, borderless or exclusive; the default, windowed, is "
              "used.\n"},
             {"[display]\nscreenshot_key = F25\n",
              "lumdrv.ini:2: [display] screenshot_key = \"F25\" is not F1 to F24 or none; the default, F12, is used.\n"},
             {"[display]\nscreenshot_key = PrintScreen\n", "lumdrv.ini:2: [display] screenshot_key = \"PrintScreen\""},
             {"[display]\n\npacing = sometimes\n",
              "lumdrv.ini:3: [display] pacing = \"sometimes\" is not yes or no; the default, yes, is used.\n"},
             {"[display]\nwindow_size = 319x240\n",
              "lumdrv.ini:2: [display] window_size = \"319x240\" is not a width x height from 320x240 to 7680x4320; "
              "the default, 640x480, is used.\n"},
             {"[display]\nremember_window = always\n", "lumdrv.ini:2: [display] remember_window = \"always\""},
             {"[display]\nwindow_position = left\n", "lumdrv.ini:2: [display] window_position = \"left\" is not centred or x,y"},
             {"[display]\nshow_stats = fps\n",
              "lumdrv.ini:2: [display] show_stats = \"fps\" is not yes or no; the default, no, is used.\n"},
         }) {
        std::string warnings;
        ExpectDefaults(Read(c.text, &warnings), c.text);
        EXPECT_EQ(warnings.rfind(c.warningStart, 0), 0u) << warnings;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    }
}

TEST(DisplaySettings, WritingKeepsUnknownKeysAndComments) {
    auto file = config::IniFile::Parse("; cabinet 2\n[display]\n# left screen\nscreen = 1\nbrightness = 7\n[controls]\nx = y\n",
                                       "lumdrv.ini");
    auto settings = config::ReadDisplaySettings(file);
    settings.mode = config::DisplayMode::Borderless;
    settings.screen = "DP";
    settings.screenshotKey = 0x70;
    settings.pacing = false;
    config::WriteSettings(file, config::kDisplayKeys, settings);
    EXPECT_EQ(file.Text(),
              "; cabinet 2\n[display]\n# left screen\nscreen = DP\nbrightness = 7\n"
              "# How the game shows (borderless fills the screen in the desktop's mode): windowed, borderless or "
              "exclusive; default windowed.\nmode = borderless\n"
              "# The key that saves a screenshot: F1 to F24 or none; default F12.\nscreenshot_key = F1\n"
              "# Frames wait for the screen's refresh (no only for measuring): yes or no; default yes.\npacing = no\n"
              "# The window's size when the game plays in a window: a width x height from 320x240 to 7680x4320; "
              "default 640x480.\nwindow_size = 640x480\n"
              "# The window's size and place are kept here when the game ends: yes or no; default no.\n"
              "remember_window = no\n"
              "# Where the window's top-left corner goes on the desktop: centred or x,y; default centred.\n"
              "window_position = centred\n"
              "# Attract mode shows a line naming the keys and buttons as they are bound: yes or no; default no.\n"
              "key_hints = no\n"
              "# A line at the top shows the frames per second, the frame time and the last key's age at its frame: "
              "yes or no; default no.\nshow_stats = no\n"
              "[controls]\nx = y\n");
    auto read = config::ReadDisplaySettings(config::IniFile::Parse(file.Text(), "lumdrv.ini"));
    EXPECT_EQ(read.mode, config::DisplayMode::Borderless);
    EXPECT_EQ(read.screen, "DP");
    EXPECT_EQ(read.screenshotKey, 0x70);
    EXPECT_FALSE(read.pacing);
}

TEST(DisplaySettings, TheWindowSizeIsReadWithinItsLimits) {
    struct Case {
        const char* text;
        std::optional<config::WindowSize> size;
    };
    for (const Case& c : std::vector<Case>{
             {"640x480", config::WindowSize{640, 480}},
             {"1024 X 768", config::WindowSize{1024, 768}},
             {"320x240", config::WindowSize{320, 240}},
             {"319x240", std::nullopt},
             {"320x239", std::nullopt},
             {"7680x4320", config::WindowSize{7680, 4320}},
             {"7681x4320", std::nullopt},
             {"7680x4321", std::nullopt},
             {"640", std::nullopt},
             {"640x", std::nullopt},
             {"x480", std::nullopt},
             {"640x480x2", std::nullopt},
             {"-640x480", std::nullopt},
         }) {
        EXPECT_EQ(config::ParseWindowSize(c.text), c.size) << c.text;
    }
    std::string warnings;
    auto s = Read("[display]\nwindow_size = 800x600\nremember_window = yes\nwindow_position = -1280, 40\n", &warnings);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(s.windowSize, (config::WindowSize{800, 600}));
    EXPECT_TRUE(s.rememberWindow);
    EXPECT_EQ(s.windowPosition, (config::WindowPosition{false, {-1280, 40}}));
    EXPECT_TRUE(Read("[display]\nwindow_position = Centered\n").windowPosition.centred);
}

TEST(DisplaySettings, TheWindowsPlaceIsSavedIntoTheFileKeepingTheRest) {
    const auto folder = std::filesystem::temp_directory_path() / ("lumdrv-window-place-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "lumdrv.ini").string();
    std::ofstream(path) << "# mine\n[display]\nremember_window = yes\nmode = borderless\n[cabinet]\nhold_to_exit = yes\n";
    EXPECT_EQ(config::SaveWindowPlace(path, {1000, 700}, {12, -3}), std::nullopt);
    std::ostringstream warnings;
    const auto file = config::IniFile::Load(path, warnings);
    EXPECT_EQ(file.Text(),
              "# mine\n[display]\nremember_window = yes\nmode = borderless\n"
              "# The window's size when the game plays in a window: a width x height from 320x240 to 7680x4320; "
              "default 640x480.\nwindow_size = 1000x700\n"
              "# Where the window's top-left corner goes on the desktop: centred or x,y; default centred.\n"
              "window_position = 12,-3\n[cabinet]\nhold_to_exit = yes\n");
    config::ReportProblems(file, warnings);
    const auto read = config::ReadDisplaySettings(file);
    EXPECT_EQ(read.windowSize, (config::WindowSize{1000, 700}));
    EXPECT_EQ(read.windowPosition, (config::WindowPosition{false, {12, -3}}));
    EXPECT_EQ(warnings.str(), "");
    // A folder that cannot hold the file is reported, not thrown.
    EXPECT_NE(config::SaveWindowPlace((folder / "lumdrv.ini" / "x.ini").string(), {640, 480}, {0, 0}), std::nullopt);
    std::filesystem::remove_all(folder);
}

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
              "lumdrv.ini:2: [backglass] output = \"hdmi\" is not off or window; the default, off, is used.\n"},
             {"[backglass]\nrotation = 45\n",
              "lumdrv.ini:2: [backglass] rotation = \"45\" is not 0, 90, 180 or 270; the default, 0, is used.\n"},
             {"[marquee]\nwidth = 0\n",
              "lumdrv.ini:2: [marquee] width = \"0\" is not a whole number from 1 to 16384; the default, 640, is used.\n"},
             {"[marquee]\nheight = 16385\n",
              "lumdrv.ini:2: [marquee] height = \"16385\" is not a whole number from 1 to 16384; the default, 480, is used.\n"},
             {"[marquee]\nx = -1\n", "lumdrv.ini:2: [marquee] x = \"-1\" is not a whole number from 0 to 16384; the default, 0, is used.\n"},
             {"[backglass]\nfullscreen = maybe\n",
              "lumdrv.ini:2: [backglass] fullscreen = \"maybe\" is not yes or no; the default, yes, is used.\n"},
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
