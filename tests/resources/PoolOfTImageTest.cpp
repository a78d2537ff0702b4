/*
 * Checks the shared image pool. pop wraps a pixmap or a loaded file into a one-frame image,
 * reusing a pushed image before making a new one. push empties an image the pool made and keeps it
 * for later. created() counts images ever made and count() those waiting; the pool is one instance
 * for all tests, so each test compares against values it read first.
 */
#include "framework/resources/PoolOfTImage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using platform::Image;
using platform::Pixmap;

TEST(PoolOfTImage, PopMakesASingleFrameImageAndPushRecyclesIt) {
    auto& pool = PoolOfTImage::instance();
    Pixmap pixels(6, 4);
    pixels.writePixel(5, 3, 0xFF123456);
    Image* image = pool.pop(pixels);
    EXPECT_EQ(image->width(), 6);
    EXPECT_EQ(image->height(), 4);
    EXPECT_EQ(image->frameCount(), 1);
    EXPECT_TRUE(image->filtered()) << "flags -1 mean filtered";
    EXPECT_EQ(image->handleX(), 0.0f);
    EXPECT_EQ(image->pixel(0, 5, 3), 0xFF123456u);

    const auto made = pool.created();
    const auto waiting = pool.count();
    pool.push(image);
    EXPECT_EQ(image->width(), 0);
    EXPECT_EQ(image->frameCount(), 0);
    EXPECT_EQ(pool.count(), waiting + 1);
    pool.push(image); // a second push is ignored
    EXPECT_EQ(pool.count(), waiting + 1);

    // The waiting image comes back without a new one being made; flags 0 turn filtering off, and
    // true centres the handle at 10 / 2 = 5 and 8 / 2 = 4.
    Image* again = pool.pop(Pixmap(10, 8), 0, true);
    EXPECT_EQ(again, image);
    EXPECT_EQ(pool.created(), made);
    EXPECT_FALSE(again->filtered());
    EXPECT_EQ(again->handleX(), 5.0f);
    EXPECT_EQ(again->handleY(), 4.0f);
    pool.push(again);
}

TEST(PoolOfTImage, ImagesFromElsewherePassThroughUntouched) {
    auto& pool = PoolOfTImage::instance();
    auto own = Image::create(Pixmap(3, 3));
    // pop given an existing image returns it as it is. Pushing it or nullptr neither resets it nor
    // queues it.
    EXPECT_EQ(pool.pop(own.get()), own.get());
    const auto waiting = pool.count();
    pool.push(own.get());
    pool.push(nullptr);
    EXPECT_EQ(own->width(), 3) << "an image the pool did not make is not reset";
    EXPECT_EQ(pool.count(), waiting);
}

TEST(PoolOfTImage, PixmapsThatCannotBeHadAreErrors) {
    auto& pool = PoolOfTImage::instance();
    const auto made = pool.created();
    try {
        pool.pop(std::string("incbin::assets/no-such.png"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "ERROR (ImgPool::pop) Can't load pixmap incbin::assets/no-such.png");
    }
    EXPECT_THROW(pool.pop(Pixmap(0, 5)), std::runtime_error);
    EXPECT_EQ(pool.created(), made) << "a failed pop takes no image";

    // The centred handle of the 150-wide sheet is 150 / 2 = 75.
    Image* sheet = pool.pop(std::string("incbin::assets/fonts/t-7px.png"), -1, true);
    EXPECT_EQ(sheet->width(), 150);
    EXPECT_EQ(sheet->handleX(), 75.0f);
    pool.push(sheet);
}

TEST(PoolOfTImage, CacheFillsUpToTheCountOnly) {
    auto& pool = PoolOfTImage::instance();
    const auto target = pool.count() + 3;
    const auto made = pool.created();
    // cache makes images until count() reaches the target; a lower target makes none.
    pool.cache(target);
    EXPECT_EQ(pool.count(), target);
    EXPECT_EQ(pool.created(), made + 3);
    pool.cache(target - 1);
    EXPECT_EQ(pool.count(), target);
    EXPECT_EQ(pool.created(), made + 3);
}
