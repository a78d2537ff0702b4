/*
 * Tests the two tween groups: a TweenSequence runs its children one after another, and a TweenPack
 * runs them all at once. TweenFixture provides the update event, sprites, a log string and helpers
 * that advance time in frames; most children here are Waits that append a name to the log when
 * they end, so the log shows the order. The cases cover ending, skipping, stopping with hide
 * flags, removing children, pooling, looping, nesting and the refusal to hide. poolFree on a group
 * frees its children as well.
 */
#include "framework/tweens/Alpha.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/TweenPack.h"
#include "framework/tweens/TweenSequence.h"
#include "framework/tweens/Wait.h"
#include "tests/tweens/TweenFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

class ContainerTest : public TweenFixture {
protected:
    // A wait of `ms` that logs `name` when it ends.
    Wait* waitLogging(std::int32_t ms, const char* name) {
        // Wait::sec takes seconds; dividing by 1000.0f keeps 50 ms from becoming 0.
        Wait* wait = Wait::sec(ms / 1000.0f, &update);
        wait->whenEnd(logger(name));
        return wait;
    }
};

// run starts only the first child. After 101 ms a ends, nxt logs "+" and b starts; the zero-length
// c ends in the same 51 ms frame as b. "seq" comes after the last "+", so the sequence's own end
// handlers run after the last child's.
TEST_F(ContainerTest, SequenceRunsChildrenInOrderAndEndsAfterTheLastChildsHandlers) {
    BTween* children[] = {waitLogging(100, "a,"), waitLogging(50, "b,"), waitLogging(0, "c,")};
    TweenSequence* sequence = TweenSequence::Create(children);
    sequence->whenEnd(logger("seq"));
    sequence->nxt.bind<&Logger::onCall>(note("+"))->auto_();
    EXPECT_EQ(sequence->count(), 3);
    sequence->run();
    EXPECT_TRUE(children[0]->isRunning());
    EXPECT_TRUE(children[1]->isNotRunning());
    advance(101);
    EXPECT_EQ(log, "a,+");
    EXPECT_TRUE(children[1]->isRunning());
    advance(51); // b ends, c takes no time
    EXPECT_EQ(log, "a,+b,+c,+seq");
    EXPECT_TRUE(sequence->isNotRunning());
    sequence->poolFree();
    for (BTween* child : children)
        EXPECT_FALSE(child->inUse()) << "freed with their sequence";
}

// Three 32 ms frames make 96 ms, past 30 and 60 ms but short of 100, so b and c have ended; one
// more frame ends a and then the pack.
TEST_F(ContainerTest, PackRunsChildrenTogetherAndEndsWhenAllHave) {
    BTween* children[] = {waitLogging(100, "a,"), waitLogging(30, "b,"), waitLogging(60, "c,")};
    TweenPack* pack = TweenPack::create(children);
    pack->whenEnd(logger("pack"));
    pack->run();
    for (BTween* child : children)
        EXPECT_TRUE(child->isRunning());
    advanceFrames(3, 32);
    EXPECT_EQ(log, "b,c,");
    EXPECT_TRUE(pack->isRunning()) << "a still runs";
    advance(32);
    EXPECT_EQ(log, "b,c,a,pack");
    pack->poolFree();
}

// A group with no children ends inside run() itself.
TEST_F(ContainerTest, EmptyGroupsEndAsSoonAsTheyStart) {
    TweenSequence* sequence = TweenSequence::Create();
    TweenPack* pack = TweenPack::create();
    sequence->whenEnd(logger("seq,"));
    pack->whenEnd(logger("pack"));
    sequence->run();
    pack->run();
    EXPECT_EQ(log, "seq,pack");
    sequence->poolFree();
    pack->poolFree();
}

// Three one-second tweens; after 500 ms, skip ends each remaining child in order at its final
// value, then the sequence, and none is left on the update event.
TEST_F(ContainerTest, SkippingASequenceEndsEveryRemainingChildInOrder) {
    TSprite* a = sprite();
    TSprite* b = sprite();
    BTween* children[] = {Move::Too(a, 10, 10, 1, nullptr, &update),
                          Move::Too(b, 20, 20, 1, nullptr, &update),
                          Alpha::Too(a, 0.5f, 1, nullptr, &update)};
    children[0]->whenEnd(logger("1"));
    children[1]->whenEnd(logger("2"));
    children[2]->whenEnd(logger("3"));
    TweenSequence* sequence = TweenSequence::Create(children);
    sequence->whenEnd(logger("S"));
    sequence->run();
    advance(500);
    sequence->skip();
    EXPECT_EQ(log, "123S");
    EXPECT_FLOAT_EQ(a->_x, 10);
    EXPECT_FLOAT_EQ(b->_y, 20);
    EXPECT_FLOAT_EQ(a->_alpha, 0.5f);
    EXPECT_EQ(update.count(), 0);
    sequence->poolFree();
}

// Stopping during the second child stops only that child, yet every child from there on flagged
// hide(1) loses its target from its parent, whether it had started or not; targets of children
// flagged 0 stay.
TEST_F(ContainerTest, StoppingASequenceHidesTheTargetsOfAllRemainingHideTweens) {
    TSprite* layer = sprite();
    TSprite* done = sprite();
    TSprite* current = sprite();
    TSprite* later = sprite();
    TSprite* kept = sprite();
    for (TSprite* t : {done, current, later, kept})
        layer->addChild(t);
    BTween* children[] = {Alpha::Too(done, 0, 0.1f, nullptr, &update)->hide(0),
                          Alpha::Too(current, 0, 0.1f, nullptr, &update)->hide(1),
                          Alpha::Too(later, 0, 0.1f, nullptr, &update)->hide(1),
                          Alpha::Too(kept, 0, 0.1f, nullptr, &update)->hide(0)};
    children[1]->whenStop(logger("stop1,"));
    children[2]->whenStop(logger("stop2,"));
    TweenSequence* sequence = TweenSequence::Create(children);
    sequence->run();
    // 101 ms finishes the first 100 ms fade, so the second one runs.
    advance(101);
    EXPECT_TRUE(children[1]->isRunning());
    sequence->stop.raise();
    EXPECT_EQ(log, "stop1,") << "only the running child is stopped";
    EXPECT_EQ(done->parent, layer);
    EXPECT_EQ(current->parent, nullptr);
    EXPECT_EQ(later->parent, nullptr);
    EXPECT_EQ(kept->parent, layer);
    EXPECT_EQ(update.count(), 0);
    sequence->poolFree();
}

// Stopping a pack stops each running child, in child order.
TEST_F(ContainerTest, StoppingAPackStopsEveryChild) {
    BTween* children[] = {waitLogging(100, "a"), waitLogging(200, "b")};
    children[0]->whenStop(logger("s0,"));
    children[1]->whenStop(logger("s1,"));
    TweenPack* pack = TweenPack::create(children);
    pack->run();
    advance(50);
    pack->stop.raise();
    EXPECT_EQ(log, "s0,s1,");
    EXPECT_EQ(update.count(), 0);
    pack->poolFree();
}

// After 100 ms the fade has reached 1 - 0.25 = 0.75; skip must end only the wait, since running
// the relative fade again would give 0.5.
TEST_F(ContainerTest, SkippingAPackEndsOnlyTheChildrenStillRunning) {
    TSprite* faded = sprite();
    Alpha* fade = Alpha::By(faded, -0.25f, 0.1f, nullptr, &update);
    Wait* slow = Wait::sec(1, &update);
    BTween* children[] = {fade, slow};
    TweenPack* pack = TweenPack::create(children);
    pack->whenEnd(logger("pack"));
    pack->run();
    advance(100);
    EXPECT_FLOAT_EQ(faded->_alpha, 0.75f);
    pack->skip();
    EXPECT_EQ(log, "pack");
    EXPECT_FLOAT_EQ(faded->_alpha, 0.75f) << "the finished fade must not run again";
    pack->poolFree();
}

// Remove returns 1 for a child it holds and 0 otherwise. The sequence closes the gap in order; the
// pack moves its last child into the gap, giving 0, 3, 2. The removed child keeps only its own end
// handler, not the group's.
TEST_F(ContainerTest, RemoveKeepsOrderInASequenceButNotInAPack) {
    std::vector<BTween*> made;
    for (int i = 0; i < 4; ++i)
        made.push_back(Wait::sec(0.1f, &update));
    TweenSequence* sequence = TweenSequence::Create(made);
    EXPECT_EQ(sequence->Remove(made[1]), 1);
    EXPECT_EQ(sequence->Remove(made[1]), 0);
    ASSERT_EQ(sequence->count(), 3);
    EXPECT_EQ(sequence->child(0), made[0]);
    EXPECT_EQ(sequence->child(1), made[2]);
    EXPECT_EQ(sequence->child(2), made[3]);
    EXPECT_EQ(made[1]->ends.count(), 1) << "only the wait's own end handler is left";

    std::vector<BTween*> more;
    for (int i = 0; i < 4; ++i)
        more.push_back(Wait::sec(0.1f, &update));
    TweenPack* pack = TweenPack::create(more);
    EXPECT_EQ(pack->remove(more[1]), 1);
    ASSERT_EQ(pack->count(), 3);
    EXPECT_EQ(pack->child(0), more[0]);
    EXPECT_EQ(pack->child(1), more[3]);
    EXPECT_EQ(pack->child(2), more[2]);

    // A removed child no longer moves its group on: it ends while the
    // sequence's first child still runs, and the second does not start.
    made[1]->run();
    // The removed wait is 50 ms in when the sequence starts; 51 ms later it has ended at 101 ms
    // while made[0] is only 51 ms in.
    advance(50);
    sequence->run();
    advance(51);
    EXPECT_TRUE(made[1]->isNotRunning());
    EXPECT_TRUE(made[0]->isRunning());
    EXPECT_TRUE(made[2]->isNotRunning());
    sequence->poolFree();
    pack->poolFree();
    // Removed children belong to no group any more, so each is freed on its own.
    made[1]->poolFree();
    more[1]->poolFree();
}

// With pooling on, a new tween is marked as pooled; a group clears the mark so that it alone
// recycles the child. Two 51 ms frames end both 50 ms waits, and the sequence and its children go
// back to the pool with no poolFree call.
TEST_F(ContainerTest, PooledGroupsRecycleThemselvesAndTheirChildren) {
    BTween::pool_ON();
    BTween* children[] = {Wait::sec(0.05f, &update), Wait::sec(0.05f, &update)};
    EXPECT_EQ(children[0]->isPooled, 1);
    TweenSequence* sequence = TweenSequence::Create(children);
    EXPECT_EQ(children[0]->isPooled, 0) << "children are recycled by their group";
    sequence->run();
    advanceFrames(2, 51);
    EXPECT_FALSE(sequence->inUse());
    EXPECT_FALSE(children[0]->inUse());
    EXPECT_FALSE(children[1]->inUse());
}

// The second argument 1 makes the sequence loop: six 51 ms frames end one 50 ms child each, a and
// b in turn, and it still runs until stopped; stopping leaves the update event empty.
TEST_F(ContainerTest, LoopingSequenceStartsOverAfterTheLastChild) {
    BTween* children[] = {waitLogging(50, "a"), waitLogging(50, "b")};
    TweenSequence* sequence = TweenSequence::Create(children, 1);
    sequence->run();
    advanceFrames(6, 51);
    EXPECT_EQ(log, "ababab");
    EXPECT_TRUE(sequence->isRunning());
    sequence->stop.raise();
    EXPECT_EQ(update.count(), 0);
    sequence->poolFree();
}

// Two 100 ms frames end both moves and the pack, and only then does the fade start, so alpha is
// still 1; one more frame ends the fade and the sequence.
TEST_F(ContainerTest, NestedGroups) {
    TSprite* a = sprite();
    TSprite* b = sprite();
    BTween* inner[] = {Move::ToX(a, 10, 0.1f, nullptr, &update),
                       Move::ToX(b, 20, 0.2f, nullptr, &update)};
    BTween* outer[] = {TweenPack::create(inner), Alpha::Too(a, 0, 0.1f, nullptr, &update)};
    TweenSequence* sequence = TweenSequence::Create(outer);
    sequence->whenEnd(logger("done"));
    sequence->run();
    advanceFrames(2, 100);
    EXPECT_FLOAT_EQ(a->_x, 10);
    EXPECT_FLOAT_EQ(b->_x, 20);
    EXPECT_FLOAT_EQ(a->_alpha, 1);
    advance(100);
    EXPECT_FLOAT_EQ(a->_alpha, 0);
    EXPECT_EQ(log, "done");
    sequence->poolFree();
    EXPECT_FALSE(inner[0]->inUse()) << "grandchildren are freed too";
}

// Either flag value throws, with a message naming the group type.
TEST_F(ContainerTest, GroupsCannotHideATarget) {
    TweenSequence* sequence = TweenSequence::Create();
    TweenPack* pack = TweenPack::create();
    try {
        sequence->hide(1);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "ERROR: TweenSequence can't hide target");
    }
    try {
        pack->hide(0);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "ERROR: TweenPack can't hide target");
    }
    sequence->poolFree();
    pack->poolFree();
}

} // namespace
