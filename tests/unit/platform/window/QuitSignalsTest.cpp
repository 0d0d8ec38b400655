#include <gtest/gtest.h>

#include <csignal>

#include "platform/window/Window.h"

TEST(QuitSignals, EachSignalIsHandedOnceToTheNextEventPump) {
    int quits = 0;
    window::QuitOnSignals([&] { ++quits; });
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        quits = 0;
        window::DoEvents();
        EXPECT_EQ(quits, 0);
        std::raise(signal);
        EXPECT_EQ(quits, 0) << "not inside the signal handler";
        window::DoEvents();
        EXPECT_EQ(quits, 1);
        window::DoEvents();
        EXPECT_EQ(quits, 1);
    }
    window::QuitOnSignals([] {});
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}
