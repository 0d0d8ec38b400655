#include <gtest/gtest.h>

#include "engine/frmMain.h"
#include "startup/Program.h"
#include "support/FakeClock.h"

namespace {

struct FrameCountBench {
    explicit FrameCountBench(uint32_t start) : clock(start), timers(clock), program(timers) {}
    // Draws `frames` frames evenly over the next `ms` milliseconds, the last at their end.
    void Run(int frames, uint32_t ms) {
        const uint32_t base = clock.Now();
        for (int i = 1; i <= frames; ++i) {
            clock.Set(base + static_cast<uint32_t>(static_cast<uint64_t>(ms) * i / frames));
            form.CountFrame();
        }
    }
    window::FakeClock clock;
    window::TimerSet timers;
    MainModule::Program program;
    frmMain& form = program.mainWindow;
};

}  // namespace

TEST(FrameCount, FirstPassRestartsTheCountWithNothingCounted) {
    FrameCountBench bench(5'000'000);
    bench.form.CountFrame();
    EXPECT_EQ(bench.form.framesPerSecond, 0);
    EXPECT_EQ(bench.form.fpsFrameCount, 1);
    EXPECT_EQ(bench.form.fpsTickStart, 5'000'000u);
}

TEST(FrameCount, CountsFramesPerSecondCappedAtSixty) {
    for (auto [rate, expected] : {std::pair{200, 60}, {45, 45}, {60, 60}, {61, 60}, {10, 10}}) {
        FrameCountBench bench(10'000);
        bench.form.CountFrame();
        bench.Run(rate, 1000);  // the last of these lands on the second's end and takes the count
        EXPECT_EQ(bench.form.framesPerSecond, expected) << rate;
    }
}

TEST(FrameCount, TakesTheCountAtExactlyOneSecond) {
    FrameCountBench bench(10'000);
    bench.form.CountFrame();  // the count starts at 10000
    bench.clock.Advance(999);
    bench.form.CountFrame();
    EXPECT_EQ(bench.form.fpsTickStart, 10'000u);
    bench.clock.Advance(1);
    bench.form.CountFrame();
    EXPECT_EQ(bench.form.fpsTickStart, 11'000u);
    EXPECT_EQ(bench.form.framesPerSecond, 2);
}

TEST(FrameCount, KeepsCountingAcrossTheTickCounterWrap) {
    FrameCountBench bench(0xFFFFFFFFu - 500);
    bench.form.CountFrame();
    bench.Run(40, 1000);
    EXPECT_EQ(bench.form.framesPerSecond, 40);
    EXPECT_EQ(bench.form.fpsTickStart, 499u);
    bench.Run(25, 1000);
    EXPECT_EQ(bench.form.framesPerSecond, 25);
}
