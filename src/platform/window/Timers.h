#pragma once
// Periodic timers that belong to a window and tick only inside the event pump.
// A disabled timer never ticks. Enabling an enabled timer keeps its count running; disabling and
// enabling it again, or setting its interval, starts a full interval anew. Intervals below 10 ms are
// raised to 10 ms. A timer that fell behind ticks once, then keeps its phase.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/TickCounter.h"

namespace window {

class PeriodicTimer;

class TimerSet {
public:
    explicit TimerSet(Clock& clock) : clock_(clock) {}
    TimerSet(const TimerSet&) = delete;
    TimerSet& operator=(const TimerSet&) = delete;

    // Runs the handler of every enabled timer that is due, earliest first, each once.
    void RunDue();
    // Milliseconds until the next enabled timer is due (0 when one is due now); nothing when none is enabled.
    std::optional<uint32_t> MillisecondsToNextTick();
    Clock& GetClock() { return clock_; }

private:
    friend class PeriodicTimer;
    Clock& clock_;
    std::vector<PeriodicTimer*> timers_;
};

class PeriodicTimer {
public:
    static constexpr uint32_t kMinimumInterval = 10;

    PeriodicTimer(TimerSet& set, std::string name, uint32_t intervalMs, bool enabled, std::function<void()> onTick);
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // The interval as set; the timer ticks no faster than every 10 ms.
    void SetInterval(uint32_t intervalMs);
    uint32_t Interval() const { return interval_; }
    const std::string& Name() const { return name_; }
    void SetHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    // A held timer does not tick; let go, it ticks when it would have had it never been held, later by
    // the time it was held.
    void Hold(bool held);

private:
    friend class TimerSet;
    uint32_t Period() const { return interval_ < kMinimumInterval ? kMinimumInterval : interval_; }
    void Restart();
    bool Due(uint32_t now) const { return enabled_ && !held_ && static_cast<int32_t>(now - dueAt_) >= 0; }

    TimerSet& set_;
    std::string name_;
    uint32_t interval_;
    bool enabled_ = false;
    uint32_t dueAt_ = 0;
    bool held_ = false;
    uint32_t heldAt_ = 0;
    std::function<void()> onTick_;
};

}  // namespace window
