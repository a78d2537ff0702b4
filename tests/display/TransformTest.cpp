// Composing absolute transforms down the tree.
#include "framework/display/TSprite.h"
#include "tests/display/DisplayFixture.h"

#include <cmath>

namespace {

using Transform = DisplayFixture;

TEST_F(Transform, ChildOfARotatedScaledParentUsesTheScaleBeforeTheRotation) {
    TSprite* parent = sprite(stage, nullptr, 10, 20);
    parent->setScale(2, 3);
    parent->rotateEntity(90);
    parent->setAlpha(0.5f);
    parent->setColor(10, 20, 30);
    parent->blend(platform::LIGHTBLEND);
    TSprite* child = sprite(parent, nullptr, 4, 5);
    child->setAlpha(0.5f);
    child->setColor(1, 2, 3);
    child->setHandle(1, 1);
    draw();

    // (4, 5) scaled by (2, 3) is (8, 15); turned by the parent's -90 degrees
    // it is (15, -8); plus the parent's (10, 20) and minus the handle.
    const ParentTransform& abs = child->_abs;
    // Worked: (4, 5) scaled to (8, 15), turned to (15, -8), plus (10, 20) is (25, 12), minus the
    // (1, 1) handle gives (24, 11).
    EXPECT_NEAR(abs._x, 24.0f, 1e-4f);
    EXPECT_NEAR(abs._y, 11.0f, 1e-4f);
    // rotateEntity(90) is stored as -90; the absolute scale is the parent's because the child's
    // own is 1, and alpha is 0.5 x 0.5.
    EXPECT_FLOAT_EQ(abs._rotation, -90.0f);
    EXPECT_FLOAT_EQ(abs._scale_x, 2.0f);
    EXPECT_FLOAT_EQ(abs._scale_y, 3.0f);
    EXPECT_FLOAT_EQ(abs._alpha, 0.25f);
    // Colour and blend mode are the child's own.
    EXPECT_EQ(abs._blend, platform::ALPHABLEND);
    EXPECT_EQ(abs._r, 1.0f);
    EXPECT_EQ(abs._g, 2.0f);
    EXPECT_EQ(abs._b, 3.0f);

    // Each draw composes it again.
    parent->pos(0, 0);
    draw();
    // With the parent at the origin the same steps give (15, -8) minus (1, 1), that is (14, -9).
    EXPECT_NEAR(child->_abs._x, 14.0f, 1e-4f);
    EXPECT_NEAR(child->_abs._y, -9.0f, 1e-4f);
}

TEST_F(Transform, RotationsComposeAndTheCachedSineFollows) {
    TSprite* a = sprite(stage, nullptr);
    TSprite* b = sprite(a, nullptr);
    TSprite* c = sprite(b, nullptr, 10, 0);
    a->rotateEntity(30);
    b->rotateEntity(60);
    draw();
    // 30 and 60 add up to 90, stored as -90, which carries c's (10, 0) to (0, -10).
    EXPECT_FLOAT_EQ(b->_abs._rotation, -90.0f);
    EXPECT_NEAR(c->_abs._x, 0.0f, 1e-4f);
    EXPECT_NEAR(c->_abs._y, -10.0f, 1e-4f);
    // rotateEntity sets the angle rather than adding to it: with a's 30 the total is 0, so c is
    // back at (10, 0).
    b->rotateEntity(-30);
    draw();
    EXPECT_NEAR(c->_abs._x, 10.0f, 1e-4f);
    EXPECT_NEAR(c->_abs._y, 0.0f, 1e-4f);
}

TEST_F(Transform, MoveStepsAlongTheHeadingAndColourHelpers) {
    TSprite* s = sprite(stage, nullptr);
    s->rotateEntity(90);
    // move steps along the heading: 10 units forward at 90 degrees land at (0, -10), a distance of
    // 10 at angle -90.
    s->move(10, 0);
    EXPECT_NEAR(s->_x, 0.0f, 1e-4f);
    EXPECT_NEAR(s->_y, -10.0f, 1e-4f);
    EXPECT_NEAR(s->getAngle(), -90.0f, 1e-4f);
    EXPECT_NEAR(s->getDistance(), 10.0f, 1e-4f);
    // colorFromInt splits 0xRRGGBB into its three bytes.
    s->colorFromInt(0x123456);
    EXPECT_EQ(s->_r, 0x12);
    EXPECT_EQ(s->_g, 0x34);
    EXPECT_EQ(s->_b, 0x56);
    s->setAlpha(0.9f);
    // alphaInc clamps to 0..1: 0.9 + 0.5 gives 1, then 1 - 2 gives 0.
    s->alphaInc(0.5f);
    EXPECT_EQ(s->_alpha, 1.0f);
    s->alphaInc(-2.0f);
    EXPECT_EQ(s->_alpha, 0.0f);
}

TEST_F(Transform, BoundsOfImagesAndContainers) {
    platform::Image* image = block(10, 6, 0xFFFFFFFF);
    TSprite* box = sprite(stage, image, 100, 50);
    box->setImgHandle(5, 3);
    // The handle (5, 3) moves the rectangle's corner from (100, 50) to (95, 47).
    Rectangle own = box->getRect();
    EXPECT_EQ(own.x, 95.0f);
    EXPECT_EQ(own.y, 47.0f);
    EXPECT_EQ(own.width, 10.0f);
    EXPECT_EQ(own.height, 6.0f);
    // A child 20 pixels to the right widens the container to 30 pixels.
    sprite(box, image, 20, 0);
    // The child shares the image and its handle, covering local 15 to 25; with the box's own -5 to
    // 5 the extent is 30 wide and x stays at 95.
    EXPECT_EQ(box->width(), 30);
    EXPECT_EQ(box->height(), 6);
    Rectangle all = box->getRect();
    EXPECT_EQ(all.x, 95.0f);
    EXPECT_EQ(all.width, 30.0f);
    // In the stage's coordinates, a container scaled by 2 doubles.
    box->setScale(2, 2);
    // Drawing first composes the scale into the absolute transform that getRect(stage) uses.
    draw();
    Rectangle scaled = box->getRect(stage);
    // Worked: 100 + (-5 x 2) = 90, width 30 x 2 = 60, height 6 x 2 = 12.
    EXPECT_NEAR(scaled.x, 90.0f, 1e-3f);
    EXPECT_NEAR(scaled.width, 60.0f, 1e-3f);
    EXPECT_NEAR(scaled.height, 12.0f, 1e-3f);
    // Resets the handle on the image itself, which the box's setImgHandle set and the child
    // shared.
    image->setHandle(0, 0);
}

} // namespace
