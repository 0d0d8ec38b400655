#include "platform/dialogs/AxisBar.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>

namespace dialogs {

AxisBar::AxisBar(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
    box(FL_DOWN_BOX);
    color(FL_BACKGROUND2_COLOR);
}

void AxisBar::Level(std::optional<AxisLevel> level) {
    if (level == level_) return;
    level_ = level;
    redraw();
}

void AxisBar::draw() {
    draw_box(box(), level_ ? color() : FL_BACKGROUND_COLOR);
    const int left = x() + Fl::box_dx(box()), top = y() + Fl::box_dy(box());
    const int width = w() - Fl::box_dw(box()), height = h() - Fl::box_dh(box());
    const int centre = left + width / 2;
    // The x of a position from -1 to 1, positions beyond it held at the ends.
    auto at = [&](double position) { return centre + static_cast<int>(std::clamp(position, -1.0, 1.0) * (width / 2)); };
    if (level_) {
        const int end = at(level_->shaped);
        fl_rectf(std::min(centre, end), top + 1, std::abs(end - centre), height - 2, FL_SELECTION_COLOR);
        fl_color(FL_FOREGROUND_COLOR);
        fl_rectf(at(level_->position) - 1, top, 2, height);
    }
    fl_color(fl_inactive(FL_FOREGROUND_COLOR));
    fl_line(centre, top, centre, top + height - 1);
}

}  // namespace dialogs
