#include <gtest/gtest.h>

#include <sstream>

#include "platform/window/Screens.h"

// A desktop of three screens of different sizes, as the window system would list them. (A virtual X server
// gives the window system one screen only, so the choice is tested on the list.)
TEST(Screens, AScreenIsChosenByNumberOrByAPartOfItsName) {
    const std::vector<window::Screen> screens = {
        {"DP-1 Dell U2415", 0, 0, 1920, 1200},
        {"HDMI-1 Cabinet CRT", 1920, 0, 640, 480},
        {"DVI-D-1 Marquee", 2560, 0, 1280, 360},
    };
    struct Case {
        const char* wanted;
        int chosen;
        const char* warning;
    };
    for (const Case& c : std::vector<Case>{
             {"0", 0, ""},
             {"1", 1, ""},
             {"2", 2, ""},
             {"hdmi", 1, ""},
             {"marquee", 2, ""},
             {"dvi-d", 2, ""},
             {"-1", 0, "lumdrv: there is no screen \"-1\"; using screen 0 (DP-1 Dell U2415)\n"},  // a number, not a name
             {"1 ", 0, ""},  // a part of a name: the first that holds it
             {"3", 0, "lumdrv: there is no screen \"3\"; using screen 0 (DP-1 Dell U2415)\n"},
             {"-5", 0, "lumdrv: there is no screen \"-5\"; using screen 0 (DP-1 Dell U2415)\n"},
             {"VGA", 0, "lumdrv: there is no screen \"VGA\"; using screen 0 (DP-1 Dell U2415)\n"},
             {"", 0, "lumdrv: there is no screen \"\"; using screen 0 (DP-1 Dell U2415)\n"},
             // A name from the command line is quoted as any outside text: 80 bytes, control characters escaped.
             {"\x1b[2J", 0, "lumdrv: there is no screen \"\\x1b[2J\"; using screen 0 (DP-1 Dell U2415)\n"},
             {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0,
              "lumdrv: there is no screen \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\"; "
              "using screen 0 (DP-1 Dell U2415)\n"},
         }) {
        std::ostringstream warnings;
        EXPECT_EQ(window::ChooseScreen(screens, c.wanted, warnings), c.chosen) << c.wanted;
        EXPECT_EQ(warnings.str(), c.warning) << c.wanted;
    }
    // A screen that is gone: the first, with the line.
    std::ostringstream warnings;
    EXPECT_EQ(window::ChooseScreen({screens[0]}, "1", warnings), 0);
    EXPECT_EQ(warnings.str(), "lumdrv: there is no screen \"1\"; using screen 0 (DP-1 Dell U2415)\n");
}
