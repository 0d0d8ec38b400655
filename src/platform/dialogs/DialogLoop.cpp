#include "platform/dialogs/DialogLoop.h"

#include <FL/Fl.H>

namespace dialogs {

void RunDialogs(const std::function<bool()>& finished) {
    while (!finished() && Fl::first_window()) Fl::wait();
}

RepeatingTimer::RepeatingTimer(double seconds, std::function<void()> tick)
    : seconds_(seconds), tick_(std::move(tick)) {
    Fl::add_timeout(seconds_, Fire, this);
}

RepeatingTimer::~RepeatingTimer() { Fl::remove_timeout(Fire, this); }

void RepeatingTimer::Fire(void* data) {
    auto* timer = static_cast<RepeatingTimer*>(data);
    Fl::repeat_timeout(timer->seconds_, Fire, data);
    timer->tick_();
}

}  // namespace dialogs
