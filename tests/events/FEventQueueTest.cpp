/*
 * Checks the waiting side of an event: handlers pushed or queued onto the fixture's `ev` run once
 * after the bound A, B, C, in the order they waited, and then leave the queue. Each case reads the
 * run order from raiseLog, so an expected string such as "ABCE" is the whole raise. Probe actions
 * change the event from inside a raise, which is how push, queue, break and queueUnique are told
 * apart. Handlers made by the underscore forms are expected back in the pool after they run or are
 * withdrawn, while hD and hE are only held and stay in use.
 */
#include "framework/events/FEvent.h"
#include "tests/events/EventFixture.h"

#include <gtest/gtest.h>

using QueueTest = EventFixture;

// D was pushed with its own payload, so it sees `own` rather than the raise's data; E was pushed
// with none and falls back to `raised`. "ABCDE" shows the queue runs after the bound list, in push
// order.
TEST_F(QueueTest, PushedHandlerRunsOnceAfterTheListWithItsOwnDataOrTheRaises) {
    Payload* own = Payload::create(1);
    Payload* raised = Payload::create(2);
    ev.push(hD, own);
    ev.push(hE);
    EXPECT_EQ(raiseLog(raised), "ABCDE");
    EXPECT_EQ(D.lastData, own);
    EXPECT_EQ(E.lastData, raised);
    EXPECT_TRUE(hD->inUse()); // not auto-free: only held
    EXPECT_FALSE(hD->isLinked());
    // The queue is empty now: a pushed handler runs once, not on every raise.
    EXPECT_EQ(raiseLog(), "ABC");

    // push_ makes the handler itself from the probe and the member, so the caller owns nothing
    // afterwards.
    FHandler* oneShot = ev.push_<&Probe::onEvent>(&D);
    EXPECT_EQ(raiseLog(), "ABCD");
    EXPECT_FALSE(oneShot->inUse()); // auto-free: gone after it ran
    own->free();
    raised->free();
}

// On A's first call it queues D and pushes E. The logs show that a push during a raise runs at the
// end of that same raise, while a queue waits for the next one. The raises counter keeps later
// calls from adding again.
TEST_F(QueueTest, QueueDuringARaiseWaitsForTheNextRaisePushRunsAtItsEnd) {
    int raises = 0;
    A.action = [&](ObjectFree*, FEvent*) {
        if (raises++ > 0) return;
        ev.queue_<&Probe::onEvent>(&D);
        ev.push_<&Probe::onEvent>(&E);
    };
    EXPECT_EQ(raiseLog(), "ABCE");
    EXPECT_EQ(raiseLog(), "ABCD");
    EXPECT_EQ(raiseLog(), "ABC");
}

// With no raise running there is no current queue to keep apart, so D runs at the very next raise.
TEST_F(QueueTest, QueueOutsideARaiseActsLikePush) {
    ev.queue(hD);
    EXPECT_EQ(raiseLog(), "ABCD");
}

// D waits before the raise. On its first call A queues E and breaks, which stops B, C and the
// queue alike. queuedCount of 2 shows D was kept and E was put after it, hence "ABCDE" next time.
TEST_F(QueueTest, BreakKeepsTheQueueForTheNextRaiseFollowedByWhatWasQueuedMeanwhile) {
    ev.push(hD);
    int raises = 0;
    A.action = [&](ObjectFree*, FEvent* event) {
        if (raises++ > 0) return;
        event->queue(hE);
        event->break_();
    };
    EXPECT_EQ(raiseLog(), "A");
    EXPECT_EQ(ev.queuedCount(), 2);
    EXPECT_EQ(raiseLog(), "ABCDE");
    EXPECT_EQ(raiseLog(), "ABC");
}

// A break from a queued handler does not stop E, and the following raise shows the break ended
// with that raise.
TEST_F(QueueTest, BreakInsideAQueuedHandlerDoesNotStopTheOtherQueuedOnes) {
    D.action = [&](ObjectFree*, FEvent* event) { event->break_(); };
    ev.push(hD);
    ev.push(hE);
    EXPECT_EQ(raiseLog(), "ABCDE");
    EXPECT_EQ(raiseLog(), "ABC") << "the break ended with its raise";
}

TEST_F(QueueTest, BreakOutsideARaiseChangesNothing) {
    ev.push(hD);
    ev.break_();
    EXPECT_EQ(raiseLog(), "ABCD");
}

// hold withdraws hD from the queue, so E runs alone. Afterwards hD is pushed and then attached,
// and it runs once per raise as a bound handler, never a second time from the queue.
TEST_F(QueueTest, HoldingAQueuedHandlerWithdrawsIt) {
    ev.push(hD);
    ev.push(hE);
    hD->hold();
    EXPECT_FALSE(hD->isWaiting());
    EXPECT_EQ(raiseLog(), "ABCE");
    ev.push(hD);
    ev.addLast(hD); // attaching takes it out of the queue as well
    EXPECT_EQ(raiseLog(), "ABCD");
    EXPECT_EQ(raiseLog(), "ABCD");
}

// A withdrawn handler that was made auto-free is freed at once instead of being kept held.
TEST_F(QueueTest, HandlerQueuedWithAutoFreeIsFreedWhenWithdrawn) {
    FHandler* oneShot = ev.queue_<&Probe::onEvent>(&D);
    oneShot->hold();
    EXPECT_FALSE(oneShot->inUse());
    EXPECT_EQ(raiseLog(), "ABC");
}

// Unlike a push from a bound handler, a push from a queued handler during the raise goes to the
// next raise's queue, so E runs only on the second raise.
TEST_F(QueueTest, PushFromAQueuedHandlerRunsAtTheNextRaise) {
    int runs = 0;
    D.action = [&](ObjectFree*, FEvent* event) {
        if (runs++ == 0) event->push(hE);
    };
    ev.push(hD);
    EXPECT_EQ(raiseLog(), "ABCD");
    EXPECT_EQ(raiseLog(), "ABCE");
}

// queueUnique refuses a handler whose function is already waiting, whatever its object: D's
// onEvent is queued, so E's onEvent is refused. The underscore form returns nullptr and gives back
// the handler it made. The plain form returns 0 when it refuses and 1 when it accepts, and onOther
// is a different function, so it is accepted.
TEST_F(QueueTest, QueueUniqueComparesTheFunctionNotTheObject) {
    auto& pool = PoolOfFHandler::instance();
    FHandler* first = ev.queueUnique_<&Probe::onEvent>(&D);
    ASSERT_NE(first, nullptr);
    // Handlers in use are the pool's created count minus those stored in it, so a refused handler
    // that went back leaves this number unchanged.
    auto inUse = [&] { return pool.created() - pool.count(); };
    const auto before = inUse();
    EXPECT_EQ(ev.queueUnique_<&Probe::onEvent>(&E), nullptr);
    EXPECT_EQ(inUse(), before); // the refused handler went back
    EXPECT_EQ(ev.queueUnique(hE), 0);
    FHandler* other = FHandler::create<&Probe::onOther>(&E, &ev);
    EXPECT_EQ(ev.queueUnique(other), 1);
    EXPECT_EQ(raiseLog(), "ABCDE'");
    EXPECT_FALSE(first->inUse()) << "freed once it ran";
    other->free();
}

// On A's first call hD is accepted into the queue for the next raise. hE has the same function,
// and the pending hD counts, so hE is refused and accepted ends at 1.
TEST_F(QueueTest, QueueUniqueAlsoLooksAtTheNextQueue) {
    int raises = 0;
    int accepted = 0;
    A.action = [&](ObjectFree*, FEvent* event) {
        if (raises++ > 0) return;
        accepted += event->queueUnique(hD);
        accepted += event->queueUnique(hE);
    };
    EXPECT_EQ(raiseLog(), "ABC");
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(raiseLog(), "ABCD");
}

// clear frees the auto-free handlers, the bound one marked with auto_ and the one made by push_.
// It only holds the rest: hA stays in use but detached, and hE leaves the queue. unhold later
// re-attaches hA.
TEST_F(QueueTest, ClearFreesAutoFreeHandlersAndHoldsTheOthers) {
    FHandler* bound = ev.bind<&Probe::onEvent>(&D)->auto_();
    FHandler* queued = ev.push_<&Probe::onEvent>(&E);
    ev.push(hE);
    ev.clear();
    EXPECT_FALSE(bound->inUse());
    EXPECT_FALSE(queued->inUse());
    EXPECT_TRUE(hA->inUse());
    EXPECT_FALSE(hA->isLinked());
    EXPECT_FALSE(hE->isWaiting());
    EXPECT_EQ(ev.count(), 0);
    EXPECT_EQ(raiseLog(), "");
    hA->unhold();
    EXPECT_EQ(raiseLog(), "A");
}

// holdByFn matches on the function alone and holds the first match. For hE's onEvent that is hA in
// the list; once `other` waits again, its onOther is found among the waiting handlers and `other`
// itself is held.
TEST_F(QueueTest, HoldByFunctionSearchesTheListThenTheWaitingHandlers) {
    FHandler* other = FHandler::create<&Probe::onOther>(&D, &ev);
    ev.push(other);
    EXPECT_EQ(ev.holdByFn(hE), hA); // same function as E's handler: A's, first in the list
    EXPECT_EQ(raiseLog(), "BCD'");
    ev.push(other);
    EXPECT_EQ(ev.holdByPtr<&Probe::onOther>(), nullptr); // the current queue is not searched
    EXPECT_EQ(ev.holdByFn(other), other);
    EXPECT_FALSE(other->isWaiting());
    EXPECT_EQ(raiseLog(), "BC");
    other->free();
}

// One cycle fills the pool with every handler a cycle needs. After that, a flat created() over 50
// more cycles shows each handler is returned and reused.
TEST_F(QueueTest, SteadyStateRaisingQueuingAndHoldingMakesNoNewHandlers) {
    auto& pool = PoolOfFHandler::instance();
    auto cycle = [&] {
        FHandler* bound = ev.bind<&Probe::onEvent>(&D);
        ev.push_<&Probe::onEvent>(&E);
        ev.queue_<&Probe::onOther>(&E);
        raiseLog();
        bound->hold();
        bound->unhold();
        raiseLog();
        bound->free();
    };
    cycle();
    const auto created = pool.created();
    for (int i = 0; i < 50; ++i)
        cycle();
    EXPECT_EQ(pool.created(), created);
    // Each cycle frees its bound handler, so only A, B and C remain.
    EXPECT_EQ(ev.count(), 3);
}

TEST_F(QueueTest, ACleardEventsWaitingListsServeTheNextEventWithoutCrossTalk) {
    // `ev` waits with D, is cleared and gives its lists up; `other` takes
    // them for E while `ev` waits with D again: each runs its own.
    ev.push(hD);
    // The clear drops D from ev's waiting list before `other` starts using the lists ev gave up.
    ev.clear();
    FEvent other("other");
    other.push(hE);
    ev.push(hD);
    log.clear();
    // Only E runs for `other`, and only D for ev; neither event sees the other's handler.
    other.raise(nullptr);
    EXPECT_EQ(log, "E");
    EXPECT_EQ(raiseLog(), "D");
    log.clear();
    other.raise(nullptr);
    // Both queues were used up by the raises before, so neither event runs anything now.
    EXPECT_EQ(log + raiseLog(), "");
}
