#include "platform/dialogs/DialogStyle.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cmath>

namespace dialogs {

namespace {
constexpr int kTextSizeAt96Dpi = 12;
}

double DisplayScale() {
    static const double scale = [] {
        fl_open_display();
        float horizontal = 0, vertical = 0;
        Fl::screen_dpi(horizontal, vertical);
        if (!(horizontal >= 48.0f && horizontal <= 480.0f)) return 1.0;
        return horizontal / 96.0;
    }();
    return scale;
}

int Scaled(int pixelsAt96Dpi) { return static_cast<int>(std::lround(pixelsAt96Dpi * DisplayScale())); }

void PrepareDialogs() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    fl_open_display();
    Fl::scheme("gtk+");
    FL_NORMAL_SIZE = static_cast<Fl_Fontsize>(Scaled(kTextSizeAt96Dpi));
}

}  // namespace dialogs
