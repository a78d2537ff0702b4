/*
 * Checks how an event runs its bound list: the order, where binding places a handler, and which
 * changes made by a running handler apply within the raise and which wait for its end. It also
 * covers lock and switch_, a raise nested inside itself, per-handler data through getData, freeing
 * the event from inside and outside a raise, transmitter-only calls on a plain event, and handlers
 * left behind when an event is destroyed. Every case starts from the fixture, with A, B, C bound
 * in order and D, E made but not attached, and reads the run order from raiseLog.
 */
#include "framework/events/FEvent.h"
#include "tests/events/EventFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using RaiseTest = EventFixture;

// B records the event pointer it is handed, and isRaising being false afterwards shows the raise
// flag is reset on return.
TEST_F(RaiseTest, CallsBoundHandlersInOrderWithDataAndEvent) {
    Payload* payload = Payload::create(7);
    FEvent* seen = nullptr;
    B.action = [&](ObjectFree*, FEvent* event) { seen = event; };
    EXPECT_EQ(raiseLog(payload), "ABC");
    EXPECT_EQ(B.lastData, payload);
    EXPECT_EQ(seen, &ev);
    EXPECT_EQ(ev.count(), 3);
    EXPECT_FALSE(ev.isRaising());
    payload->free();
}

TEST_F(RaiseTest, BindFirstAndBindAtChooseThePosition) {
    struct Case {
        int index;
        const char* expected;
    };
    // bindAT inserts D at the given index, so 1 gives "ADBC". An index past the end, such as 9
    // with three bound, appends like 3.
    for (const Case& test : {Case{0, "DABC"}, Case{1, "ADBC"}, Case{3, "ABCD"}, Case{9, "ABCD"}}) {
        FHandler* handler = ev.bindAT<&Probe::onEvent>(test.index, &D);
        EXPECT_EQ(raiseLog(), test.expected) << test.index;
        handler->free();
    }
    FHandler* first = ev.bindFirst<&Probe::onEvent>(&E);
    EXPECT_EQ(raiseLog(), "EABC");
    first->free();
    // With the trailing 0, E's handler is made but not attached, as the unchanged "ABC" shows.
    FHandler* unattached = ev.bind<&Probe::onEvent>(&E, 0);
    EXPECT_EQ(raiseLog(), "ABC");
    unattached->free();
}

// Changes made by a running handler during the first raise, and what the
// first and the second raise then run. A, B, C are bound; D is made for the
// event but not bound.
TEST_F(RaiseTest, ChangesMadeWhileRaisingTakeEffectAtOnceOrAfterTheRaise) {
    FEvent other{"other"};
    struct Case {
        const char* name;
        char actor;
        std::function<void()> change;
        const char* first;
        const char* second;
    };
    // Each row names the probe whose action makes the change, the change itself, and the logs of
    // the first and second raise. Holding or freeing the running handler lets it finish but drops
    // it next time; holding or freeing the next handler skips it at once. add and unhold append
    // after the raise ends, while addLast and resume join the raise in progress, and clear stops
    // everything after A.
    const Case cases[] = {
        {"running handler holds itself", 'B', [&] { hB->hold(); }, "ABC", "AC"},
        {"running handler frees itself", 'B', [&] { hB->free(); }, "ABC", "AC"},
        {"holds the running handler through the event", 'B', [&] { ev.holdHandler(); }, "ABC",
         "AC"},
        {"holds the next handler", 'A', [&] { hB->hold(); }, "AC", "AC"},
        {"frees the next handler", 'A', [&] { hB->free(); }, "AC", "AC"},
        {"add waits for the end of the raise", 'A', [&] { ev.add(hD); }, "ABC", "ABCD"},
        {"unhold waits for the end of the raise", 'A', [&] { hD->unhold(); }, "ABC", "ABCD"},
        {"addLast runs later in the same raise", 'A', [&] { ev.addLast(hD); }, "ABCD", "ABCD"},
        {"resume runs later in the same raise", 'A', [&] { hD->resume(); }, "ABCD", "ABCD"},
        {"addFirst does not run in this raise", 'B', [&] { ev.addFirst(hD); }, "ABC", "DABC"},
        {"running handler re-attaches itself at the end", 'B',
         [&] {
             // Hold and then unhold move B to the end of the list, hence "ACB" on the second
             // raise.
             hB->hold();
             hB->unhold();
         },
         "ABC", "ACB"},
        {"running handler is replaced", 'B', [&] { hB->replace(hD); }, "ABC", "ADC"},
        {"next handler is replaced", 'A', [&] { hB->replace(hD); }, "ADC", "ADC"},
        {"later handler moves first", 'A', [&] { hC->beFirst(); }, "AB", "CAB"},
        {"running handler moves first", 'B', [&] { hB->beFirst(); }, "ABC", "BAC"},
        {"unholdBeforeIter lands before the running handler", 'B', [&] { hD->unholdBeforeIter(); },
         "ABC", "ADBC"},
        {"insertNext after the running handler runs it next", 'A', [&] { hA->insertNext(hD); },
         "ADBC", "ADBC"},
        {"insertPrev before the running handler", 'B', [&] { hB->insertPrev(hD); }, "ABC", "ADBC"},
        {"running handler moves to another event", 'B', [&] { other.add(hB); }, "ABC", "AC"},
        {"clear stops the raise", 'A', [&] { ev.clear(); }, "A", ""},
        {"break stops after the running handler", 'A', [&] { ev.break_(); }, "A", "ABC"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row alters the list and may free handlers, so the fixture is rebuilt before every
        // row.
        TearDown();
        SetUp();
        // done limits the change to the first call, so the second raise shows the lasting effect
        // without applying the change again.
        bool done = false;
        Probe& actor = test.actor == 'A' ? A : B;
        actor.action = [&](ObjectFree*, FEvent*) {
            if (!done) test.change();
            done = true;
        };
        EXPECT_EQ(raiseLog(), test.first);
        EXPECT_EQ(raiseLog(), test.second);
        // A third raise runs every attached handler exactly once, so the count equals the number
        // of letters logged; after the clear row both are 0.
        EXPECT_EQ(static_cast<std::size_t>(ev.count()), raiseLog().size()) << "all that runs";
        actor.action = nullptr;
    }
}

// While locked, raise runs nothing and the queue survives, but bind still appends E. switch_
// returns 1 after it unlocks and 0 after it locks again. The unlocked raise runs the list A, B, C,
// E and then the queued D.
TEST_F(RaiseTest, LockedEventRunsNothingAndKeepsItsQueue) {
    ev.push(hD);
    ev.lock();
    EXPECT_EQ(raiseLog(), "");
    EXPECT_EQ(ev.queuedCount(), 1);
    FHandler* late = ev.bind<&Probe::onEvent>(&E); // binding still works while locked
    EXPECT_EQ(ev.switch_(), 1);
    EXPECT_EQ(raiseLog(), "ABCED");
    EXPECT_EQ(ev.switch_(), 0);
    EXPECT_TRUE(ev.isLocked());
    late->free();
}

// The nested raise throws runtime_error out of the outer raise. The outer raise still leaves
// isRaising false, and a later raise runs normally.
TEST_F(RaiseTest, RaisingAgainFromInsideItsOwnRaiseIsAProgrammingError) {
    A.action = [&](ObjectFree*, FEvent*) { ev.raise(); };
    EXPECT_THROW(ev.raise(), std::runtime_error);
    A.action = nullptr;
    EXPECT_FALSE(ev.isRaising());
    EXPECT_EQ(raiseLog(), "ABC");
}

// getData returns the running handler's own data, not the raise's: A has none and B was given the
// payload. Outside a raise, both getData and holdHandler return nullptr.
TEST_F(RaiseTest, GetDataIsTheRunningHandlersOwnData) {
    Payload* payload = Payload::create(3);
    hB->data(payload);
    ObjectFree* seenByA = nullptr;
    ObjectFree* seenByB = nullptr;
    A.action = [&](ObjectFree*, FEvent* event) { seenByA = event->getData(); };
    B.action = [&](ObjectFree*, FEvent* event) { seenByB = event->getData(); };
    raiseLog();
    EXPECT_EQ(seenByA, nullptr);
    EXPECT_EQ(seenByB, payload);
    EXPECT_EQ(ev.getData(), nullptr);
    EXPECT_EQ(ev.holdHandler(), nullptr);
    hB->free();
    EXPECT_FALSE(payload->inUse()); // a handler owns its data
}

// B frees the event in the middle of the raise, so C does not run. The clear frees the auto-free E
// handler at once, and its free event notifies W. C is only held, and the event stays in use until
// its queued tear-down runs at the next raise.
TEST_F(RaiseTest, FreeingTheEventInsideItsRaiseTearsDownAtTheNextRaise) {
    FHandler* autoFreed = ev.bind<&Probe::onEvent>(&E)->auto_();
    std::string freed;
    Probe watcher{"W", &freed};
    autoFreed->freeEvent()->bind<&Probe::onEvent>(&watcher);
    B.action = [&](ObjectFree*, FEvent*) { ev.free(); };
    EXPECT_EQ(raiseLog(), "AB");
    EXPECT_EQ(freed, "W"); // auto-free handlers were freed by the clear
    EXPECT_TRUE(hC->inUse());
    EXPECT_FALSE(hC->isLinked());
    EXPECT_TRUE(ev.inUse()); // tear-down waits in the queue
    EXPECT_EQ(raiseLog(), "");
    EXPECT_FALSE(ev.inUse());
    ev.push(hD);
    EXPECT_EQ(raiseLog(), ""); // a freed event ignores raise
    B.action = nullptr;
}

// With no raise running, free takes effect immediately even on a locked event. init makes it
// usable again, and hA, detached by the free, can be added back.
TEST_F(RaiseTest, FreeingOutsideARaiseTearsDownAtOnce) {
    ev.lock();
    ev.free();
    EXPECT_FALSE(ev.inUse());
    EXPECT_EQ(ev.count(), 0);
    EXPECT_EQ(raiseLog(), "");
    ev.init();
    ev.add(hA);
    EXPECT_EQ(raiseLog(), "A");
}

// Each call must throw a runtime_error whose message is "Unimplemented"; a call that returns
// normally fails the case.
TEST_F(RaiseTest, TransmitterOnlyOperationsAreUnimplementedOnAPlainEvent) {
    for (auto call : {std::function<void()>([&] { ev.remove(); }),
                      std::function<void()>([&] { ev.source(nullptr, 1, 0); })}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Unimplemented");
        }
    }
}

// When shortLived goes out of scope, the handler it bound and the one it queued are detached but
// not freed, so both must still be freed here.
TEST_F(RaiseTest, DestroyedEventLeavesItsHandlersDetached) {
    FHandler* bound;
    FHandler* queued;
    {
        FEvent shortLived{"short"};
        bound = shortLived.bind<&Probe::onEvent>(&D);
        queued = shortLived.push_<&Probe::onEvent>(&E, nullptr, 0);
    }
    EXPECT_FALSE(bound->isLinked());
    EXPECT_FALSE(queued->isWaiting());
    bound->unhold(); // nothing to re-attach to
    bound->free();
    queued->free();
}
