#include "platform/dialogs/DialogLoop.h"

#include <FL/Fl.H>

namespace dialogs {

void RunDialogs(const std::function<bool()>& finished) {
    while (!finished() && Fl::first_window()) Fl::wait();
}

}  // namespace dialogs
