// When the frame pacer lets a frame be shown: always while the player is
// busy, and on an idle screen only once the last frame's drawing has been
// paid for with three times its cost of rest.
#include "framework/shell/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(FramePacer, AnIdleScreenWaitsOutItsDrawingButInputShowsEveryFrame) {
    FramePacer pacer(60);
    EXPECT_TRUE(pacer.mayShow(true)) << "the first frame";
    pacer.shown(0s);
    EXPECT_TRUE(pacer.mayShow(true)) << "a frame that cost nothing";
    pacer.shown(10s);
    EXPECT_FALSE(pacer.mayShow(true)) << "an expensive frame was just shown";
    EXPECT_TRUE(pacer.mayShow(false)) << "the player is busy";
}

} // namespace
