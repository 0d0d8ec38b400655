#pragma once
// Keeps presentation to the display's refresh rate when the driver's vertical sync does not: after
// each present it tells how long to wait so that frames are at least one refresh period apart.
// Where vertical sync works, the present itself has already waited and the delay is (close to) zero.

#include <chrono>

namespace gfx::gl {

class PresentPacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit PresentPacer(int refreshRateHz);

    // Called right after a present at `now`: the time to wait before the next frame begins. Waits
    // shorter than a millisecond are dropped, so a frame paced by vertical sync is not held back.
    Clock::duration DelayAfterPresent(Clock::time_point now);

    Clock::duration Period() const { return period_; }

private:
    Clock::duration period_;
    Clock::time_point lastFrame_{};
    bool started_ = false;
};

}  // namespace gfx::gl
