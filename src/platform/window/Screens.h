#pragma once
// The screens the game's windows can show on, and the choice of one by number, by a part of its name or by
// its place on the desktop.

#include <ostream>
#include <string>
#include <vector>

namespace window {

// How the game window shows.
enum class ScreenMode {
    Windowed,    // a framed window the user can resize
    Borderless,  // a window without frame covering the screen, in the desktop's mode
    Exclusive,   // the screen switched to the picture's resolution
};

// A point on the desktop.
struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Screen {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // its rectangle on the desktop
};

// The screens the window system offers, in its order.
std::vector<Screen> ListScreens();

// Its size and place as a screen setting names it: "1920x1080+1920+0".
std::string ScreenGeometry(const Screen& screen);

// One line for a person: its number, name and geometry, as `0  "DP-1 Dell U2415"  1920x1200+0+0`.
std::string DescribeScreen(int index, const Screen& screen);

// The index of the screen `wanted` names: a number from 0; a size and place ("1920x1080+1920+0", which
// tells two screens of the same model apart); or else a part of a screen's name (letter case aside; the
// first screen whose name holds it). A screen that is not there is the first, with one line on `warnings`
// naming what was asked for and listing the screens there are.
int ChooseScreen(const std::vector<Screen>& screens, const std::string& wanted, std::ostream& warnings);

}  // namespace window
