/*
 * Checks TweenMaker, a builder that collects tweens for one target into nested sequence and pack
 * groups. It hands out the outermost finished tween with out() or run(). Each x() closes the
 * innermost open group. The fixture makes one maker on the fixture's update event and frees it in
 * TearDown, so a test that frees it itself must store a new one in maker. Tests cover nesting,
 * auto-freeing, remembered stop and free events, radial moves, tween and target links, calls made
 * with nothing built, the reset on free, and settings taken from a TweenHelper.
 */
#include "framework/tweens/TweenMaker.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/TweenHelper.h"
#include "framework/tweens/TweenPack.h"
#include "framework/tweens/TweenSequence.h"
#include "tests/tweens/TweenFixture.h"

#include <gtest/gtest.h>

namespace {

class TweenMakerTest : public TweenFixture {
protected:
    void TearDown() override {
        // The maker is freed before the base teardown, while the update event it uses still
        // exists.
        maker->free();
        TweenFixture::TearDown();
    }
    // Base-class members are built before this initializer runs, so &update already points at a
    // live event.
    TweenMaker* maker = TweenMaker::create(&update);
};

TEST_F(TweenMakerTest, BuildsNestedGroupsAndHandsOutTheOutermost) {
    BTween* built = maker->target(target)
                        ->seq()
                        ->pack()
                        ->MoveTo(100, 0, 0.1f)
                        ->AlphaTo(0, 0.2f)
                        ->x()
                        ->MoveBy(0, 50, 0.1f)
                        ->x()
                        ->out();
    auto* sequence = dynamic_cast<TweenSequence*>(built);
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->count(), 2);
    auto* pack = dynamic_cast<TweenPack*>(sequence->child(0));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->count(), 2);
    EXPECT_EQ(maker->out(), nullptr) << "the maker forgets what it handed out";

    sequence->whenEnd(logger("end"));
    sequence->run();
    // Two 100 ms frames finish the pack: the 0.1 s move and the 0.2 s fade. The sequence's second
    // step has not yet moved y.
    advanceFrames(2, 100);
    EXPECT_FLOAT_EQ(target->_x, 100);
    EXPECT_FLOAT_EQ(target->_alpha, 0);
    EXPECT_FLOAT_EQ(target->_y, 0);
    // The last 100 ms runs the 0.1 s MoveBy, taking y from 0 to 50 and ending the sequence.
    advance(100);
    EXPECT_FLOAT_EQ(target->_y, 50);
    EXPECT_EQ(log, "end");
    EXPECT_FALSE(sequence->inUse()) << "built tweens return to their pools after the end";
    EXPECT_FALSE(pack->inUse());
}

TEST_F(TweenMakerTest, AutoFreeOffKeepsTheTween) {
    // autoFree(0) keeps the tween out of its pool after its end, so the test frees it by hand.
    BTween* kept = maker->target(target)->AlphaTo(0.5f, 0.1f)->autoFree(0)->run();
    advance(100);
    EXPECT_TRUE(kept->inUse());
    EXPECT_TRUE(kept->isNotRunning());
    kept->poolFree();
}

TEST_F(TweenMakerTest, RememberedEventsStopAndFreeEveryTweenHandedOut) {
    FEvent halt{"halt"}, closing{"closing"};
    // The remembered stop and free events apply to every tween the maker hands out afterwards. The
    // null AddStop leaves both events in place.
    maker->target(target)->AddStop(&halt)->AddFree(&closing)->AddStop(nullptr);
    BTween* first = maker->MoveBy(10, 0, 1)->autoFree(0)->run();
    BTween* second = maker->AlphaTo(0, 1)->autoFree(0)->run();
    advance(100);
    halt.raise();
    EXPECT_TRUE(first->isNotRunning());
    EXPECT_TRUE(second->isNotRunning());
    closing.raise();
    EXPECT_FALSE(first->inUse());
    EXPECT_FALSE(second->inUse());
}

TEST_F(TweenMakerTest, MoveRadialZeroPointsRightAndNinetyUp) {
    struct Case {
        float angle, dx, dy;
    };
    // Angles are in degrees with 0 pointing along +x and 90 pointing to negative y.
    for (Case c : {Case{0, 10, 0}, Case{90, 0, -10}, Case{180, -10, 0}, Case{270, 0, 10}}) {
        target->pos(0, 0);
        // A duration of 0 makes run reach the end position at once, so no advance is needed.
        maker->target(target)->MoveRadial(c.angle, 10, 0)->run();
        EXPECT_NEAR(target->_x, c.dx, 1e-4f) << c.angle;
        EXPECT_NEAR(target->_y, c.dy, 1e-4f) << c.angle;
    }
}

TEST_F(TweenMakerTest, TweenAndTargetCanFreeEachOther) {
    TSprite* doomed = TSprite::create();
    // freeWithTarget frees the tween, and takes it off the update event, when its target is freed.
    BTween* tween = maker->target(doomed)->MoveBy(5, 0, 1)->freeWithTarget()->run();
    doomed->free();
    EXPECT_FALSE(tween->inUse());
    EXPECT_EQ(update.count(), 0);

    TSprite* carried = TSprite::create();
    // freeTargetWhenFree frees the sprite along with the tween once the tween ends and is
    // auto-freed.
    maker->target(carried)->AlphaTo(0, 0.1f)->freeTargetWhenFree()->run();
    advance(100);
    EXPECT_FALSE(carried->inUse()) << "freed with the tween after its end";

    TSprite* stopped = TSprite::create();
    BTween* stopper =
        maker->target(stopped)->AlphaTo(0, 1)->autoFree(0)->freeTargetWhenStop()->run();
    stopper->stop.raise();
    EXPECT_FALSE(stopped->inUse());
    stopper->poolFree();
}

TEST_F(TweenMakerTest, NothingBuiltMakesModifiersAndCloseHarmless) {
    EXPECT_EQ(maker->BlinkOff(), nullptr);
    // Every modifier returns the maker even when no tween is open, so the chain runs without
    // building anything.
    maker->x()->Loop()->autoFree(0)->whenEnd(nullptr)->setName("none");
    EXPECT_EQ(maker->out(), nullptr);
}

// A maker freed in the middle of its work comes back from the pool with none
// of it: no target, no open group, no stop events, auto-freed tweens.
TEST_F(TweenMakerTest, FreeForgetsEverythingOfTheLastUse) {
    FEvent halt{"halt"}, done{"done"};
    maker->target(target)->AddStop(&halt)->seq()->freeWith(&done)->MoveTo(10, 0, 0.1f);
    TweenMaker* const used = maker;
    // The maker is freed with its sequence still open, and that sequence is tied to done.
    maker->free(); // the group is still open
    done.raise();  // and goes with this
    maker = TweenMaker::create(&update);
    ASSERT_EQ(maker, used) << "the pool hands the same maker back";

    // Wait(1) is built with no target, and freeWithTarget finds none left over from the last use.
    BTween* tied = maker->Wait(1)->freeWithTarget()->out();
    target->free();
    EXPECT_TRUE(tied->inUse()) << "not tied to the last use's target";
    tied->poolFree();

    // sprite() supplies a fresh target because the fixture's target was freed above.
    BTween* fade = maker->target(sprite())->AlphaTo(0, 0.1f)->run();
    EXPECT_NE(dynamic_cast<Alpha*>(fade), nullptr) << "no group left open";
    halt.raise();
    EXPECT_TRUE(fade->isRunning()) << "no stop event left";
    advanceFrames(2, 100);
    EXPECT_FALSE(fade->inUse()) << "back in its pool once ended";
}

TEST_F(TweenMakerTest, TakesTargetUpdateAndBreakFromAHelper) {
    FEvent cancel{"cancel"};
    TweenHelper* helper = TweenHelper::create(target, &update)->break_(&cancel);
    // TweenMaker::create() without an event takes the target, update event and break event from
    // the helper.
    TweenMaker* other = TweenMaker::create()->byHelper(helper);
    BTween* tween = other->MoveBy(10, 0, 1)->autoFree(0)->run();
    advance(500);
    // 500 ms of a 1 s move by 10 gives x = 5.
    EXPECT_FLOAT_EQ(target->_x, 5);
    cancel.raise();
    EXPECT_TRUE(tween->isNotRunning());
    tween->poolFree();
    other->free();
    helper->free();
}

} // namespace
