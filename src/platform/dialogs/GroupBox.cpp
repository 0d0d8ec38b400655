#include "platform/dialogs/GroupBox.h"

#include <FL/fl_draw.H>

namespace dialogs {

GroupBox::GroupBox(int x, int y, int w, int h, const char* caption) : Fl_Group(x, y, w, h, caption) {
    box(FL_NO_BOX);
    // The caption is drawn by draw() itself, over the frame line.
    align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
}

void GroupBox::draw() {
    fl_font(labelfont(), labelsize());
    int textWidth = 0, textHeight = 0;
    fl_measure(label(), textWidth, textHeight, 0);
    const int frameTop = y() + textHeight / 2;
    if (damage() & ~FL_DAMAGE_CHILD) {
        fl_rectf(x(), y(), w(), h(), color());
        fl_draw_box(FL_ENGRAVED_FRAME, x(), frameTop, w(), h() - (frameTop - y()), color());
        const int textLeft = x() + textHeight / 2 + 2;
        fl_rectf(textLeft - 2, y(), textWidth + 4, textHeight, color());
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        fl_draw(label(), textLeft, y(), textWidth, textHeight, FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
    }
    draw_children();
}

}  // namespace dialogs
