/*
 * Tests TweenHelper, which builds tweens from defaults set by chained calls: target, ease, break
 * event, start at once, pooled and hide. Arguments passed to a builder override these defaults.
 * The fixture makes one helper on its update event with no target, and frees it before the base
 * TearDown checks that the event is empty. Duplicate makes a second helper carrying the same
 * settings, which the test that makes it frees itself.
 */
#include "framework/tweens/TweenHelper.h"
#include "framework/display/Atom.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/TweenSequence.h"
#include "framework/tweens/Wait.h"
#include "tests/tweens/TweenFixture.h"

#include <gtest/gtest.h>

namespace {

class TweenHelperTest : public TweenFixture {
protected:
    void TearDown() override {
        helper->free();
        TweenFixture::TearDown();
    }
    // The base class's update is already built when this initializer runs, so its address is
    // valid.
    TweenHelper* helper = TweenHelper::create(nullptr, &update);
};

TEST_F(TweenHelperTest, DefaultsApplyToEveryTweenAndArgumentsOverrideThem) {
    FEvent cancel{"cancel"};
    TSprite* other = sprite();
    helper->target(target)->ease(QuadIn::instance())->break_(&cancel)->startAtOnce(1);
    Move* eased = helper->MoveBy(100, 0, 1);
    // An explicit ease and target override the defaults. At 500 ms the QuadIn default puts target
    // at 100 × 0.25 = 25, while the Linear other is at 50.
    Move* elsewhere = helper->MoveBy(100, 0, 1, Linear::instance(), other);
    EXPECT_TRUE(eased->isRunning()) << "started at once";
    advance(500);
    EXPECT_FLOAT_EQ(target->_x, 25) << "eased in";
    EXPECT_FLOAT_EQ(other->_x, 50);
    // The break default still applies to the tween whose ease and target were overridden, so one
    // raise stops both.
    cancel.raise();
    EXPECT_TRUE(eased->isNotRunning());
    EXPECT_TRUE(elsewhere->isNotRunning());
    eased->poolFree();
    elsewhere->poolFree();
}

TEST_F(TweenHelperTest, PooledAndHideDefaults) {
    TSprite* layer = sprite();
    layer->addChild(target);
    helper->target(target)->pooled(1)->hide(1)->startAtOnce(1);
    Alpha* fade = helper->AlphaTo(0, 0.1f);
    // Groups refuse hide() but take the default.
    BTween* inner[] = {Wait::sec(0.1f, &update)};
    // The sequence takes its _isHide from the helper's default, even though groups refuse hide().
    TweenSequence* group = helper->seq(inner);
    EXPECT_EQ(group->_isHide, 1);
    // 200 ms outlasts both 0.1 s tweens. Being pooled, both go back to their pool, and the hide
    // flag removes target from layer.
    advanceFrames(2, 100);
    EXPECT_FALSE(fade->inUse());
    EXPECT_FALSE(group->inUse());
    EXPECT_EQ(target->parent, nullptr);
}

TEST_F(TweenHelperTest, BlinkOffLoopsBetweenZeroAndTheAlpha) {
    TweenSequence* blink =
        helper->target(target)->BlinkOff(0.8f, 0.1f, 0.2f, nullptr, nullptr, nullptr, nullptr);
    blink->run();
    // Samples every 100 ms read 0, 0.4, 0.8 and 0: a rise from 0 to 0.8 over 0.2 s, then a return
    // to 0, on a 300 ms cycle.
    advance(100);
    EXPECT_FLOAT_EQ(target->_alpha, 0);
    advance(100);
    EXPECT_FLOAT_EQ(target->_alpha, 0.4f);
    advance(100);
    EXPECT_FLOAT_EQ(target->_alpha, 0.8f);
    advance(100);
    EXPECT_FLOAT_EQ(target->_alpha, 0) << "and round again";
    blink->poolFree();
}

TEST_F(TweenHelperTest, TickerCallsItsHandlerEveryPeriod) {
    helper->startAtOnce(1)->pooled(1);
    Logger* tick = note("t");
    Wait* ticker = helper->ticker<&Logger::onCall>(tick, 0.1f);
    // A ticker stays unpooled whatever the helper's pooled default.
    EXPECT_EQ(ticker->isPooled, 0);
    // Seven 60 ms frames, 420 ms in all, must give three calls, not four.
    advanceFrames(7, 60);
    EXPECT_EQ(log, "ttt");
    ticker->poolFree();
    // After poolFree the ticker calls nothing more.
    advanceFrames(3, 60);
    EXPECT_EQ(log, "ttt");
}

TEST_F(TweenHelperTest, DuplicateCopiesAndFreeResets) {
    FEvent cancel{"cancel"};
    helper->target(target)->ease(BounceOut::instance())->break_(&cancel)->pooled(1);
    TweenHelper* copy = helper->Duplicate();
    EXPECT_NE(copy, helper);
    // The copy's tweens move the same target on the same update with the
    // same ease, stop on the same event and are pooled.
    Move* moved = copy->startAtOnce(1)->MoveBy(100, 0, 1);
    // The pooled setting comes from the copied defaults.
    EXPECT_EQ(moved->isPooled, 1);
    advance(500);
    // At half the run, BounceOut at 0.5 gives 76.5625 of 100, matching the table's 0.765625.
    EXPECT_FLOAT_EQ(target->_x, BounceOut::instance()->calc(0.5f, 0, 100));
    cancel.raise();
    const float stopped_at = target->_x;
    advance(500);
    EXPECT_FLOAT_EQ(target->_x, stopped_at) << "stopped by the break event";
    // Stopped by the break event, the pooled tween is back in its pool.
    EXPECT_FALSE(moved->inUse()) << "pooled: back in its pool";
    copy->free();
}

TEST_F(TweenHelperTest, AtomShowsWithOneTweenAndHidesWhenTheOtherEnds) {
    TSprite* layer = sprite();
    Atom* shown = atom(layer);
    helper->target(shown);
    Alpha* fadeIn = helper->AlphaFromTo(0, 1, 0.2f);
    Alpha* fadeOut = helper->AlphaTo(0, 0.1f);
    // Hands fadeIn and fadeOut to the atom as its show and hide tweens.
    TweenHelper::SetShowAndHideTwensForAtom(fadeIn, fadeOut, shown);

    shown->show.raise();
    EXPECT_EQ(shown->parent, layer);
    EXPECT_TRUE(fadeIn->isRunning());
    advance(100);
    // Half of the 0.2 s fade from 0 to 1 has passed.
    EXPECT_FLOAT_EQ(shown->_alpha, 0.5f);

    shown->hide.raise();
    EXPECT_TRUE(fadeIn->isNotRunning()) << "hiding interrupts the show tween";
    EXPECT_TRUE(fadeOut->isRunning());
    EXPECT_EQ(shown->parent, layer) << "still there while it fades out";
    // fadeOut's 0.1 s ends here, leaving alpha at 0, and the atom leaves layer.
    advance(100);
    EXPECT_FLOAT_EQ(shown->_alpha, 0);
    EXPECT_EQ(shown->parent, nullptr);

    // Shown again: the same tweens play again.
    shown->show.raise();
    EXPECT_TRUE(fadeIn->isRunning());
    // The replay runs its whole 0.2 s up to alpha 1.
    advance(200);
    EXPECT_FLOAT_EQ(shown->_alpha, 1);
    fadeIn->poolFree();
    fadeOut->poolFree();
}

} // namespace
