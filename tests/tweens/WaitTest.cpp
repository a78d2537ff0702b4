#include "framework/tweens/Wait.h"
#include "tests/tweens/TweenFixture.h"

#include <gtest/gtest.h>

namespace {

using WaitTest = TweenFixture;

TEST_F(WaitTest, EndsOnlyWhenTheTimePassedExceedsTheDuration) {
    Wait* wait = Wait::sec(0.1f, &update);
    wait->whenEnd(logger("end"));
    wait->run();
    advanceFrames(2, 50);
    // Two 50 ms frames add up to exactly 100 ms, which does not end the Wait. One more millisecond
    // ends it.
    EXPECT_EQ(log, "") << "exactly the duration is not enough";
    advance(1);
    EXPECT_EQ(log, "end");
    wait->poolFree();
}

TEST_F(WaitTest, LoopingAndPooledExcludeEachOther) {
    Wait* wait = Wait::sec(0.1f, &update);
    wait->pooled(1);
    wait->loop();
    // loop turns pooling off, and a later pooled(1) turns looping off.
    EXPECT_EQ(wait->isPooled, 0);
    wait->pooled(1);
    EXPECT_EQ(wait->isPooled, 1);
    // No longer looping: it fires once and goes back to its pool.
    wait->whenEnd(logger("t"));
    wait->run();
    // Frames land at 60 and 120 ms. The end fires at 120, and the pooled wait then returns to its
    // pool instead of restarting.
    advanceFrames(5, 60);
    EXPECT_EQ(log, "t");
    EXPECT_FALSE(wait->inUse());
}

TEST_F(WaitTest, LoopingWaitFiresEveryPeriodUntilStopped) {
    Wait* wait = Wait::sec(0.1f, &update);
    wait->loop();
    wait->whenEnd(logger("t"));
    wait->run();
    advanceFrames(5, 60); // ends at 120 and again 120 after the restart
    EXPECT_EQ(log, "tt");
    wait->stop.raise();
    // After the stop, more frames raise no further end.
    advanceFrames(5, 60);
    EXPECT_EQ(log, "tt");
    EXPECT_TRUE(wait->inUse()) << "a looping wait is never pooled";
    wait->poolFree();
}

} // namespace
