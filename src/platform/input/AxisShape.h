#pragma once
// What an axis's position means once the player's settings have shaped it: a dead zone around the centre
// where nothing happens, a saturation point beyond which the axis counts as fully out, reversal and a
// sensitivity factor.

namespace input {

struct AxisShape {
    double deadZone = 0;      // 0 to 1: positions this close to the centre count as the centre
    double saturation = 1;    // 0 to 1: positions this far out count as fully out
    bool reverse = false;
    double sensitivity = 1;  // the shaped position is multiplied by it
};

// The shaped position of an axis at `position` (-1 to 1): 0 within the dead zone, rising evenly to
// +-sensitivity at the saturation point and staying there beyond it.
double Shape(double position, const AxisShape& shape);

}  // namespace input
