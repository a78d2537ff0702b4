// The monkey's watchdog fails a frame that works too long (processor time,
// so a busy machine does not fail a sound run) and one that waits far too
// long (a read that never returns burns no processor time).
#include "startup/Monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <unistd.h>

namespace {

void workFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    volatile std::uint64_t spin = 0;
    while (std::chrono::steady_clock::now() < end)
        spin = spin + 1;
}

struct HungFrame {
    const char* name;
    std::function<void()> stall;
    const char* says;
};

TEST(MonkeyWatchdog, AFrameThatWorksOrWaitsTooLongEndsTheRunWithStatusFour) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const HungFrame cases[] = {
        // Spins until the watchdog ends it, however busy the machine.
        {"works", [] { workFor(std::chrono::seconds(60)); },
         "monkey: frame 2 took over 100 ms: the game hangs"},
        {"waits", [] { std::this_thread::sleep_for(std::chrono::seconds(60)); },
         "monkey: frame 2 waited over 1500 ms: the game hangs"},
    };
    for (const HungFrame& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                dup2(2, 1); // the watchdog reports on standard output
                monkey::startRun(100);
                monkey::frameDone(); // the first frame (loading) is never watched
                c.stall();
                std::exit(0);
            },
            ::testing::ExitedWithCode(4), c.says);
    }
}

TEST(MonkeyWatchdog, FramesThatKeepComingAreNeverFailed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            monkey::startRun(300);
            // Two seconds of work in all, never 300 ms in one frame.
            for (int frame = 0; frame < 20; ++frame) {
                monkey::frameDone();
                workFor(std::chrono::milliseconds(100));
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
