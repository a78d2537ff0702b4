/*
 * Tests a repeating timer driven by an update event: the fixture raises its own UpdateEvent with a
 * TDeltaTime whose dt_ms it sets by hand, and counts ticks through a handler on itself. The cases
 * cover ticking only while started, several ticks in one long frame unless single ticks are set, a
 * tick limit that stops the period, start and stop bound to events, a period freed by its own
 * tick, and a zero length. TearDown frees any period still held and checks that no handler is left
 * on the update event.
 */
#include "framework/ticks/Period.h"
#include "framework/events/FEvent.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A period on a private update event driven with fake frame times; ticks
// are counted.
class PeriodTest : public ::testing::Test {
protected:
    // Every test must leave the update event without handlers, so freeing a period has to detach
    // it.
    void TearDown() override {
        if (period) period->free();
        EXPECT_EQ(update.count(), 0);
    }
    void make(float seconds, std::int32_t ticks = 0) {
        // A tick limit of 0, the default, lets the period run until it is stopped; the limited
        // test passes 3.
        period = Period::create(&update, seconds,
                                Event<Period>::handler<&PeriodTest::onTick>(this)->auto_(), ticks);
    }
    void frame(std::int32_t ms) {
        delta.dt_ms = ms;
        // Only dt_ms is set; the same delta object goes with every frame.
        update.raise(&delta);
    }
    void onTick(Period* sender) {
        ++ticks;
        last_sender = sender;
        // on_tick is a plain function pointer, so a test that needs state in it must go through a
        // global such as g_doomed.
        if (on_tick) on_tick();
    }

    UpdateEvent update;
    TDeltaTime delta;
    Period* period = nullptr;
    std::int32_t ticks = 0;
    Period* last_sender = nullptr;
    void (*on_tick)() = nullptr;
};

// With 100 ms periods, one 250 ms frame gives two ticks, or one in single-tick mode. In both modes
// the remainder is 250 mod 100 = 50 ms, so the next tick comes after 49 + 1 ms: single-tick drops
// the extra tick, not the time.
TEST_F(PeriodTest, LongFrameTicksSeveralTimesUnlessSingleTick) {
    struct Case {
        bool single;
        std::int32_t ticks, left_ms;
    };
    for (Case c : {Case{false, 2, 50}, Case{true, 1, 50}}) {
        ticks = 0;
        make(0.1f);
        period->singleTick(c.single ? 1 : 0)->start();
        frame(250);
        EXPECT_EQ(ticks, c.ticks) << c.single;
        EXPECT_EQ(last_sender, period);
        // The next tick comes once what was left of the period has passed.
        frame(c.left_ms - 1);
        EXPECT_EQ(ticks, c.ticks) << c.single;
        frame(1);
        EXPECT_EQ(ticks, c.ticks + 1) << c.single;
        // Freed and cleared each round so the next make() and TearDown do not free it again.
        period->free();
        period = nullptr;
    }
}

// Time passed while stopped does not count: 500 ms gives nothing, then 60 + 40 ms make the first
// tick and 99 + 1 ms the second; after stop, 500 ms add nothing.
TEST_F(PeriodTest, StartsStoppedAndTicksOnTheBeat) {
    make(0.1f);
    frame(500);
    EXPECT_EQ(ticks, 0);
    period->start();
    frame(60);
    EXPECT_EQ(ticks, 0);
    frame(40);
    EXPECT_EQ(ticks, 1);
    frame(99);
    EXPECT_EQ(ticks, 1);
    frame(1);
    EXPECT_EQ(ticks, 2);
    period->stop();
    frame(500);
    EXPECT_EQ(ticks, 2);
}

// 1000 ms could give ten ticks, but the limit of 3 ends them and stops the period; a new start
// gives three more across ten 100 ms frames, 6 in all.
TEST_F(PeriodTest, LimitedTicksStopItselfAndAStartGivesAsManyAgain) {
    make(0.1f, 3);
    period->start();
    frame(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(period->isRunning());
    frame(1000);
    EXPECT_EQ(ticks, 3);
    period->start();
    for (int i = 0; i < 10; ++i)
        frame(100);
    EXPECT_EQ(ticks, 6);
}

// With a one-second period the first 16 ms frame ticks at once, and the next frame is far short of
// a full second.
TEST_F(PeriodTest, NoFirstDelayTicksOnTheFirstUpdate) {
    make(1);
    period->noFirstDelay()->start();
    frame(16);
    EXPECT_EQ(ticks, 1);
    frame(16);
    EXPECT_EQ(ticks, 1);
}

// A stop bound once is spent after its first raise, so the second halt leaves the period running
// for tick 2. A stop bound always acts on every raise: go then halt stops it again. After free,
// neither event may hold a handler.
TEST_F(PeriodTest, StartAndStopThroughEvents) {
    FEvent go{"go"}, halt{"halt"};
    make(0.1f);
    period->startWith(&go)->stopOnceWith(&halt);
    go.raise();
    frame(100);
    EXPECT_EQ(ticks, 1);
    halt.raise();
    frame(100);
    EXPECT_EQ(ticks, 1);
    go.raise();
    halt.raise(); // bound once: no effect any more
    frame(100);
    EXPECT_EQ(ticks, 2);

    period->stopAlwaysWith(&halt);
    halt.raise();
    go.raise();
    halt.raise();
    frame(100);
    EXPECT_EQ(ticks, 2);
    period->free();
    period = nullptr;
    EXPECT_EQ(go.count(), 0);
    EXPECT_EQ(halt.count(), 0);
}

Period* g_doomed = nullptr;

// The handler frees the period during a 1000 ms frame worth ten ticks; only one may happen, and
// freeAndNull must clear g_doomed. The fixture's pointer is nulled so that TearDown does not free
// the period again.
TEST_F(PeriodTest, FreedByItsTickHandlerInALongFrame) {
    make(0.1f);
    g_doomed = period;
    period = nullptr;
    on_tick = [] { freeAndNull(g_doomed); };
    g_doomed->start();
    frame(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(g_doomed, nullptr);
}

// A period of zero length ticks once per frame, not without end.
TEST_F(PeriodTest, ZeroLengthPeriodTicksOncePerFrame) {
    make(0);
    period->start();
    frame(16);
    frame(16);
    EXPECT_EQ(ticks, 2);
}

} // namespace
