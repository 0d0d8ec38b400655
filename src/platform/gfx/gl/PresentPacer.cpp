#include "platform/gfx/gl/PresentPacer.h"

namespace gfx::gl {
namespace {
constexpr int kDefaultRefreshHz = 60;
constexpr std::chrono::milliseconds kSmallestWait{1};
}  // namespace

PresentPacer::PresentPacer(int refreshRateHz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshRateHz > 0 ? refreshRateHz : kDefaultRefreshHz)))) {}

PresentPacer::Clock::duration PresentPacer::DelayAfterPresent(Clock::time_point now) {
    const Clock::time_point due = lastFrame_ + period_;
    if (!started_ || due - now < kSmallestWait) {
        // First frame, vertical sync already waited, or the frame took longer than a period.
        started_ = true;
        lastFrame_ = now;
        return Clock::duration::zero();
    }
    lastFrame_ = due;
    return due - now;
}

}  // namespace gfx::gl
