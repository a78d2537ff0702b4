// Anchoring images, rectangles and display objects.
#include "widgets/text/RectAlign.h"
#include "framework/display/TSprite.h"
#include "framework/pools/Rectangle.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A white w x h image with its handle at (0, 0), owned by the returned pointer.
std::unique_ptr<platform::Image> image(int w, int h) {
    platform::Pixmap pixels(w, h);
    pixels.fill(0xFFFFFFFF);
    return platform::Image::create(std::move(pixels), 0, 0, 0, 0);
}

TEST(RectAlign, AnchorsOfEveryCodeWithAndWithoutSnapping) {
    struct Case {
        std::int32_t code;
        float x, y;           // 5 x 3, exact
        float snap_x, snap_y; // 5 x 3, whole pixels
    };
    // Snapping drops the half pixel of a middle: 2.5 becomes 2 and 1.5 becomes 1, while whole
    // values stay.
    const Case cases[] = {
        {RectAlign::CENTER, 2.5f, 1.5f, 2, 1}, {RectAlign::TOP_LEFT, 0, 0, 0, 0},
        {RectAlign::TOP_MID, 2.5f, 0, 2, 0},   {RectAlign::TOP_RIGHT, 5, 0, 5, 0},
        {RectAlign::MID_LEFT, 0, 1.5f, 0, 1},  {RectAlign::MID_RIGHT, 5, 1.5f, 5, 1},
        {RectAlign::BOTTOM_LEFT, 0, 3, 0, 3},  {RectAlign::BOTTOM_MID, 2.5f, 3, 2, 3},
        {RectAlign::BOTTOM_RIGHT, 5, 3, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto img = image(5, 3);
        // A last argument of 0 keeps fractions; 1, used next, snaps to whole pixels.
        RectAlign::AlignImage(c.code, img.get(), 0);
        EXPECT_EQ(img->handleX(), c.x);
        EXPECT_EQ(img->handleY(), c.y);
        RectAlign::AlignImage(c.code, img.get(), 1);
        EXPECT_EQ(img->handleX(), c.snap_x);
        EXPECT_EQ(img->handleY(), c.snap_y);
    }
    // NONE and unknown codes leave the handle alone.
    auto img = image(5, 3);
    img->setHandle(1, 2);
    RectAlign::AlignImage(RectAlign::NONE, img.get(), 1);
    RectAlign::AlignImage(9, img.get(), 1);
    EXPECT_EQ(img->handleX(), 1);
    EXPECT_EQ(img->handleY(), 2);
    EXPECT_EQ(RectAlign::AlignImage(RectAlign::CENTER, nullptr, 1), nullptr);
}

TEST(RectAlign, RectanglesAndImagesInsideRectangles) {
    Rectangle* rect = Rectangle::Create(0, 0, 10, 6);
    // The rectangle moves so that its anchor lands on (100, 50): bottom-right gives 100 - 10 = 90
    // and 50 - 6 = 44, while the centre gives 95 and 47.
    RectAlign::AlignRect(RectAlign::BOTTOM_RIGHT, rect, 1, 100, 50);
    EXPECT_EQ(rect->x, 90);
    EXPECT_EQ(rect->y, 44);
    RectAlign::AlignRect(RectAlign::CENTER, rect, 1, 100, 50);
    EXPECT_EQ(rect->x, 95);
    EXPECT_EQ(rect->y, 47);
    rect->free();

    // A 4 x 2 image inside the rectangle (10, 20, 30, 10): drawn at the
    // origin, its top-left corner lands at the anchor's place.
    Rectangle* box = Rectangle::Create(10, 20, 30, 10);
    auto img = image(4, 2);
    RectAlign::AlignImageInsideRect(RectAlign::TOP_LEFT, img.get(), box, 1);
    // The handle is the anchor's place negated, so the image drawn at the origin shows there.
    EXPECT_EQ(img->handleX(), -10);
    EXPECT_EQ(img->handleY(), -20);
    RectAlign::AlignImageInsideRect(RectAlign::CENTER, img.get(), box, 1);
    EXPECT_EQ(img->handleX(), -23); // 10 + 15 - 2
    EXPECT_EQ(img->handleY(), -24); // 20 + 5 - 1
    // Bottom-right puts the image's far corner on the rectangle's: -(10 + 30 - 4) = -36 and -(20 +
    // 10 - 2) = -28.
    RectAlign::AlignImageInsideRect(RectAlign::BOTTOM_RIGHT, img.get(), box, 1);
    EXPECT_EQ(img->handleX(), -36);
    EXPECT_EQ(img->handleY(), -28);
    box->free();
}

TEST(RectAlign, ObjectsGetTheirAnchorAtThePosition) {
    auto img = image(8, 4);
    TSprite* sprite = TSprite::create(img.get());
    // The sprite goes to (30, 40) and the anchor is set on its image: the middle of the right edge
    // of 8 x 4 is (8, 2).
    RectAlign::Align(RectAlign::MID_RIGHT, sprite, 1, 30, 40);
    EXPECT_EQ(sprite->_x, 30);
    EXPECT_EQ(sprite->_y, 40);
    EXPECT_EQ(img->handleX(), 8);
    EXPECT_EQ(img->handleY(), 2);
    // Only the image's handle moves the picture.
    EXPECT_EQ(sprite->_handle_x, 0);

    // An object without an image is shifted by its own handle.
    TSprite* holder = TSprite::create();
    auto child_img = image(6, 2);
    TSprite* child = TSprite::create(child_img.get());
    holder->addChild(child);
    // With no image of its own, the holder's handle takes the centre of its 6 x 2 child, which is
    // (3, 1).
    RectAlign::Align(RectAlign::CENTER, holder, 1, 5, 5);
    EXPECT_EQ(holder->_handle_x, 3);
    EXPECT_EQ(holder->_handle_y, 1);
    holder->free();
    sprite->free();
}

} // namespace
