#pragma once
// The system's millisecond tick counter: 32 bits, wrapping about every 49.7 days.

#include <cstdint>

namespace window {

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t Now() = 0;
};

// The real counter: milliseconds of the monotonic clock, truncated to 32 bits.
class SystemClock : public Clock {
public:
    uint32_t Now() override;
};

// A clock that moves only when told to; for tests.
class FakeClock : public Clock {
public:
    explicit FakeClock(uint32_t start = 0) : now_(start) {}
    uint32_t Now() override { return now_; }
    void Advance(uint32_t ms) { now_ += ms; }
    void Set(uint32_t ms) { now_ = ms; }

private:
    uint32_t now_;
};

// The process's tick counter (GetTickCount).
uint32_t GetTickCount();

}  // namespace window
