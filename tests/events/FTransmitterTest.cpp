/*
 * Checks event chains built on the fixture's `ev` as source: FEvent members bound as handlers,
 * raise_handler passing on the data, and FTransmitter, which raises with its source and leaves it
 * while locked. It also covers breakAll along a chain, FReceiver running in place of its source's
 * own handlers, FEventTransmitter and FEventSummoner, which forward until something ends them, and
 * a pooled BasicEventGenerator that goes back to its pool when its end event fires.
 */
#include "framework/events/FTransmitter.h"
#include "framework/events/BasicEventGenerator.h"
#include "framework/events/FEventSummoner.h"
#include "framework/events/FEventTransmitter.h"
#include "framework/events/FReceiver.h"
#include "framework/pools/UniPool.h"
#include "tests/events/EventFixture.h"

#include <gtest/gtest.h>

// The fixture's `ev` (A, B, C bound) is the source of the chains below.
using ChainTest = EventFixture;

TEST_F(ChainTest, EventOperationsBindAsHandlers) {
    FEvent target{"target"};
    // Event members such as lock and unlock bind like any handler, with target as the object.
    FHandler* shut = ev.bind<&FEvent::lock>(&target);
    raiseLog();
    EXPECT_TRUE(target.isLocked());
    shut->free();
    ev.bind<&FEvent::unlock>(&target)->auto_();
    raiseLog();
    EXPECT_FALSE(target.isLocked());

    // Bound through the base class, a transmitter's own lock still runs: it
    // leaves its source.
    FEvent source{"source"};
    FTransmitter transmitter(&source);
    FHandler* shutTransmitter = ev.bind<&FEvent::lock>(&transmitter);
    raiseLog();
    EXPECT_TRUE(transmitter.isLocked());
    EXPECT_EQ(source.count(), 0);
    shutTransmitter->free();
}

TEST_F(ChainTest, RaiseHandlerForwardsTheData) {
    FEvent target{"target"};
    Probe T{"T", &log};
    target.bind<&Probe::onEvent>(&T);
    // The raise handler is appended after A, B, C and raises target with the data ev was raised
    // with.
    ev.add(target.raise_handler(1));
    Payload* payload = Payload::create();
    EXPECT_EQ(raiseLog(payload), "ABCT");
    EXPECT_EQ(T.lastData, payload);
    payload->free();
}

TEST_F(ChainTest, TransmitterRaisesWithItsSourceAndLeavesItWhenLocked) {
    // The transmitter joins ev at the end, so T runs after A, B and C. lock detaches it (count
    // back to 3), unlockFirst re-attaches it at the front and unlock at the end. remove leaves ev,
    // and source with 1, 1 rejoins at the front, as the log shows.
    FTransmitter transmitter(&ev);
    Probe T{"T", &log};
    transmitter.bind<&Probe::onEvent>(&T);
    EXPECT_EQ(raiseLog(), "ABCT");
    transmitter.lock();
    EXPECT_EQ(ev.count(), 3);
    EXPECT_EQ(raiseLog(), "ABC");
    transmitter.unlockFirst();
    EXPECT_EQ(raiseLog(), "TABC");
    transmitter.lock();
    transmitter.unlock();
    EXPECT_EQ(raiseLog(), "ABCT");
    transmitter.remove();
    EXPECT_EQ(raiseLog(), "ABC");
    transmitter.source(&ev, 1, 1);
    EXPECT_EQ(raiseLog(), "TABC");
}

TEST_F(ChainTest, UnlockingATransmitterDuringItsSourcesRaiseWaitsForTheEnd) {
    FTransmitter transmitter(&ev);
    Probe T{"T", &log};
    transmitter.bind<&Probe::onEvent>(&T);
    transmitter.lock();
    // An unlock made during ev's raise waits for the end of that raise, like unhold, so T runs
    // only on the next one.
    A.action = [&](ObjectFree*, FEvent*) { transmitter.unlock(); };
    EXPECT_EQ(raiseLog(), "ABC");
    A.action = nullptr;
    EXPECT_EQ(raiseLog(), "ABCT");
}

TEST_F(ChainTest, TransmitterWithItsOwnFunction) {
    Probe T{"T", &log};
    // The transmitter calls T's onOther in place of a bound list and sits at the front of ev, so
    // "T'" comes first.
    auto transmitter = FTransmitter::create<&Probe::onOther>(&ev, 1, 1, &T);
    EXPECT_EQ(raiseLog(), "T'ABC");
}

TEST_F(ChainTest, BreakAllStopsEveryEventUpTheChain) {
    // `first` sits at the front of ev and `second` hangs on `first`. T's breakAll stops U, the
    // rest of `first`, and A, B, C of ev.
    auto first = FTransmitter::create(&ev, 1, 1);
    FTransmitter second(first.get());
    Probe T{"T", &log}, U{"U", &log};
    second.bind<&Probe::onEvent>(&T);
    second.bind<&Probe::onEvent>(&U);
    T.action = [&](ObjectFree*, FEvent* event) { event->breakAll(); };
    EXPECT_EQ(raiseLog(), "T");
}

TEST_F(ChainTest, ReceiverConsumesItsSource) {
    // While attached, the receiver runs R in place of A, B and C and gets the payload. Locked, it
    // leaves ev to run its own handlers again.
    FReceiver receiver(&ev, 1, 1);
    Probe R{"R", &log};
    receiver.bind<&Probe::onEvent>(&R);
    Payload* payload = Payload::create();
    EXPECT_EQ(raiseLog(payload), "R");
    EXPECT_EQ(R.lastData, payload);
    receiver.lock();
    EXPECT_EQ(raiseLog(), "ABC");
    receiver.unlock(); // back at the end: the source's handlers run first
    EXPECT_EQ(raiseLog(), "ABCR");
    payload->free();
}

TEST_F(ChainTest, EventTransmitterForwardsUntilItsEndEvent) {
    FEvent target{"target"}, end{"end"};
    Probe T{"T", &log};
    target.bind<&Probe::onEvent>(&T);
    auto& pool = PoolOfFEventTransmitter::instance();
    // The forwarder raises target on each raise of ev until `end` raises. Then it goes back to the
    // pool, leaves ev and end, and a later free does not store it a second time.
    FEventTransmitter* forwarder = FEventTransmitter::create(&ev, &target, &end);
    EXPECT_EQ(raiseLog(), "ABCT");
    EXPECT_EQ(raiseLog(), "ABCT");
    const auto stored = pool.count();
    end.raise();
    EXPECT_FALSE(forwarder->inUse());
    EXPECT_EQ(pool.count(), stored + 1);
    EXPECT_EQ(raiseLog(), "ABC");
    EXPECT_EQ(end.count(), 0);
    forwarder->free();
    EXPECT_EQ(pool.count(), stored + 1);
}

TEST_F(ChainTest, SummonerForwardsOnceAndDissolvesWhenItsTargetFires) {
    FEvent target{"target"};
    Probe T{"T", &log};
    target.bind<&Probe::onEvent>(&T);
    // The summoner raises target once and is freed as soon as target fires.
    FEventSummoner* summoner = FEventSummoner::create(&ev, &target);
    EXPECT_EQ(raiseLog(), "ABCT");
    EXPECT_FALSE(summoner->inUse());
    EXPECT_EQ(raiseLog(), "ABC");

    summoner = FEventSummoner::create(&ev, &target);
    log.clear();
    target.raise(); // fired by someone else: the summoner goes all the same
    EXPECT_FALSE(summoner->inUse());
    EXPECT_EQ(raiseLog(), "ABC");
}

namespace {
// An empty subclass, so the generator can be registered and pooled under its own name.
class Ticker : public BasicEventGenerator {};
} // namespace

TEST_F(ChainTest, EventGeneratorGoesBackToItsPoolWhenItsEndFires) {
    UniPool::registerType<Ticker>("Ticker");
    auto pool = UniPool::compose("Ticker");
    // The ticker is popped from the composed pool, which leaves the pool empty.
    auto* ticker = BasicEventGenerator::popFrom<Ticker>(pool.get());
    ticker->Free(); // no event yet: nothing happens
    EXPECT_EQ(pool->count(), 0);
    FEvent end{"end"};
    // attach ties the ticker to ev and `end`. When `end` raises, the ticker returns to the pool
    // and leaves end, and the next pop returns the same object.
    ticker->attach(&ev, &end);
    EXPECT_EQ(pool->count(), 0);
    end.raise();
    EXPECT_EQ(pool->count(), 1);
    EXPECT_EQ(end.count(), 0);
    EXPECT_EQ(BasicEventGenerator::popFrom<Ticker>(pool.get()), ticker);
}
