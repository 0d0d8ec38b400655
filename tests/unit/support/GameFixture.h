#pragma once
// A main window ready to play, without a display: its timers on a fake clock, the recording graphics
// device, a scripted mouse and scripted sound channels; the settings are the default configuration's.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/FakeClock.h"
#include "ScriptedGraph.h"
#include "ScriptedMouse.h"
#include "engine/frmMain.h"
#include "startup/Program.h"
#include "support/RecordingDevice.h"
#include "platform/window/TickCounter.h"
#include "platform/window/Timers.h"

namespace testing_support {

// The default configuration's bindings.
enum DefaultKey : uint16_t { kLeft = 37, kRight = 39, kStart = 49, kCoin = 53, kView = 86, kExit = 27 };

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the clock on in steps of 10 ms, letting the due timers run after each step.
    void RunFor(uint32_t ms);
    // Runs until the condition holds, at most limitMs; returns the milliseconds it took.
    uint32_t RunUntil(const std::function<bool()>& condition, uint32_t limitMs);
    void Press(uint16_t code, uint16_t mask = 0);  // key down and key up
    uint32_t Now() { return clock.Now(); }

    // Coin, then start once the card has arrived; returns when the ride has begun.
    void PlayUntilRide();
    // The frame the roulette draws after `drawn` earlier draws.
    static int16_t FrameNumber(int drawn);

    ScriptedGraphFactory graphs;  // every sound the game loads
    window::FakeClock clock{100000};
    window::TimerSet timers{clock};
    std::unique_ptr<MainModule::Program> program;
    frmMain* form = nullptr;
    engine::GameState* state = nullptr;
    gfx::RecordingDevice* device = nullptr;
    ScriptedDirectX8* root = nullptr;
    std::shared_ptr<ScriptedGraph> bell, wheel, music;
    int exitStatus = -1;  // what the program ended with; -1 while it runs
};

}  // namespace testing_support
