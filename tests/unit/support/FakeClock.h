#pragma once
// A clock that moves only when told to.

#include <cstdint>

#include "platform/window/TickCounter.h"

namespace window {

class FakeClock : public Clock {
public:
    explicit FakeClock(uint32_t start = 0) : now_(start) {}
    uint32_t Now() override { return now_; }
    void Advance(uint32_t ms) { now_ += ms; }
    void Set(uint32_t ms) { now_ = ms; }

private:
    uint32_t now_;
};

}  // namespace window
