#pragma once
// The screens the game window can show on, and the choice of one by number or by a part of its name.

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

// The index of the screen `wanted` names: a number from 0, or a part of a screen's name (letter case
// aside; the first screen whose name holds it). A screen that is not there is the first, with one line
// on `warnings` naming what was asked for.
int ChooseScreen(const std::vector<Screen>& screens, const std::string& wanted, std::ostream& warnings);

}  // namespace window
