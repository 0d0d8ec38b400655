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

// With show_stats on, each pass times the frame from the last present and a key read by the event step gets
// its age at the end of the next pass (the frame drawn after it); the line is made again twice a second.
TEST(FrameCount, TheStatsGiveTheFrameTimeAndTheLastKeysAgeAtItsFrame) {
    FrameCountBench bench(10'000);
    auto& form = bench.form;
    form.Form_KeyDown(0x41, 0);
    form.CountFrame();
    EXPECT_FALSE(form.keyAgeMs);  // off by default: nothing is timed
    bench.program.display.showStats = true;
    form.CountFrame();
    bench.clock.Advance(16);
    form.CountFrame();
    EXPECT_EQ(form.frameMs, 16u);
    EXPECT_EQ(form.StatsText(), "0 fps   frame 16 ms   key -");
    bench.clock.Advance(5);
    form.Form_KeyDown(0x41, 0);  // read by the event step 5 ms after the present
    bench.clock.Advance(12);
    form.CountFrame();
    EXPECT_EQ(form.keyAgeMs, 12u);
    bench.clock.Advance(17);
    form.CountFrame();  // no key since: the last one's age stays
    EXPECT_EQ(form.StatsText(), "0 fps   frame 17 ms   key 12 ms");
    // The line is made again once kStatsEveryMs have passed since it was last made, not before.
    const uint32_t built = form.statsBuiltAt;
    bench.clock.Set(built + frmMain::kStatsEveryMs - 1);
    form.CountFrame();
    EXPECT_EQ(form.statsBuiltAt, built);
    bench.clock.Set(built + frmMain::kStatsEveryMs);
    form.CountFrame();
    EXPECT_EQ(form.statsBuiltAt, built + frmMain::kStatsEveryMs);
}
