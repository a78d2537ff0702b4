/*
 * Checks a tween's life from creation to its return to the pool, using the fixture's update event,
 * target sprite, logger and advance helpers. Each test builds a Move, Wait or Alpha and drives it
 * through run, advance, skip or by raising its start, stop and ends events. It then checks
 * positions, handler order, the update event's subscriber count and pool counts. The tests expect
 * update.count() to read 1 while a tween runs and 0 otherwise, so a return to 0 shows the tween
 * has left the update event. Several tests free or restart a tween from inside its own handlers to
 * pin down the order of end, stop and free.
 */
#include "framework/display/Node.h"
#include "framework/events/FEvent.h"
#include "framework/shell/APP.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/Wait.h"
#include "tests/tweens/TweenFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace {

using TweenLifecycleTest = TweenFixture;

TEST_F(TweenLifecycleTest, DurationsAreTruncatedToWholeMilliseconds) {
    struct Case {
        float sec;
        std::int32_t ms;
    };
    // Seconds become whole milliseconds by truncation. For example, 1.2345 s gives 1234 ms, 0.0009
    // s gives 0 ms and -0.5 s keeps its sign as -500 ms.
    for (Case c : {Case{0.0015f, 1}, Case{0.0009f, 0}, Case{0.3f, 300}, Case{1.2345f, 1234},
                   Case{-0.5f, -500}}) {
        Wait* wait = Wait::sec(c.sec, &update);
        // get_duration reports seconds rebuilt from the stored milliseconds, so 1234 ms reads back
        // as 1.234 s.
        EXPECT_FLOAT_EQ(wait->get_duration(), static_cast<float>(c.ms) * 0.001f) << c.sec;
        wait->poolFree();
    }
}

TEST_F(TweenLifecycleTest, SetTimeSecKeepsTheRateSetDurationChangesIt) {
    Move* move = Move::by(target, 10, 0, 0.5f, nullptr, &update);
    // kt is the rate per millisecond: 0.5 s is 500 ms, so kt is 1/500.
    EXPECT_FLOAT_EQ(move->kt, 1 / 500.0f);
    // setTime_Sec changes only the duration; the test expects kt to stay at 1/500.
    move->setTime_Sec(2);
    EXPECT_FLOAT_EQ(move->get_duration(), 2);
    EXPECT_FLOAT_EQ(move->kt, 1 / 500.0f);
    // set_duration also recomputes the rate: 0.25 s is 250 ms, so kt becomes 1/250.
    move->set_duration(0.25f);
    EXPECT_FLOAT_EQ(move->get_duration(), 0.25f);
    EXPECT_FLOAT_EQ(move->kt, 1 / 250.0f);
    EXPECT_FLOAT_EQ(move->get_duration(), 0.25f);
    move->poolFree();
}

TEST_F(TweenLifecycleTest, StatesFollowTheLocksOfStartStopAndEnds) {
    Move* move = Move::by(target, 10, 0, 0.1f, nullptr, &update);
    // Before run the tween is armed: its ends event is locked and it has not joined the update
    // event.
    EXPECT_TRUE(move->isNotRunning());
    EXPECT_FALSE(move->isRunning());
    EXPECT_TRUE(move->ends.isLocked());
    EXPECT_EQ(update.count(), 0) << "an armed tween gets no updates";

    move->run();
    EXPECT_TRUE(move->isRunning());
    EXPECT_EQ(update.count(), 1);
    move->run(); // a running tween cannot be started twice
    EXPECT_EQ(update.count(), 1);

    // 100 ms covers the whole 0.1 s, so the move ends, leaves the update event and x reaches 0 +
    // 10.
    advance(100);
    EXPECT_TRUE(move->isNotRunning());
    EXPECT_EQ(update.count(), 0);
    EXPECT_FLOAT_EQ(target->_x, 10);

    // A stopped tween starts again from the target's current values.
    move->run();
    // The second run moves by 10 from x = 10, the value the first run left, so x reaches 20.
    advance(100);
    EXPECT_FLOAT_EQ(target->_x, 20);
    move->poolFree();
    // After poolFree all three events are locked again, so raising them does nothing.
    EXPECT_TRUE(move->start.isLocked() && move->stop.isLocked() && move->ends.isLocked());
}

TEST_F(TweenLifecycleTest, ZeroDurationEndsInsideTheStartRaise) {
    // 0.0009 s truncates to 0 ms, so run reaches the end values and raises the end before it
    // returns, with no advance needed.
    Move* move = Move::Too(target, 5, 6, 0.0009f, nullptr, &update);
    move->whenEnd(logger("end"));
    move->run();
    EXPECT_EQ(log, "end");
    EXPECT_FLOAT_EQ(target->_x, 5);
    EXPECT_FLOAT_EQ(target->_y, 6);
    EXPECT_TRUE(move->isNotRunning());
    move->poolFree();
}

TEST_F(TweenLifecycleTest, OwnEndRunsFirstThenUserHandlersThenThePoolReturn) {
    Move* move = Move::by(target, 10, 0, 0.05f, nullptr, &update);
    const std::int32_t pooled_before = PoolOfMove::instance().count();
    // pooled(1) makes the tween go back to PoolOfMove once it has ended, which the count check
    // below relies on.
    move->pooled(1);
    // Put first on `ends` before the tween starts: the tween's own end
    // handler still runs before it.
    Logger* first = note("first");
    // bindFirst puts this handler at the front of ends, yet the log shows the tween's own end
    // handler, which raises stop, running before it.
    move->ends.bindFirst<&Logger::onCall>(first)->auto_();
    std::int32_t alive_in_handler = -1;
    bool stopped_in_handler = false;
    move->whenEnd(logger("user"));
    FHandler* check = FHandler::create<&Logger::onCall>(note(""))->auto_();
    move->whenEnd(check);
    struct Check : ObjectFree {
        Move* move;
        std::int32_t* alive;
        bool* stopped;
        void onEnd() {
            *alive = move->inUse();
            *stopped = move->isNotRunning();
        }
    } probe;
    // The comma operator sets all three probe fields in one statement.
    probe.move = move, probe.alive = &alive_in_handler, probe.stopped = &stopped_in_handler;
    move->ends.bind<&Check::onEnd>(&probe)->auto_();
    move->whenStop(logger("stop,"));

    move->run();
    advance(50);
    // The order is the stop handler, then ends in binding order: first, then user. The check
    // handler adds nothing because its note is empty.
    EXPECT_EQ(log, "stop,firstuser");
    EXPECT_EQ(alive_in_handler, 1) << "end handlers see the tween before it is recycled";
    EXPECT_TRUE(stopped_in_handler) << "the stop already ran when user end handlers run";
    EXPECT_FALSE(move->inUse());
    // The pool return comes last, after every end handler, and adds exactly one Move to the pool.
    EXPECT_EQ(PoolOfMove::instance().count(), pooled_before + 1);
}

TEST_F(TweenLifecycleTest, PooledDefaultIsSwitchable) {
    Wait* manual = Wait::sec(0, &update);
    EXPECT_EQ(manual->isPooled, 0);
    // pool_ON changes only the default for tweens created afterwards: manual keeps isPooled 0.
    BTween::pool_ON();
    Wait* pooled = Wait::sec(0, &update);
    EXPECT_EQ(pooled->isPooled, 1);
    // A pooled zero-length Wait ends inside run and is back in its pool before run returns.
    pooled->run();
    EXPECT_FALSE(pooled->inUse());
    manual->run();
    EXPECT_TRUE(manual->inUse());
    manual->poolFree();
}

TEST_F(TweenLifecycleTest, FreedWhileRunningStopsDetachesAndIgnoresASecondFree) {
    Move* move = Move::by(target, 100, 0, 1, nullptr, &update);
    const std::int32_t pooled_before = PoolOfMove::instance().count();
    move->whenStop(logger("stop,"));
    move->whenFree(logger("free,"));
    move->run();
    advance(500);
    // Halfway through 1 s, a move by 100 from 0 stands at 50.
    EXPECT_FLOAT_EQ(target->_x, 50);

    move->poolFree();
    // Free handlers run before stop handlers when a running tween is freed.
    EXPECT_EQ(log, "free,stop,");
    EXPECT_EQ(update.count(), 0);
    advance(500);
    EXPECT_FLOAT_EQ(target->_x, 50) << "a freed tween no longer writes";
    EXPECT_EQ(PoolOfMove::instance().count(), pooled_before + 1);
    // A second free of the same object does not push it into the pool again, so the count stays
    // one above the start.
    move->poolFree();
    EXPECT_EQ(PoolOfMove::instance().count(), pooled_before + 1);
}

TEST_F(TweenLifecycleTest, FreedByAnEarlierUpdateHandlerOfTheSameFrame) {
    Move* move = Move::by(target, 100, 0, 1, nullptr, &update);
    struct Freer : ObjectFree {
        BTween* victim = nullptr;
        void onUpdate() {
            if (victim) victim->poolFree();
            victim = nullptr;
        }
    } freer;
    // The freer binds before the tween runs, so it comes first in the update event and frees the
    // tween before the tween's own update in that frame.
    FHandler* first = update.bind<&Freer::onUpdate>(&freer);
    move->run();
    freer.victim = move;
    advance(500);
    EXPECT_FLOAT_EQ(target->_x, 0) << "the freed tween must not run in that frame";
    // Freeing the freer's handler leaves the update event with no subscribers, which shows the
    // freed tween had detached.
    first->free();
    EXPECT_EQ(update.count(), 0);
}

TEST_F(TweenLifecycleTest, FreedByItsOwnStopHandlerDuringTheEnd) {
    Move* move = Move::by(target, 10, 0, 0.1f, nullptr, &update);
    move->pooled(1);
    // auto_() on the handler ties its lifetime to the binding, so the test does not free it
    // separately.
    move->whenStop(FHandler::create<&BTween::poolFree>(move)->auto_());
    move->whenEnd(logger("end"));
    move->run();
    advance(100);
    EXPECT_FALSE(move->inUse());
    // The end handlers are dropped when the stop handler frees the tween, but the target still got
    // its final x of 10.
    EXPECT_EQ(log, "") << "a tween freed by a stop handler has dropped its end handlers";
    EXPECT_FLOAT_EQ(target->_x, 10);
}

TEST_F(TweenLifecycleTest, ExternalStopOfAPooledTweenReturnsItAfterTheStopHandlers) {
    Move* move = Move::by(target, 100, 0, 1, nullptr, &update);
    move->pooled(1);
    std::int32_t alive_in_stop = -1;
    struct Check : ObjectFree {
        BTween* tween;
        std::int32_t* alive;
        void onStop() { *alive = tween->inUse(); }
    } probe;
    probe.tween = move, probe.alive = &alive_in_stop;
    move->whenStop(FHandler::create<&Check::onStop>(&probe)->auto_());
    move->whenEnd(logger("end"));
    move->run();
    advance(300);
    // Raising stop from outside while the tween is pooled runs the stop handlers while the tween
    // is still in use, then returns it to the pool.
    move->stop.raise();
    EXPECT_EQ(alive_in_stop, 1);
    EXPECT_FALSE(move->inUse());
    EXPECT_EQ(log, "") << "a stop is not an end";
    // 300 ms of a 1 s move by 100 leaves x at 30; the stop does not jump to the end.
    EXPECT_FLOAT_EQ(target->_x, 30);
}

TEST_F(TweenLifecycleTest, StopOfAnIdleTweenDoesNothingAndAStoppedTweenRestartsFromZero) {
    Move* move = Move::by(target, 100, 0, 1, nullptr, &update);
    move->whenStop(logger("stop,"));
    // Stop is locked while the tween is idle, so no handler runs.
    move->stop.raise();
    EXPECT_EQ(log, "");
    move->run();
    advance(400);
    move->stop.raise();
    EXPECT_EQ(log, "stop,");
    EXPECT_TRUE(move->inUse()) << "not pooled: it stays";
    move->run();
    advance(500);
    // The stop at 400 ms left x at 40. The restart takes 40 as its start and begins a fresh 1 s
    // clock, so 500 ms later x is 40 + 50.
    EXPECT_FLOAT_EQ(target->_x, 90) << "restarted from x = 40 with a fresh clock";
    move->poolFree();
}

TEST_F(TweenLifecycleTest, BreakEventStopsOnlyWhileRunning) {
    FEvent cancel{"cancel"};
    Move* move = Move::by(target, 100, 0, 1, nullptr, &update);
    move->breakWith(&cancel);
    move->whenStop(logger("stop,"));
    // breakWith only records the event; the tween subscribes to it when run starts and
    // unsubscribes when it stops.
    EXPECT_EQ(cancel.count(), 0) << "held until the tween runs";
    cancel.raise();
    EXPECT_EQ(log, "");
    move->run();
    EXPECT_EQ(cancel.count(), 1);
    advance(250);
    cancel.raise();
    EXPECT_EQ(log, "stop,");
    EXPECT_EQ(cancel.count(), 0);
    // The break at 250 ms of 1 s froze x at 25.
    EXPECT_FLOAT_EQ(target->_x, 25);

    // Set while running, the break is active at once.
    move->run();
    FEvent other{"other"};
    // Set while running, the new break event is subscribed at once. The old one stays detached
    // because the earlier stop removed it.
    move->breakWith(&other);
    EXPECT_EQ(other.count(), 1);
    EXPECT_EQ(cancel.count(), 0);
    other.raise();
    EXPECT_EQ(log, "stop,stop,");
    move->poolFree();
    // poolFree also removes the break subscription.
    EXPECT_EQ(other.count(), 0);
}

TEST_F(TweenLifecycleTest, SkipJumpsToTheEndThroughTheNormalEnd) {
    Move* move = Move::FromTo(target, 0, 0, 40, 80, 1, QuadIn::instance(), &update);
    move->whenEnd(logger("end"));
    // skip starts a tween that has not started and then ends it through the normal end, so the end
    // handlers run and the target takes the final values whatever the easing.
    move->skip(); // never started: starts, then ends
    EXPECT_EQ(log, "end");
    EXPECT_FLOAT_EQ(target->_x, 40);
    EXPECT_FLOAT_EQ(target->_y, 80);
    EXPECT_TRUE(move->isNotRunning());
    move->poolFree();
}

TEST_F(TweenLifecycleTest, LoopRestartsAfterEachEndWithoutLeavingTheUpdateEvent) {
    Move* move = Move::FromToX(target, 0, 10, 0.1f, nullptr, &update);
    move->loop();
    move->whenEnd(logger("e"));
    move->run();
    advance(100);
    // The loop raises its end at 100 ms yet stays running and subscribed for the next pass.
    EXPECT_EQ(log, "e");
    EXPECT_TRUE(move->isRunning());
    advance(50);
    // FromToX restarts at x = 0, so 50 ms into the second 100 ms pass x is 5.
    EXPECT_FLOAT_EQ(target->_x, 5);
    advance(50);
    EXPECT_EQ(log, "ee");
    // Stopping a loop ends the repeats and detaches it from the update event.
    move->stop.raise();
    EXPECT_TRUE(move->isNotRunning());
    EXPECT_EQ(update.count(), 0);
    move->poolFree();
}

TEST_F(TweenLifecycleTest, LoopOfZeroLengthEndsOnceInsteadOfSpinning) {
    Wait* wait = Wait::sec(0, &update);
    // A looping tween of 0 ms ends once inside run instead of restarting forever.
    wait->loop();
    wait->whenEnd(logger("e"));
    wait->run();
    EXPECT_EQ(log, "e");
    EXPECT_TRUE(wait->isNotRunning());
    wait->poolFree();
}

TEST_F(TweenLifecycleTest, RestartedWithoutDurationFromItsOwnEndItEndsOnTheNextUpdate) {
    Wait* wait = Wait::sec(0.01f, &update);
    struct Restarter : ObjectFree {
        BTween* tween = nullptr;
        int ends = 0;
        void onEnd() {
            // The counter lets only the first end restart the tween; the second end is left to
            // finish.
            if (++ends > 1) return;
            tween->setTime_Sec(0);
            // Restarting with 0 duration from inside its own end does not end it again within that
            // raise; it ends on the next update.
            tween->run(); // its end event is still being raised
        }
    } restarter;
    restarter.tween = wait;
    wait->whenEnd(FHandler::create<&Restarter::onEnd>(&restarter)->auto_());
    wait->run();
    advance(16);
    EXPECT_EQ(restarter.ends, 1);
    EXPECT_TRUE(wait->isRunning());
    advance(16);
    EXPECT_EQ(restarter.ends, 2);
    EXPECT_EQ(update.count(), 0);
    wait->poolFree();
}

TEST_F(TweenLifecycleTest, StartWithAndStopWithForwardUntilTheTweenIsFreed) {
    FEvent go{"go"}, halt{"halt"};
    Move* move = Move::by(target, 100, 0, 1, nullptr, &update);
    // Each call returns the tween, so the links can be chained.
    move->startWith(&go)->stopWith(&halt);
    go.raise();
    EXPECT_TRUE(move->isRunning());
    halt.raise();
    EXPECT_TRUE(move->isNotRunning());
    move->poolFree();
    // Freeing the tween removes its handlers from both outside events.
    EXPECT_EQ(go.count(), 0);
    EXPECT_EQ(halt.count(), 0);

    // The recycled object is not reached through the old links.
    Move* again = Move::by(target, 100, 0, 1, nullptr, &update);
    go.raise();
    EXPECT_TRUE(again->isNotRunning());
    again->poolFree();
}

TEST_F(TweenLifecycleTest, FreeWithFreesOnTheEventOrLeavesItWhenFreedFirst) {
    FEvent closing{"closing"};
    Move* move = Move::by(target, 100, 0, 1, nullptr, &update);
    // Freeing by the event also stops the running tween and drops both the update and the closing
    // subscriptions.
    move->FreeWith(&closing, 0);
    move->run();
    closing.raise();
    EXPECT_FALSE(move->inUse());
    EXPECT_EQ(update.count(), 0);
    EXPECT_EQ(closing.count(), 0);

    Move* early = Move::by(target, 100, 0, 1, nullptr, &update);
    // With 1 as the second argument, the link to closing is in place before the tween runs.
    early->FreeWith(&closing, 1);
    EXPECT_EQ(closing.count(), 1);
    early->poolFree();
    // poolFree removes the link, so a later raise of closing cannot free a recycled Move.
    EXPECT_EQ(closing.count(), 0) << "the link goes with the tween";
    Move* reused = Move::by(target, 100, 0, 1, nullptr, &update);
    closing.raise();
    EXPECT_TRUE(reused->inUse());
    reused->poolFree();
}

TEST_F(TweenLifecycleTest, WhenFreeTweenStartsTheOtherTween) {
    Alpha* fade = Alpha::Too(target, 0, 0.1f, nullptr, &update);
    Move* move = Move::by(target, 10, 0, 0.1f, nullptr, &update);
    // Freeing move starts fade at once; fade does not wait for move to end.
    move->whenFreeTween(fade);
    move->poolFree();
    EXPECT_TRUE(fade->isRunning());
    advance(100);
    EXPECT_FLOAT_EQ(target->_alpha, 0);
    fade->poolFree();
}

TEST_F(TweenLifecycleTest, DefaultUpdateEventIsTheAtomsNodeElseTheRootNodes) {
    Node* saved_root = APP::root;
    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    std::unique_ptr<Node> root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
    APP::root = root.get();
    Node* screen = Node::create(root.get(), nullptr, 1);
    // Atom::create(screen, screen, 0) puts the atom under screen, whose update event tweens on the
    // atom take by default.
    Atom* inScreen = Atom::create(screen, screen, 0);

    // With no update event given, a tween on an Atom takes its node's update event. Other targets
    // take APP::root's update, and a Wait with no target does too.
    Move* onAtom = Move::by(inScreen, 1, 0, 1);
    Move* onSprite = Move::by(target, 1, 0, 1);
    Wait* wait = Wait::sec(1);
    for (BTween* tween :
         {static_cast<BTween*>(onAtom), static_cast<BTween*>(onSprite), static_cast<BTween*>(wait)})
        tween->run();
    // The screen's update moves only the atom's tween; the root's the others.
    const float atom_x = inScreen->_x, sprite_x = target->_x;
    TDeltaTime half;
    half.dt_ms = 500;
    // Half a second on the screen's update moves only the atom's tween by half of 1.
    screen->update->raise(&half);
    EXPECT_FLOAT_EQ(inScreen->_x, atom_x + 0.5f);
    EXPECT_FLOAT_EQ(target->_x, sprite_x);
    root->update->raise(&half);
    EXPECT_FLOAT_EQ(target->_x, sprite_x + 0.5f);
    EXPECT_TRUE(wait->isRunning());
    // After the second raise, exactly 1 s has passed and the wait still runs. The third raise
    // takes it past its duration.
    root->update->raise(&half);
    root->update->raise(&half);
    EXPECT_TRUE(wait->isNotRunning()) << "its second is over";
    for (BTween* tween :
         {static_cast<BTween*>(onAtom), static_cast<BTween*>(onSprite), static_cast<BTween*>(wait)})
        tween->poolFree();
    // The atom and the screen are freed before APP::root is changed again.
    inScreen->free();
    screen->free();

    APP::root = nullptr;
    // With no root and no event given, a tween that needs updates throws std::runtime_error.
    EXPECT_THROW(Wait::sec(1), std::runtime_error);
    // Without a duration nothing waits for updates, so none is needed.
    Wait* instant = Wait::sec(0);
    instant->poolFree();
    // APP::root is restored so later tests see the saved root.
    APP::root = saved_root;
}

} // namespace
