#pragma once
// A bar showing where an axis is: filled from the centre to what the position counts for once shaped,
// with a thin mark where the axis itself stands. Without a level it shows an empty, greyed bar.

#include <FL/Fl_Widget.H>

#include <optional>

#include "platform/dialogs/FieldsWindow.h"

namespace dialogs {

class AxisBar : public Fl_Widget {
public:
    AxisBar(int x, int y, int w, int h);

    // Redraws only when the level changes, so it can be set as often as the axis reports.
    void Level(std::optional<AxisLevel> level);

protected:
    void draw() override;

private:
    std::optional<AxisLevel> level_;
};

}  // namespace dialogs
