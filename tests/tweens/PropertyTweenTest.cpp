/*
 * Tests the property tweens Move, Scale, Alpha and Rotate, and the FrameTween. It checks that
 * start values are read when a tween runs, not when it is made, and that the last frame snaps to
 * the final value. It also checks that an axis with no change is never written. Further tests
 * cover what a hide flag does when a tween stops, both on a plain sprite and on an Atom, and how
 * an Atom plays its own show and hide tweens. Every test gives its tweens back so the fixture's
 * TearDown finds the update event empty.
 */
#include "framework/tweens/Alpha.h"
#include "framework/tweens/FrameTween.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/Rotate.h"
#include "framework/tweens/Scale.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "tests/tweens/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using PropertyTweenTest = TweenFixture;

// One start variant. make builds the tween on a target and update event, and the mid and end
// values are the expected pair after 500 and 1000 ms of the one-second linear run.
struct PairCase {
    std::string name;
    std::function<BTween*(DisplayObject*, UpdateEvent*)> make;
    bool scale; // drives the scale pair, else the position
    float midX, midY, endX, endY;
};

// Every start variant of Move and Scale on a target that sits at (10, 20)
// when the tween starts (it was elsewhere when the tween was made), one
// second, linear.
const PairCase PAIR_CASES[] = {
    {"MoveBy", [](auto t, auto u) { return Move::by(t, 4, -8, 1, nullptr, u); }, false, 12, 16, 14,
     12},
    {"MoveFromTo", [](auto t, auto u) { return Move::FromTo(t, 0, 0, 100, 50, 1, nullptr, u); },
     false, 50, 25, 100, 50},
    {"MoveFromToX", [](auto t, auto u) { return Move::FromToX(t, 0, 100, 1, nullptr, u); }, false,
     50, 20, 100, 20},
    {"MoveFromToY", [](auto t, auto u) { return Move::FromToY(t, 0, 100, 1, nullptr, u); }, false,
     10, 50, 10, 100},
    {"MoveToo", [](auto t, auto u) { return Move::Too(t, 30, 40, 1, nullptr, u); }, false, 20, 30,
     30, 40},
    {"MoveToX", [](auto t, auto u) { return Move::ToX(t, 30, 1, nullptr, u); }, false, 20, 20, 30,
     20},
    {"MoveToY", [](auto t, auto u) { return Move::ToY(t, 40, 1, nullptr, u); }, false, 10, 30, 10,
     40},
    {"ScaleBy", [](auto t, auto u) { return Scale::by(t, 4, -8, 1, nullptr, u); }, true, 12, 16, 14,
     12},
    {"ScaleFromTo", [](auto t, auto u) { return Scale::fromTo(t, 0, 0, 100, 50, 1, nullptr, u); },
     true, 50, 25, 100, 50},
    {"ScaleFromToX", [](auto t, auto u) { return Scale::fromToX(t, 0, 100, 1, nullptr, u); }, true,
     50, 20, 100, 20},
    {"ScaleFromToY", [](auto t, auto u) { return Scale::fromToY(t, 0, 100, 1, nullptr, u); }, true,
     10, 50, 10, 100},
    {"ScaleToo", [](auto t, auto u) { return Scale::too(t, 30, 40, 1, nullptr, u); }, true, 20, 30,
     30, 40},
    {"ScaleToX", [](auto t, auto u) { return Scale::toX(t, 30, 1, nullptr, u); }, true, 20, 20, 30,
     20},
    {"ScaleToY", [](auto t, auto u) { return Scale::toY(t, 40, 1, nullptr, u); }, true, 10, 30, 10,
     40},
};

// place, x and y read and write either the scale pair or the position pair, depending on the case,
// so one test body covers both Move and Scale.
class PairTweenTest : public TweenFixture, public ::testing::WithParamInterface<PairCase> {
protected:
    void place(float x, float y) {
        // The references let the single assignment below write whichever pair the case picks.
        float& px = GetParam().scale ? target->_scale_x : target->_x;
        float& py = GetParam().scale ? target->_scale_y : target->_y;
        px = x, py = y;
    }
    float x() const { return GetParam().scale ? target->_scale_x : target->_x; }
    float y() const { return GetParam().scale ? target->_scale_y : target->_y; }
};

TEST_P(PairTweenTest, StartsFromTheValuesAtStartAndEndsOnTheFinalOnes) {
    const PairCase& c = GetParam();
    // The target sits far off when the tween is made and at (10, 20) when it runs, which shows the
    // start is read at run(). For example, MoveBy (4, -8) gives (12, 16) halfway and (14, 12) at
    // the end.
    place(-500, -500);
    BTween* tween = c.make(target, &update);
    place(10, 20);
    tween->run();
    advance(500);
    EXPECT_FLOAT_EQ(x(), c.midX);
    EXPECT_FLOAT_EQ(y(), c.midY);
    advance(500);
    EXPECT_FLOAT_EQ(x(), c.endX);
    EXPECT_FLOAT_EQ(y(), c.endY);
    // Exactly one duration has passed, which is enough to end the run.
    EXPECT_TRUE(tween->isNotRunning());
    tween->poolFree();
}

INSTANTIATE_TEST_SUITE_P(StartVariants, PairTweenTest, ::testing::ValuesIn(PAIR_CASES),
                         [](const auto& info) { return info.param.name; });

// Two moves on the same target run together, one along each axis. If either one wrote its
// unchanged axis, it would overwrite the other's progress. Four 25 ms frames end both 0.1 s runs.
TEST_F(PropertyTweenTest, AnAxisWithoutChangeIsNeverWritten) {
    Move* horizontal = Move::by(target, 10, 0, 0.1f, nullptr, &update);
    Move* vertical = Move::by(target, 0, 30, 0.1f, nullptr, &update);
    horizontal->run();
    vertical->run();
    advanceFrames(4, 25);
    EXPECT_FLOAT_EQ(target->_x, 10);
    EXPECT_FLOAT_EQ(target->_y, 30);

    // Nothing writes y, not even at the end.
    Move* toX = Move::ToX(target, 0, 0.1f, nullptr, &update);
    toX->run();
    advance(50);
    // y is changed between frames, and the ToX tween must leave it as set.
    target->_y = -7;
    advance(50);
    EXPECT_FLOAT_EQ(target->_x, 0);
    EXPECT_FLOAT_EQ(target->_y, -7);
    for (BTween* tween : {static_cast<BTween*>(horizontal), static_cast<BTween*>(vertical),
                          static_cast<BTween*>(toX)})
        tween->poolFree();
}

// The curves include ElasticOut, whose value at 1 is 1.000488 in the table. After 280 of 300 ms, x
// is not yet 100. A frame past the end must set exactly 100, which is why this uses EXPECT_EQ
// rather than a tolerance.
TEST_F(PropertyTweenTest, LastFrameSnapsToTheFinalValueWhateverTheCurve) {
    for (BEase* ease :
         {static_cast<BEase*>(ElasticOut::instance()), static_cast<BEase*>(BackOut::instance()),
          static_cast<BEase*>(SpringIn::instance())}) {
        target->_x = 0;
        Move* move = Move::FromToX(target, 0, 100, 0.3f, ease, &update);
        move->run();
        advanceFrames(2, 140);
        EXPECT_NE(target->_x, 100);
        advance(140); // past the end
        EXPECT_EQ(target->_x, 100);
        move->poolFree();
    }
}

TEST_F(PropertyTweenTest, EasedValuesInBetween) {
    Move* move = Move::FromToX(target, 0, 100, 1, QuadIn::instance(), &update);
    move->run();
    advance(500);
    // With QuadIn, 100 × 0.5² = 25 at 500 ms, then 100 × 0.75² = 56.25 at 750 ms.
    EXPECT_FLOAT_EQ(target->_x, 25);
    advance(250);
    EXPECT_FLOAT_EQ(target->_x, 56.25f);
    move->poolFree();
}

TEST_F(PropertyTweenTest, AlphaAndRotateVariants) {
    struct Case {
        std::string name;
        std::function<BTween*(DisplayObject*, UpdateEvent*)> make;
        // A pointer to the float member each case checks, so one loop can read either alpha or
        // rotation.
        float DisplayObject::*field;
        float mid, end;
    };
    const Case cases[] = {
        {"Alpha.By", [](auto t, auto u) { return Alpha::By(t, -0.5f, 1, nullptr, u); },
         &DisplayObject::_alpha, 0.75f, 0.5f},
        {"Alpha.Too", [](auto t, auto u) { return Alpha::Too(t, 0, 1, nullptr, u); },
         &DisplayObject::_alpha, 0.5f, 0},
        {"Alpha.FromTo", [](auto t, auto u) { return Alpha::FromTo(t, 0, 0.5f, 1, nullptr, u); },
         &DisplayObject::_alpha, 0.25f, 0.5f},
        {"Rotate.by", [](auto t, auto u) { return Rotate::by(t, 90, 1, nullptr, u); },
         &DisplayObject::_rotation, 45, 90},
        {"Rotate.too", [](auto t, auto u) { return Rotate::too(t, -90, 1, nullptr, u); },
         &DisplayObject::_rotation, -45, -90},
        {"Rotate.fromTo", [](auto t, auto u) { return Rotate::fromTo(t, 180, 360, 1, nullptr, u); },
         &DisplayObject::_rotation, 270, 360},
    };
    // Alpha.By(-0.5) from 1 gives 0.75 halfway and 0.5 at the end, while Rotate.fromTo from 180 to
    // 360 gives 270 halfway.
    for (const Case& c : cases) {
        // All cases share one target, so alpha and rotation are reset before each one.
        target->_alpha = 1, target->_rotation = 0;
        BTween* tween = c.make(target, &update);
        tween->run();
        advance(500);
        EXPECT_FLOAT_EQ(target->*c.field, c.mid) << c.name;
        advance(500);
        EXPECT_FLOAT_EQ(target->*c.field, c.end) << c.name;
        tween->poolFree();
    }
}

TEST_F(PropertyTweenTest, RotationKeepsTheCachedSineAndCosineCurrent) {
    Rotate* rotate = Rotate::by(target, 30, 0.1f, nullptr, &update);
    rotate->run();
    // Half of 0.1 s gives 15 of the 30 degrees. _sin and _cos must follow _rotation on every
    // frame, not only at the end, and the end also sets _image_rotation.
    advance(50);
    EXPECT_FLOAT_EQ(target->_rotation, 15);
    EXPECT_NEAR(target->_sin, std::sin(15 * std::numbers::pi_v<float> / 180), 1e-6f);
    advance(50);
    EXPECT_NEAR(target->_cos, std::cos(30 * std::numbers::pi_v<float> / 180), 1e-6f);
    EXPECT_FLOAT_EQ(target->_image_rotation, 30);
    rotate->poolFree();
}

// An image of six 10 x 10 frames.
class FrameTweenTest : public TweenFixture {
protected:
    // The frames load into a fixture sprite, which TearDown frees.
    void SetUp() override {
        TweenFixture::SetUp();
        framed = sprite()->load(sheet.get());
    }
    // This initializer runs at construction, before SetUp loads the sheet. Cutting 60 × 10 into 10
    // × 10 cells gives the six frames.
    std::unique_ptr<platform::Image> sheet =
        platform::Image::create(platform::Pixmap(60, 10), 10, 10);
    TSprite* framed = nullptr;
};

TEST_F(FrameTweenTest, FrameTweenStepsFramesAndEndsOnTheLast) {
    // Going from 0 to 4 over 500 ms, the frame is the whole part of elapsed × 4 / 500.
    FrameTween* frames = FrameTween::fromTo(framed, 0, 4, 0.5f, &update);
    frames->run();
    advance(240);
    EXPECT_EQ(framed->_img_frame, 1); // 240 * 4/500 = 1.92
    advance(10);
    // 250 × 4 / 500 = 2.
    EXPECT_EQ(framed->_img_frame, 2);
    advance(249);
    // 499 × 4 / 500 = 3.992, so the frame is still 3. One more millisecond reaches the end and
    // frame 4.
    EXPECT_EQ(framed->_img_frame, 3);
    advance(1);
    EXPECT_EQ(framed->_img_frame, 4);
    EXPECT_TRUE(frames->isNotRunning());
    frames->poolFree();
}

TEST_F(FrameTweenTest, FrameTweenNegativeFramesMeanFirstAndLast) {
    // -3 and -1 stand for the first and last frame, here 0 and 5.
    FrameTween* frames = FrameTween::fromTo(framed, -3, -1, 0.6f, &update);
    frames->run();
    advance(1);
    EXPECT_EQ(framed->_img_frame, 0) << "from the first frame";
    advance(300);
    // After 301 ms, 301 × 5 / 600 ≈ 2.5, whose whole part is 2.
    EXPECT_EQ(framed->_img_frame, 2) << "5 frames over 0.6 s";
    advance(300);
    EXPECT_EQ(framed->_img_frame, 5) << "to the last";
    frames->poolFree();
}

TEST_F(FrameTweenTest, FrameTweenDescendingNeverPassesTheLastFrame) {
    // Going down from 5 to 1 over 400 ms, the frame is 5 minus the whole part of elapsed × 4 /
    // 400. So 150 ms gives 5 - 1 = 4, 390 ms gives 5 - 3 = 2, 399 ms still gives 2, and 400 ms
    // reaches 1.
    FrameTween* frames = FrameTween::fromTo(framed, 5, 1, 0.4f, &update);
    frames->run();
    advance(150);
    EXPECT_EQ(framed->_img_frame, 4);
    advance(240);
    EXPECT_EQ(framed->_img_frame, 2);
    advance(9);
    // Just before the end, the frame must not have gone past frame 1.
    EXPECT_GE(framed->_img_frame, 1);
    advance(1);
    EXPECT_EQ(framed->_img_frame, 1);
    frames->poolFree();
}

TEST_F(PropertyTweenTest, TweensWithoutATargetToHideRefuseHiding) {
    FrameTween* frames = FrameTween::fromTo(target, 0, 1, 0.1f, &update);
    // The try block checks the exception's type and message, not only that something was thrown.
    try {
        frames->hide(0);
        FAIL() << "hide must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Hiding is not supported in Frame Tween");
    }
    // The tween is still given back after hide threw.
    frames->poolFree();
}

TEST_F(PropertyTweenTest, HideOnStopRemovesAPlainTargetAndHidesAnAtom) {
    TSprite* layer = sprite();
    // The plain target must leave layer when its hide-flagged fade ends: it is still there at 50
    // ms and gone at 100 ms.
    layer->addChild(target);
    Alpha* fade = Alpha::Too(target, 0, 0.1f, nullptr, &update);
    fade->hide(1);
    fade->run();
    advance(50);
    EXPECT_EQ(target->parent, layer);
    advance(50);
    EXPECT_EQ(target->parent, nullptr);
    fade->poolFree();

    // An atom joins layer when its show event is raised.
    Atom* shown = atom(layer);
    shown->show.raise();
    EXPECT_EQ(shown->parent, layer);
    // The hide event appends "hide," each time it is raised, so the log counts hidings.
    shown->hide.bind<&Logger::onCall>(note("hide,"))->auto_();
    Move* move = Move::by(shown, 10, 0, 0.1f, nullptr, &update);
    move->hide(1);
    move->run();
    // Raising stop from outside hides the atom once. With no hide tween set, it leaves layer at
    // once and its hide event is locked.
    move->stop.raise(); // stopped from outside: hides as well
    EXPECT_EQ(log, "hide,");
    EXPECT_EQ(shown->parent, nullptr) << "without a hide tween the atom leaves at once";
    EXPECT_TRUE(shown->hide.isLocked());
    move->poolFree();
    // Giving back the already stopped tween must log nothing more.
    EXPECT_EQ(log, "hide,") << "an idle tween does not hide again when freed";
}

TEST_F(PropertyTweenTest, AtomsPlayTheirShowAndHideTweens) {
    TSprite* layer = sprite();
    Atom* shown = atom(layer);
    Alpha* fadeIn = Alpha::FromTo(shown, 0, 1, 0.2f, nullptr, &update);
    Alpha* fadeOut = Alpha::Too(shown, 0, 0.1f, nullptr, &update);
    // The tween is marked pooled before it is handed to the atom, and setShowTween clears the
    // mark.
    fadeIn->pooled(1);
    shown->setShowTween(fadeIn);
    shown->setHideTween(fadeOut);
    EXPECT_EQ(fadeIn->isPooled, 0) << "an atom keeps its tweens";

    // Adding the atom to a layer starts its show tween.
    layer->addChild(shown);
    EXPECT_TRUE(fadeIn->isRunning());
    advance(100);
    // Hiding stops the show tween and starts fadeOut, and the atom stays in layer until fadeOut's
    // 0.1 s is over.
    shown->hide.raise();
    EXPECT_TRUE(fadeIn->isNotRunning());
    EXPECT_TRUE(fadeOut->isRunning());
    EXPECT_EQ(shown->parent, layer);
    advance(100);
    EXPECT_EQ(shown->parent, nullptr) << "leaves when the hide tween ends";
    // The atom still holds fadeIn, so it is not back in a pool.
    EXPECT_TRUE(fadeIn->inUse());

    // Added again, the same show tween plays its whole 0.2 s up to alpha 1.
    layer->addChild(shown);
    advance(200);
    EXPECT_FLOAT_EQ(shown->_alpha, 1);
}

TEST_F(PropertyTweenTest, AnAtomsShowTweenMayHideItWhenStopped) {
    TSprite* layer = sprite();
    Atom* shown = atom(layer);
    Alpha* fadeIn = Alpha::FromTo(shown, 0, 1, 0.2f, nullptr, &update);
    // A show tween with the hide flag that is stopped from outside must remove the atom and lock
    // its hide event.
    fadeIn->hide(1);
    shown->setShowTween(fadeIn);
    shown->show.raise();
    ASSERT_TRUE(fadeIn->isRunning());
    fadeIn->stop.raise();
    EXPECT_TRUE(fadeIn->isNotRunning());
    EXPECT_EQ(shown->parent, nullptr);
    EXPECT_TRUE(shown->hide.isLocked());
}

TEST_F(PropertyTweenTest, RecycledTweenStartsWithoutTheHideFlagOrLoop) {
    Move* move = Move::by(target, 1, 0, 0.1f, nullptr, &update);
    // Flags set on a tween that is then given back must not carry over to the next Move::by. Run
    // for 300 ms, that tween ends after its 0.1 s and leaves target in layer.
    move->hide(1)->loop();
    move->poolFree();
    Move* again = Move::by(target, 1, 0, 0.1f, nullptr, &update);
    TSprite* layer = sprite();
    layer->addChild(target);
    again->run();
    advance(300);
    EXPECT_TRUE(again->isNotRunning()) << "ran once";
    EXPECT_EQ(target->parent, layer) << "and hid nothing";
    target->remove();
    again->poolFree();
}

} // namespace
