#include <gtest/gtest.h>

#include <vector>

#include "platform/directx/DirectX8.h"
#include "platform/window/Events.h"
#include "platform/window/Window.h"

namespace {

std::unique_ptr<platform::DirectX8> SystemRoot() {
    return platform::CreateDirectX8();
}

}  // namespace

TEST(PlatformEvent, SignalsRunTheCallbackInsideTheNextPumpAndMergeUntilThen) {
    auto root = SystemRoot();
    std::vector<int32_t> calls;
    const int32_t handle = root->CreateEvent([&](int32_t h) { calls.push_back(h); });
    EXPECT_NE(handle, 0);
    window::SignalEvent(handle);
    window::SignalEvent(handle);
    window::SignalEvent(handle + 1000);  // no such event: nothing
    EXPECT_TRUE(calls.empty());
    window::DoEvents();
    EXPECT_EQ(calls, std::vector<int32_t>{handle});
    window::SignalEvent(handle);
    window::DoEvents();
    EXPECT_EQ(calls.size(), 2u);
}

TEST(PlatformEvent, ACallbackThatPumpsEventsIsNotRunAgainInsideItself) {
    auto root = SystemRoot();
    int depth = 0, deepest = 0, calls = 0;
    int32_t handle = 0;
    handle = root->CreateEvent([&](int32_t) {
        deepest = std::max(deepest, ++depth);
        if (++calls == 1) {
            window::SignalEvent(handle);  // new data arrives while the callback runs
            window::DoEvents();             // and it lets pending events run
        }
        --depth;
    });
    window::SignalEvent(handle);
    window::DoEvents();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(calls, 1);
    window::DoEvents();  // the signal that came during the callback runs now
    EXPECT_EQ(calls, 2);
}
