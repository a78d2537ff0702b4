/*
 * Tests an area built from the sufficiently opaque pixels of an image frame, a sprite or a pixel
 * buffer, which hands out random points among them. SetUp swaps the static random hook for
 * CyclingRandom and TearDown restores it, so draws are predictable and the requested range can be
 * checked. Test images are transparent white sheets with chosen pixel alphas. The cases cover the
 * alpha threshold, frame choice, the two-step row-then-column draw, empty areas, handle offsets,
 * refused pixel formats, recycled areas and point lists shared between areas.
 */
#include "framework/ticks/RandomBitmapArea.h"
#include "framework/display/TSprite.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// A random source that walks lo, lo + 1, ... hi and round again, and
// remembers the range it was asked for.
struct CyclingRandom {
    // next counts draws across the whole test and is reset in SetUp, so each test starts at lo.
    static inline std::int32_t next = 0;
    static inline std::int32_t last_lo = 0, last_hi = 0;
    static std::int32_t draw(std::int32_t lo, std::int32_t hi) {
        last_lo = lo, last_hi = hi;
        // Example: lo 1 and hi 4 give 1, 2, 3, 4, 1, and so on, so 12 draws visit each of four
        // points three times.
        return lo + next++ % (hi - lo + 1);
    }
};

class RandomBitmapAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        CyclingRandom::next = 0;
        // random_int is one static hook for every area, hence the restore in TearDown.
        RandomBitmapArea::random_int = &CyclingRandom::draw;
    }
    void TearDown() override {
        RandomBitmapArea::random_int = saved;
        if (area) area->free();
    }
    // A transparent width x height image (top-left handle) with the given
    // pixel alphas set.
    static std::unique_ptr<platform::Image>
    image(int width, int height, std::initializer_list<std::pair<std::pair<int, int>, int>> alphas,
          int frames_across = 1) {
        // The sheet holds frames_across frames side by side, so frame 1 starts at x = width; alpha
        // 0 everywhere before the chosen pixels are set.
        platform::Pixmap sheet(width * frames_across, height);
        sheet.fill(0x00FFFFFF);
        for (const auto& [at, alpha] : alphas)
            sheet.writePixel(at.first, at.second,
                             (static_cast<std::uint32_t>(alpha) << 24) | 0xFFFFFF);
        return platform::Image::create(std::move(sheet), width, height, 0, 0);
    }
    // Every point the area gives in `draws` draws.
    std::set<std::pair<int, int>> drawnPoints(int draws) {
        std::set<std::pair<int, int>> points;
        for (int i = 0; i < draws; ++i) {
            std::int32_t x = -1, y = -1;
            // x and y start at -1 so an untouched output would show in the set.
            EXPECT_EQ(area->rnd(x, y), 1);
            points.insert({x, y});
        }
        return points;
    }

    // saved is read when the fixture is built, before SetUp replaces the hook.
    RandomBitmapArea::RandomInt saved = RandomBitmapArea::random_int;
    RandomBitmapArea* area = nullptr;
};

// With a threshold of 127, alphas 255, 128 and 200 pass while 127 and 10 do not, so an alpha equal
// to the threshold is left out. The range asked for is 1 to 4, one number for each kept pixel.
TEST_F(RandomBitmapAreaTest, PointsLieOnlyOnPixelsWithEnoughAlpha) {
    auto img =
        image(8, 6, {{{1, 0}, 255}, {{7, 2}, 128}, {{3, 3}, 127}, {{0, 5}, 200}, {{5, 5}, 10}});
    area = RandomBitmapArea::create(img.get(), 0, 0.5f); // threshold trunc(127.5) = 127
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->length(), 4);
    const std::set<std::pair<int, int>> expected = {{1, 0}, {7, 2}, {3, 3}, {0, 5}};
    EXPECT_EQ(drawnPoints(12), expected);
    EXPECT_EQ(CyclingRandom::last_lo, 1);
    EXPECT_EQ(CyclingRandom::last_hi, 4);
}

// A threshold above 1 keeps only alpha 255; 254 already fails.
TEST_F(RandomBitmapAreaTest, ThresholdAboveOneMeansFullyOpaqueOnly) {
    auto img = image(4, 1, {{{0, 0}, 255}, {{1, 0}, 254}});
    area = RandomBitmapArea::create(img.get(), 0, 3.0f);
    EXPECT_EQ(area->length(), 1);
    EXPECT_EQ(drawnPoints(3), (std::set<std::pair<int, int>>{{0, 0}}));
}

// Two 3 x 3 frames side by side: the pixel at sheet x 5 is x 2 of frame 1, and points come back
// relative to their frame. Frame 2 does not exist and a null image gives no area either; both
// return nullptr.
TEST_F(RandomBitmapAreaTest, PixelsAreReadFromTheRequestedFrame) {
    auto img = image(3, 3, {{{0, 0}, 255}, {{3 + 2, 1}, 255}}, 2);
    area = RandomBitmapArea::create(img.get(), 1, 0.9f);
    EXPECT_EQ(drawnPoints(2), (std::set<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(RandomBitmapArea::create(img.get(), 2, 0.9f), nullptr) << "no such frame";
    EXPECT_EQ(RandomBitmapArea::create(static_cast<platform::Image*>(nullptr), 0, 0.5f), nullptr);
}

// rnd_y picks a row and rnd_x must be given that same row. With the cycling source at its start,
// the row is 1, where only x 4 is opaque; asking with row 2 throws.
TEST_F(RandomBitmapAreaTest, TwoStepDrawNeedsTheSameY) {
    auto img = image(5, 5, {{{4, 1}, 255}, {{2, 3}, 255}});
    area = RandomBitmapArea::create(img.get(), 0, 1);
    const std::int32_t y = area->rnd_y();
    EXPECT_EQ(y, 1);
    EXPECT_EQ(area->rnd_x(y), 4);
    try {
        area->rnd_x(y + 1);
        FAIL() << "a different y must be refused";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "RandomBitmapArea: wrong Y value");
    }
}

// An area with no points is still created; every draw returns 0 and leaves its outputs as they
// were, and place does not move the sprite.
TEST_F(RandomBitmapAreaTest, FullyTransparentImageGivesNoPoints) {
    auto img = image(4, 4, {});
    area = RandomBitmapArea::create(img.get(), 0, 0.1f);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->length(), 0);
    std::int32_t x = 7, y = 8;
    EXPECT_EQ(area->rnd(x, y), 0);
    EXPECT_EQ(x, 7);
    float fx = 1, fy = 2;
    EXPECT_EQ(area->rnd_inc_f(fx, fy), 0);
    EXPECT_EQ(area->out_rndf(fx, fy), 0);
    EXPECT_EQ(area->out_rndinc_f(fx, fy, 5, 5), 0);
    EXPECT_EQ(fx, 1);
    EXPECT_EQ(area->rnd_x(area->rnd_y()), 0);
    TSprite* particle = TSprite::create();
    particle->pos(3, 4);
    EXPECT_EQ(area->place(particle), 0);
    EXPECT_EQ(particle->_x, 3);
    particle->free();
}

// The image's only opaque pixel is (9, 5); with the mid handle on a 10 x 6 image it comes back as
// (4, 2), shifted by half the size. From 4 and 2 with offsets 100 and 200 the result is 109 and
// 205, and rnd_inc_f then adds 9, the pixel's own x. setHandle(0.5, -1.5) places the object at 9 +
// 0.5 = 9.5 and 5 - 1.5 = 3.5.
TEST_F(RandomBitmapAreaTest, HandleOffsetMovesPointsIntoDrawingCoordinates) {
    platform::Pixmap sheet(10, 6);
    sheet.fill(0);
    sheet.writePixel(9, 5, 0xFF000000);
    auto centred = platform::Image::create(std::move(sheet), 0, 0, 0, platform::IMAGE_MIDHANDLE);
    TSprite* star = TSprite::create(centred.get());
    area = RandomBitmapArea::create(star, 0, 0.5f);
    float x = 0, y = 0;
    EXPECT_EQ(area->out_rndf(x, y), 1);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_EQ(area->out_rndinc_f(x, y, 100, 200), 1);
    EXPECT_FLOAT_EQ(x, 109);
    EXPECT_FLOAT_EQ(y, 205);
    EXPECT_EQ(area->rnd_inc_f(x, y), 1);
    EXPECT_FLOAT_EQ(x, 118);

    TSprite* particle = TSprite::create();
    EXPECT_EQ(area->place(particle), 1);
    EXPECT_FLOAT_EQ(particle->_x, 4);
    EXPECT_FLOAT_EQ(particle->_y, 2);
    // The handle shifts the placed object by its exact, fractional amount.
    area->setHandle(0.5f, -1.5f);
    area->place(particle);
    EXPECT_FLOAT_EQ(particle->_x, 9.5f);
    EXPECT_FLOAT_EQ(particle->_y, 3.5f);
    particle->free();
    star->free();
}

// An RGB buffer has no alpha, and create throws with the format's number in the message; a BGRA
// buffer is read, and its alpha 0x80, 128, passes the 0.5 threshold.
TEST_F(RandomBitmapAreaTest, PixelBuffersWithoutAlphaAreRefused) {
    platform::Pixmap rgb(2, 2, platform::PixelFormat::Rgb888);
    try {
        RandomBitmapArea::create(rgb, 0.5f);
        FAIL() << "an RGB buffer must be refused";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "RandomBitmapArea - Unsupported image format: 2");
    }
    platform::Pixmap bgra(3, 1, platform::PixelFormat::Bgra8888);
    bgra.fill(0);
    bgra.writePixel(2, 0, 0x80123456);
    area = RandomBitmapArea::create(bgra, 0.5f);
    EXPECT_EQ(drawnPoints(2), (std::set<std::pair<int, int>>{{2, 0}}));
}

// The area built after a free must hold only the small image's single point, none of the 6 x 6
// image's.
TEST_F(RandomBitmapAreaTest, RecycledAreaKeepsOnlyTheNewPixels) {
    auto big = image(6, 6, {{{5, 5}, 255}, {{0, 0}, 255}});
    area = RandomBitmapArea::create(big.get(), 0, 1);
    area->free();
    auto small = image(2, 2, {{{1, 1}, 255}});
    area = RandomBitmapArea::create(small.get(), 0, 1);
    EXPECT_EQ(area->length(), 1);
    EXPECT_EQ(drawnPoints(3), (std::set<std::pair<int, int>>{{1, 1}}));
}

// Areas of the same image, or of another image with equal pixels, point at one list; different
// pixels get their own. Freeing two of the areas must leave the list whole for the ones still in
// use, which the second drawnPoints checks through area.
TEST_F(RandomBitmapAreaTest, AreasOfTheSamePixelsShareOneList) {
    auto frame = image(4, 4, {{{0, 0}, 255}, {{3, 3}, 255}});
    auto same = image(4, 4, {{{0, 0}, 255}, {{3, 3}, 255}});
    auto other = image(4, 4, {{{1, 1}, 255}});
    area = RandomBitmapArea::create(frame.get(), 0, 0.5f);
    RandomBitmapArea* again = RandomBitmapArea::create(frame.get(), 0, 0.5f);
    RandomBitmapArea* copy = RandomBitmapArea::create(same.get(), 0, 0.5f);
    RandomBitmapArea* different = RandomBitmapArea::create(other.get(), 0, 0.5f);
    ASSERT_NE(area->points(), nullptr);
    EXPECT_EQ(area->points()->size(), 2u) << "only the opaque pixels are held";
    EXPECT_EQ(again->points(), area->points());
    EXPECT_EQ(copy->points(), area->points());
    EXPECT_NE(different->points(), area->points());
    EXPECT_EQ(drawnPoints(2), (std::set<std::pair<int, int>>{{0, 0}, {3, 3}}));
    // A recycled area leaves the shared list alone.
    again->free();
    different->free();
    EXPECT_EQ(drawnPoints(2), (std::set<std::pair<int, int>>{{0, 0}, {3, 3}}));
    copy->free();
}

} // namespace
