#include "platform/window/TickCounter.h"

#include <time.h>

namespace window {

uint32_t SystemClock::Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

uint32_t GetTickCount() {
    static SystemClock clock;
    return clock.Now();
}

}  // namespace window
