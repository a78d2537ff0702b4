/*
 * Drives ImageTween, which adds a new picture to a layer every period and fades it in over the
 * previous one. It cycles through its images forward or backward and removes old pictures, so the
 * layer size and the number of held textures stay bounded. The fixture gives each test three 4 × 4
 * images it owns and a layer sprite. Tests free the tween and then run more frames, so fading
 * pictures finish before the fixture checks that nothing is left on the update event.
 */
#include "framework/tweens/ImageTween.h"
#include "framework/display/TSprite.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Pixmap.h"
#include "tests/tweens/TweenFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ImageTweenTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            owned.push_back(platform::Image::create(platform::Pixmap(4, 4)));
            images.push_back(owned.back().get());
        }
        layer = sprite();
    }
    // Index of the image shown by the layer's child `i`.
    int shownImage(int i) const {
        auto* picture = layer->getChildAt(i);
        for (int k = 0; k < 3; ++k)
            if (picture->_img == images[k]) return k;
        return -1;
    }

    // owned keeps the images alive for the whole test, while images holds the raw pointers that
    // ImageTween takes.
    std::vector<std::unique_ptr<platform::Image>> owned;
    std::vector<platform::Image*> images;
    TSprite* layer = nullptr;
};

TEST_F(ImageTweenTest, EachImageFadesInOverThePreviousOneInTurn) {
    // With a 0.1 s period a new picture placed at (30, 40) appears every 100 ms. The last argument
    // 1 makes the show step forward through the images.
    ImageTween* show = ImageTween::create(30, 40, images, layer, 0.1f, &update, 1);
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(shownImage(0), 0);
    EXPECT_FLOAT_EQ(layer->getChildAt(0)->_x, 30);

    advance(100);
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(shownImage(1), 1);
    EXPECT_FLOAT_EQ(layer->getChildAt(1)->_alpha, 0);
    advance(50);
    // Half of the 100 ms fade has passed, so alpha is 0.5.
    EXPECT_FLOAT_EQ(layer->getChildAt(1)->_alpha, 0.5f);
    advance(50);
    ASSERT_EQ(layer->numChildren(), 3);
    EXPECT_EQ(shownImage(2), 2);
    advance(100);
    // The fourth picture shows image 3 mod 3 = 0.
    EXPECT_EQ(shownImage(3), 0) << "wraps around";

    // Old pictures go 2.25 periods after they appeared: the layer stays
    // small however long the show runs.
    for (int i = 0; i < 40; ++i) {
        advance(25);
        EXPECT_LE(layer->numChildren(), 5);
    }
    show->free();
    // Twenty frames of 25 ms give the remaining pictures 500 ms to finish.
    advanceFrames(20, 25);
    EXPECT_EQ(layer->numChildren(), 1) << "the first picture stays, the rest fade out and go";
    EXPECT_EQ(update.count(), 0);
}

TEST_F(ImageTweenTest, StepsBackwardWhenNotIncrementing) {
    // With 0 as the last argument, the index steps down and wraps: 0, then 2, then 1.
    ImageTween* show = ImageTween::create(0, 0, images, layer, 0.1f, &update, 0);
    advanceFrames(2, 100);
    EXPECT_EQ(shownImage(0), 0);
    EXPECT_EQ(shownImage(1), 2);
    EXPECT_EQ(shownImage(2), 1);
    show->free();
    // Lets the remaining pictures finish after the show is freed, so TearDown finds the update
    // event empty.
    advanceFrames(10, 100);
}

// A long show keeps textures only for what its pictures show; an image that
// comes round again is drawn from a new texture.
TEST_F(ImageTweenTest, ImagesNoPictureShowsLetTheirTexturesGo) {
    // Headless video lets textures be created without a window.
    platform::setHeadless(true);
    ASSERT_TRUE(platform::initVideo());
    ASSERT_TRUE(platform::openGraphics(64, 64, 0, 60));
    owned.clear();
    images.clear();
    for (int i = 0; i < 8; ++i) {
        owned.push_back(platform::Image::create(platform::Pixmap(4, 4)));
        images.push_back(owned.back().get());
    }
    ImageTween* show = ImageTween::create(0, 0, images, layer, 0.1f, &update, 1);
    for (int tick = 0; tick < 20; ++tick) {
        for (platform::Image* image : images)
            ASSERT_NE(image->texture(), nullptr);
        // Each tick is four 25 ms frames, or one 100 ms period. Twenty ticks therefore show 20
        // pictures, and each of the eight images comes round at least twice.
        advanceFrames(4, 25);
        int held = 0;
        for (platform::Image* image : images) {
            bool shown = false;
            for (int i = 0; i < layer->numChildren(); ++i)
                shown = shown || layer->getChildAt(i)->_img == image;
            // An image holds a texture exactly when some child of the layer shows it.
            EXPECT_EQ(image->holdsTexture(), shown) << "tick " << tick;
            held += image->holdsTexture();
        }
        EXPECT_LE(held, 4) << "the first picture and the three fading";
    }
    show->free();
    advanceFrames(10, 100);
    platform::closeGraphics();
}

} // namespace
