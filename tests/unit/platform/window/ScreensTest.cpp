#include <gtest/gtest.h>

#include <sstream>

#include "platform/window/Screens.h"

namespace {

// What the warning lists after naming the screen asked for: every screen there is.
const char* kListed =
    "The screens: 0  \"DP-1 Dell U2415\"  1920x1200+0+0; 1  \"HDMI-1 Cabinet CRT\"  640x480+1920+0; "
    "2  \"DVI-D-1 Marquee\"  1280x360+2560+0; 3  \"DVI-D-1 Marquee\"  1280x360-1280+0\n";

std::string Warning(const std::string& wanted) {
    return "lumdrv: there is no screen \"" + wanted + "\"; using screen 0. " + kListed;
}

}  // namespace

// A desktop of four screens, two of the same model, as the window system would list them. (A virtual X
// server gives the window system one screen only, so the choice is tested on the list.)
TEST(Screens, AScreenIsChosenByNumberByPlaceOrByAPartOfItsName) {
    const std::vector<window::Screen> screens = {
        {"DP-1 Dell U2415", 0, 0, 1920, 1200},
        {"HDMI-1 Cabinet CRT", 1920, 0, 640, 480},
        {"DVI-D-1 Marquee", 2560, 0, 1280, 360},
        {"DVI-D-1 Marquee", -1280, 0, 1280, 360},
    };
    struct Case {
        std::string wanted;
        int chosen;
        std::string warning;
    };
    for (const Case& c : std::vector<Case>{
             {"0", 0, ""},
             {"1", 1, ""},
             {"3", 3, ""},
             {"4", 0, Warning("4")},  // one past the last
             {"-1", 0, Warning("-1")},  // a number, not a name
             {"hdmi", 1, ""},
             {"dvi-d", 2, ""},  // two of the same name: the first
             {"1 ", 0, ""},  // a part of a name: the first that holds it
             {"-5", 0, Warning("-5")},
             // A name from the command line is quoted as any outside text: 80 bytes, control characters escaped.
             {"\x1b[2J", 0, Warning("\\x1b[2J")},
             {std::string(81, 'x'), 0, Warning(std::string(80, 'x') + "...")},
             {"1280x360+2560+0", 2, ""},  // the same model told apart by its place
             {"1280x360-1280+0", 3, ""},
             {"1280x360+2561+0", 0, Warning("1280x360+2561+0")},  // one pixel off
             {"1281x360+2560+0", 0, Warning("1281x360+2560+0")},
             {"640x480+1920+0", 1, ""},
             {"640x480+1920", 0, Warning("640x480+1920")},  // not a place: read as a name, which none holds
             {"VGA", 0, Warning("VGA")},
             {"", 0, Warning("")},
         }) {
        std::ostringstream warnings;
        EXPECT_EQ(window::ChooseScreen(screens, c.wanted, warnings), c.chosen) << c.wanted;
        EXPECT_EQ(warnings.str(), c.warning) << c.wanted;
    }
    // A screen that is gone after a reboot: the first, with the line listing what is left.
    std::ostringstream warnings;
    EXPECT_EQ(window::ChooseScreen({screens[0]}, "1", warnings), 0);
    EXPECT_EQ(warnings.str(),
              "lumdrv: there is no screen \"1\"; using screen 0. The screens: 0  \"DP-1 Dell U2415\"  1920x1200+0+0\n");
}

TEST(Screens, AScreensGeometryIsTheTextThatChoosesIt) {
    EXPECT_EQ(window::ScreenGeometry({"a", 1920, 0, 1920, 1080}), "1920x1080+1920+0");
    EXPECT_EQ(window::ScreenGeometry({"a", -768, -10, 768, 1024}), "768x1024-768-10");
    EXPECT_EQ(window::DescribeScreen(2, {"X2", 1024, 0, 768, 1024}), "2  \"X2\"  768x1024+1024+0");
}
