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

// The process's tick counter (GetTickCount).
uint32_t GetTickCount();

}  // namespace window
