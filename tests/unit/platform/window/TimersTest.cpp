#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeClock.h"
#include "platform/window/Timers.h"

namespace {

// Records the ticks of a set of timers on a fake clock, stepping it 1 ms at a time.
struct TimerBench {
    explicit TimerBench(uint32_t start = 0) : clock(start), timers(clock) {}
    void Run(uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) {
            clock.Advance(1);
            timers.RunDue();
        }
    }
    window::FakeClock clock;
    window::TimerSet timers;
    std::vector<std::string> log;
    std::function<void()> Logger(const std::string& name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(clock.Now())); };
    }
};

}  // namespace

TEST(Timers, DisabledTimersNeverTickAndEnabledOnesTickEveryInterval) {
    TimerBench bench;
    window::PeriodicTimer on(bench.timers, "on", 100, true, bench.Logger("on"));
    window::PeriodicTimer off(bench.timers, "off", 50, false, bench.Logger("off"));
    bench.Run(300);
    EXPECT_EQ(bench.log, (std::vector<std::string>{"on@100", "on@200", "on@300"}));
}

TEST(Timers, EnablingAnEnabledTimerKeepsItsCount) {
    TimerBench bench;
    window::PeriodicTimer timer(bench.timers, "t", 14000, true, bench.Logger("t"));
    bench.Run(5000);
    timer.SetEnabled(true);  // a second coin while the count runs
    bench.Run(9500);
    EXPECT_EQ(bench.log, (std::vector<std::string>{"t@14000"}));
}

TEST(Timers, DisablingAndEnablingOrSettingTheIntervalStartsAnew) {
    TimerBench bench;
    window::PeriodicTimer timer(bench.timers, "t", 100, true, bench.Logger("t"));
    bench.Run(60);
    timer.SetEnabled(false);
    timer.SetEnabled(true);  // at 60: next at 160
    bench.Run(120);          // to 180
    timer.SetInterval(200);  // at 180: next at 380
    bench.Run(250);          // to 430
    EXPECT_EQ(bench.log, (std::vector<std::string>{"t@160", "t@380"}));
    EXPECT_EQ(timer.Interval(), 200u);
}

TEST(Timers, ShortIntervalsAreRaisedToTenMilliseconds) {
    TimerBench bench;
    window::PeriodicTimer timer(bench.timers, "t", 1, true, bench.Logger("t"));
    bench.Run(35);
    EXPECT_EQ(bench.log, (std::vector<std::string>{"t@10", "t@20", "t@30"}));
    EXPECT_EQ(timer.Interval(), 1u);
}

TEST(Timers, ALateTimerTicksOnceAndKeepsItsPhase) {
    TimerBench bench;
    window::PeriodicTimer timer(bench.timers, "t", 100, true, bench.Logger("t"));
    bench.clock.Advance(350);  // the pump was busy for three intervals and a half
    bench.timers.RunDue();
    bench.Run(100);
    EXPECT_EQ(bench.log, (std::vector<std::string>{"t@350", "t@400"}));
}

TEST(Timers, AHandlerThatDisablesAnotherDueTimerStopsItsTick) {
    TimerBench bench;
    window::PeriodicTimer second(bench.timers, "second", 100, true, bench.Logger("second"));
    window::PeriodicTimer first(bench.timers, "first", 90, true, [&] { second.SetEnabled(false); });
    bench.clock.Advance(100);
    bench.timers.RunDue();  // both due; the earlier one runs first and stops the other
    EXPECT_TRUE(bench.log.empty());
}

TEST(Timers, TheCounterWrapsWithoutStoppingTheTimers) {
    TimerBench bench(0xFFFFFFFFu - 150);
    window::PeriodicTimer timer(bench.timers, "t", 100, true, bench.Logger("t"));
    bench.Run(300);
    EXPECT_EQ(bench.log, (std::vector<std::string>{"t@" + std::to_string(0xFFFFFFFFu - 50), "t@49", "t@149"}));
}

TEST(Timers, APumpInsideAHandlerDoesNotTickTheSameTimerAgain) {
    TimerBench bench;
    int ticks = 0;
    window::PeriodicTimer timer(bench.timers, "t", 300, true, [&] {
        ++ticks;
        bench.timers.RunDue();  // as a handler that runs the whole game does
    });
    bench.Run(300);
    EXPECT_EQ(ticks, 1);
}

TEST(Timers, TellsHowLongUntilTheNextTick) {
    TimerBench bench;
    EXPECT_FALSE(bench.timers.MillisecondsToNextTick());
    window::PeriodicTimer timer(bench.timers, "t", 450, true, nullptr);
    bench.clock.Advance(400);
    EXPECT_EQ(bench.timers.MillisecondsToNextTick(), 50u);
    bench.clock.Advance(60);
    EXPECT_EQ(bench.timers.MillisecondsToNextTick(), 0u);
}
