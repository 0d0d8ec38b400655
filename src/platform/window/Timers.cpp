#include "platform/window/Timers.h"

#include <algorithm>

namespace window {

PeriodicTimer::PeriodicTimer(TimerSet& set, std::string name, uint32_t intervalMs, bool enabled,
                             std::function<void()> onTick)
    : set_(set), name_(std::move(name)), interval_(intervalMs), onTick_(std::move(onTick)) {
    set_.timers_.push_back(this);
    SetEnabled(enabled);
}

PeriodicTimer::~PeriodicTimer() {
    auto& timers = set_.timers_;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void PeriodicTimer::Restart() { dueAt_ = set_.clock_.Now() + Period(); }

void PeriodicTimer::SetEnabled(bool enabled) {
    if (enabled && !enabled_) Restart();
    enabled_ = enabled;
}

void PeriodicTimer::Hold(bool held) {
    if (held == held_) return;
    held_ = held;
    const uint32_t now = set_.clock_.Now();
    if (held) heldAt_ = now;
    else dueAt_ += now - heldAt_;
}

void PeriodicTimer::SetInterval(uint32_t intervalMs) {
    interval_ = intervalMs;
    if (enabled_) Restart();
}

void TimerSet::RunDue() {
    const uint32_t now = clock_.Now();
    std::vector<PeriodicTimer*> due;
    for (auto* timer : timers_)
        if (timer->Due(now)) due.push_back(timer);
    std::stable_sort(due.begin(), due.end(), [now](const PeriodicTimer* a, const PeriodicTimer* b) {
        return static_cast<int32_t>(a->dueAt_ - now) < static_cast<int32_t>(b->dueAt_ - now);
    });
    for (auto* timer : due) {
        // A handler that ran before may have disabled, restarted or destroyed this timer.
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end() || !timer->Due(now)) continue;
        // Move the count on before the handler runs, so that a pump inside the handler does not tick it again.
        const uint32_t missed = (now - timer->dueAt_) / timer->Period() + 1;
        timer->dueAt_ += missed * timer->Period();
        if (timer->onTick_) timer->onTick_();
    }
}

std::optional<uint32_t> TimerSet::MillisecondsToNextTick() {
    const uint32_t now = clock_.Now();
    std::optional<uint32_t> next;
    for (auto* timer : timers_) {
        if (!timer->enabled_ || timer->held_) continue;
        int32_t left = static_cast<int32_t>(timer->dueAt_ - now);
        uint32_t wait = left > 0 ? static_cast<uint32_t>(left) : 0;
        if (!next || wait < *next) next = wait;
    }
    return next;
}

}  // namespace window
