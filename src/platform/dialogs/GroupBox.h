#pragma once
// A group box: an etched frame around related controls, its caption set into the frame's top line.

#include <FL/Fl_Group.H>

namespace dialogs {

class GroupBox : public Fl_Group {
public:
    GroupBox(int x, int y, int w, int h, const char* caption);

protected:
    void draw() override;
};

}  // namespace dialogs
