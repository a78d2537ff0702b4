/*
 * Checks FHandler on its own: which callable shapes it accepts and how it calls them, matching by
 * function, freeing twice, free notification and owned data, auxiliary handlers tied to an owner,
 * copies, and handlers that follow other events. shapeLog records which function ran, so each
 * call's log can be compared with the value pfn returns. Several cases free a handler and let the
 * pool hand it to a new user, to show that ties from its former owner do not reach that new user.
 */
#include "framework/events/FHandler.h"
#include "framework/events/Event.h"
#include "framework/events/FEvent.h"
#include "framework/pools/PArray.h"
#include "tests/events/EventFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Lives at namespace scope so that the plain functions, which have no probe, can write to it too.
std::string shapeLog;

// Members with differing parameter lists and return types, each accepted as a handler.
struct Shapes {
    std::int32_t full(Payload* data, FEvent*) {
        // The comma operator appends first and then returns the payload's value, or -1 when there
        // is no payload.
        return shapeLog += "full", data ? data->value : -1;
    }
    void dataOnly(Payload* data) { shapeLog += "data" + std::to_string(data->value); }
    long nothing() { return shapeLog += "none", 42; }
};

// obj is the object given to create; byFunc passes none, which logs "plain".
std::int32_t plainHandler(void* obj, ObjectFree*, FEvent*) {
    shapeLog += obj ? "plain+obj" : "plain";
    return 5;
}
std::int32_t typedPlain(Shapes* self, Payload* data, FEvent*) {
    shapeLog += self ? "typed" : "";
    return data->value;
}
void dataAndEvent(ObjectFree*, FEvent* event) {
    shapeLog += event ? "de" : "";
}
} // namespace

using HandlerTest = EventFixture;

// pfn returns what the function returns, as int32: full gives the payload's 9, nothing gives its
// long 42, and the void shapes give 0. A shape without data or event parameters is called without
// them.
TEST(HandlerBinding, EveryAcceptedShapeIsCalledWithTheRightArguments) {
    Shapes shapes;
    Event<Payload> event{"shapes"};
    Payload* payload = Payload::create(9);
    struct Case {
        FHandler* handler;
        const char* log;
        std::int32_t result;
    };
    const Case cases[] = {
        {FHandler::create<&Shapes::full>(&shapes, &event), "full", 9},
        {FHandler::create<&Shapes::dataOnly>(&shapes, &event), "data9", 0},
        {FHandler::create<&Shapes::nothing>(&shapes, &event), "none", 42},
        {FHandler::create<&plainHandler>(&shapes, &event), "plain+obj", 5},
        {FHandler::byFunc<&plainHandler>(&event), "plain", 5},
        {FHandler::create<&typedPlain>(&shapes, &event), "typed", 9},
        {FHandler::byFunc<&dataAndEvent>(&event), "de", 0},
    };
    for (const Case& test : cases) {
        shapeLog.clear();
        EXPECT_EQ(test.handler->pfn(payload, &event), test.result) << test.log;
        EXPECT_EQ(shapeLog, test.log);
        test.handler->free();
    }
    // handlerFn gives back the address of the plain function itself.
    EXPECT_EQ(handlerFn<&plainHandler>(), &plainHandler);
    payload->free();
}

TEST_F(HandlerTest, HandlersOfOneFunctionMatchWhateverTheirObject) {
    // hD (object D, not bound) finds the first bound handler of its function.
    EXPECT_EQ(ev.holdByFn(hD), hA);
    EXPECT_EQ(raiseLog(), "BC");
    // No bound handler uses onOther, so nothing is held, nullptr is returned and the list is
    // unchanged.
    FHandler* other = FHandler::create<&Probe::onOther>(&B);
    EXPECT_EQ(ev.holdByFn(other), nullptr);
    EXPECT_EQ(raiseLog(), "BC");
    other->free();
}

// The second free does not store hD again, so the pool grows by one. create with nullptrs pops
// that same handler back, empty of any function, and calling it throws runtime_error.
TEST_F(HandlerTest, FreeingTwiceIsHarmlessAndAFreshHandlerHasNoFunction) {
    auto& pool = PoolOfFHandler::instance();
    const auto stored = pool.count();
    hD->free();
    hD->free();
    EXPECT_EQ(pool.count(), stored + 1);
    FHandler* fresh = FHandler::create(nullptr, nullptr);
    EXPECT_EQ(fresh, hD); // reused from the pool
    EXPECT_FALSE(fresh->hasFunction());
    EXPECT_THROW(fresh->pfn(nullptr, nullptr), std::runtime_error);
    hD = fresh;
}

// data_if_none takes the second payload only when the handler has no data, so `second` stays with
// the caller. free raises the free event once, with the handler as its data, and frees the payload
// the handler owns.
TEST_F(HandlerTest, FreeNotifiesOnceAndFreesOwnedData) {
    Payload* payload = Payload::create();
    Payload* second = Payload::create();
    hB->data(payload);
    hB->data_if_none(second); // it has data: the second is not taken
    std::string notified;
    Probe watcher{"W", &notified};
    hB->freeEvent()->bind<&Probe::onEvent>(&watcher);
    hB->free();
    EXPECT_EQ(notified, "W");
    EXPECT_EQ(watcher.lastData, hB);
    EXPECT_FALSE(payload->inUse());
    EXPECT_TRUE(second->inUse());
    second->free();
    EXPECT_EQ(raiseLog(), "AC");
    // Reused, the handler does not notify its former watcher.
    FHandler* reused = FHandler::create<&Probe::onEvent>(&B, &ev);
    ASSERT_EQ(reused, hB);
    reused->free();
    EXPECT_EQ(notified, "W");
}

// With the pool empty, owner, holder and unholder are newly made, so the freed holder is the only
// stored handler and the next create must return it.
TEST_F(HandlerTest, AuxiliaryHandlersDieWithTheirOwnerOnly) {
    // Every stored handler is taken out, so the next ones are newly made.
    PoolOfFHandler& pool = PoolOfFHandler::instance();
    std::vector<FHandler*> stored;
    while (pool.count() > 0)
        stored.push_back(pool.pop());
    FHandler* owner = FHandler::create<&Probe::onEvent>(&D, &ev);
    FHandler* holder = owner->hold_handler(0);
    FHandler* unholder = owner->unhold_handler(0);
    // Tying needs no free event on the owner: only watching it does.
    EXPECT_FALSE(owner->hasFreeEvent());
    // An auxiliary freed first leaves its owner; reused by someone else, it
    // must survive the owner's end.
    holder->free();
    FHandler* reused = FHandler::create<&Probe::onEvent>(&B, &ev);
    ASSERT_EQ(reused, holder);
    // Freeing the owner takes the unholder still tied to it, but not `reused`, which no longer
    // belongs to it.
    owner->free();
    EXPECT_FALSE(unholder->inUse());
    EXPECT_TRUE(reused->inUse());
    reused->free();
    // The handlers taken out at the start are stored again for the cases that follow.
    for (FHandler* handler : stored)
        pool.push(handler);
}

// duplicate copies the object, function and event and shares the payload without owning it. auto_
// was set on hD alone, so the copy is only held; freeing it leaves the payload, while freeing hD
// frees it.
TEST_F(HandlerTest, CopiesShareDataWithoutOwningIt) {
    Payload* payload = Payload::create();
    hD->data(payload)->auto_();
    FHandler* copy = hD->duplicate(0);
    // Same object, function and event: attached, it runs as D.
    copy->unhold();
    EXPECT_EQ(raiseLog(), "ABCD");
    copy->hold(); // not auto-freed
    EXPECT_TRUE(copy->inUse());
    EXPECT_EQ(raiseLog(), "ABC");
    copy->free();
    EXPECT_TRUE(payload->inUse());
    hD->free();
    EXPECT_FALSE(payload->inUse());
}

TEST_F(HandlerTest, RemoveForgetsTheEventSoUnholdDoesNothing) {
    // After remove, the handler has no event, so unhold has nothing to re-attach to and B stays
    // out.
    hB->remove();
    hB->unhold();
    EXPECT_EQ(raiseLog(), "AC");
    hB->hold(); // holding a detached handler does nothing
    EXPECT_TRUE(hB->inUse());
}

TEST_F(HandlerTest, HoldAndUnholdEveryHandlerOfAnArray) {
    PArray* handlers = PArray::Weak()->addT(hA)->addT(hC);
    // holdA and unholdA apply hold and unhold to every handler in the array; unhold appends, so
    // the order becomes B, A, C.
    FHandler::holdA(handlers);
    EXPECT_EQ(raiseLog(), "B");
    FHandler::unholdA(handlers);
    EXPECT_EQ(raiseLog(), "BAC");
    handlers->Free();
}

TEST_F(HandlerTest, HoldWithAndUnholdWithFollowAnotherEventWhileTheHandlerLives) {
    FEvent off{"off"}, on{"on"};
    // Raising `off` holds hB and raising `on` re-attaches it at the end. Freeing hB also removes
    // the auxiliary handlers from both events.
    hB->holdWith(&off)->unholdWith(&on);
    off.raise();
    EXPECT_EQ(raiseLog(), "AC");
    on.raise();
    EXPECT_EQ(raiseLog(), "ACB");
    hB->free();
    EXPECT_EQ(off.count(), 0); // the auxiliary handlers died with it
    EXPECT_EQ(on.count(), 0);
}

TEST_F(HandlerTest, FreeWithFreesAtTheNextRaiseButNeverALaterOwner) {
    FEvent end{"end"};
    // hD is freed when `end` next raises.
    hD->freeWith(&end, 1);
    end.raise();
    EXPECT_FALSE(hD->inUse());

    // Freed before `end` fires: the pending free is withdrawn, so the handler's
    // next owner keeps it.
    FHandler* first = FHandler::create<&Probe::onEvent>(&D, &ev);
    // free_when leaves a free waiting in end's queue; freeing `first` beforehand must withdraw it,
    // which queuedCount 0 confirms.
    first->freeWith(&end, 0)->free_when(&end);
    first->free();
    FHandler* nextOwner = FHandler::create<&Probe::onEvent>(&E, &ev);
    end.raise();
    EXPECT_TRUE(nextOwner->inUse());
    EXPECT_EQ(end.queuedCount(), 0);
    nextOwner->free();
    // TearDown frees hD, so it must point at a live handler again.
    hD = FHandler::create<&Probe::onEvent>(&D, &ev);
}

TEST_F(HandlerTest, AutoCopyRunsOnTheTargetUntilTheEndEvent) {
    FEvent target{"target"}, end{"end"};
    // A copy of hA runs on every raise of target until `end` raises, then it is freed and leaves
    // target.
    FHandler* copy = hA->attachAutoCopy(&target, &end, 0, 0);
    log.clear();
    target.raise();
    target.raise();
    EXPECT_EQ(log, "AA");
    end.raise();
    EXPECT_FALSE(copy->inUse());
    EXPECT_EQ(target.count(), 0);

    // With these arguments the copy runs on one raise only and is handed hA as its data, as the
    // single "A" and lastData show.
    FHandler* queued = hA->attachAutoCopy(&target, &end, 1, 1, hA);
    log.clear();
    target.raise();
    target.raise();
    EXPECT_EQ(log, "A");
    EXPECT_EQ(A.lastData, hA);
    end.raise();
    EXPECT_FALSE(queued->inUse());
    EXPECT_EQ(raiseLog(), "ABC"); // the original is untouched
}

TEST_F(HandlerTest, AuxiliaryHandlersActOnTheirOwner) {
    FEvent trigger{"trigger"};
    // When run, the remover detaches hA, so the next raise of ev skips A.
    FHandler* remover = hA->remove_handler(0);
    trigger.add(remover);
    trigger.raise();
    EXPECT_EQ(raiseLog(), "BC");
    FHandler* freer = hC->free_handler(1);
    // Pushed onto trigger, the freer frees hC when it runs and is itself out of use afterwards.
    trigger.push(freer);
    trigger.raise();
    EXPECT_FALSE(hC->inUse());
    EXPECT_FALSE(freer->inUse());
    // Freeing hA also frees the remover still bound to trigger, which leaves trigger empty.
    hA->free();
    EXPECT_FALSE(remover->inUse()); // tied to its owner
    EXPECT_EQ(trigger.count(), 0);
}
