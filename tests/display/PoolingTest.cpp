// Display objects come from their pools and go back with free; freeing a
// container frees its whole subtree.
#include "framework/display/Atom.h"
#include "framework/display/BitmapData.h"
#include "framework/display/FreeDisplayObject.h"
#include "framework/display/TBitmap.h"
#include "framework/display/TSprite.h"
#include "tests/display/DisplayFixture.h"

namespace {

using Pooling = DisplayFixture;

// Tree: top holds middle, which holds an atom (holding leaf) and a bitmap.
TEST_F(Pooling, FreeingAContainerFreesItsDescendantsThroughTheirPools) {
    TSprite* top = sprite(stage, nullptr);
    TSprite* middle = sprite(top, nullptr);
    Atom* atom = Atom::create(middle, nullptr, 1);
    TBitmap* bitmap = TBitmap::create(BitmapData::create(platform::Pixmap(2, 2)));
    middle->addChild(bitmap);
    TSprite* leaf = sprite(atom, nullptr);
    int removed = 0;
    struct Watch : ObjectFree {
        int* removed = nullptr;
        std::int32_t on() {
            ++*removed;
            return 0;
        }
    } watch;
    watch.removed = &removed;
    top->removed.bind<&Watch::on>(&watch);

    // Pool sizes before the free; afterwards there are three more sprites (top, middle, leaf) and
    // one more atom, bitmap and bitmap data, the data going back with its bitmap.
    const auto sprites = PoolOfSprite::instance().count();
    const auto atoms = PoolOfAtom::instance().count();
    const auto bitmaps = PoolOfBitmap::instance().count();
    const auto bitmap_data = PoolOfBitmapData::instance().count();
    top->free();

    EXPECT_EQ(removed, 1);
    EXPECT_EQ(stage->numChildren(), 0);
    for (DisplayObject* freed :
         {static_cast<DisplayObject*>(top), static_cast<DisplayObject*>(middle),
          static_cast<DisplayObject*>(atom), static_cast<DisplayObject*>(bitmap),
          static_cast<DisplayObject*>(leaf)}) {
        EXPECT_FALSE(freed->inUse());
        EXPECT_EQ(freed->parent, nullptr);
    }
    EXPECT_EQ(PoolOfSprite::instance().count(), sprites + 3);
    EXPECT_EQ(PoolOfAtom::instance().count(), atoms + 1);
    EXPECT_EQ(PoolOfBitmap::instance().count(), bitmaps + 1);
    EXPECT_EQ(PoolOfBitmapData::instance().count(), bitmap_data + 1);
    top->free(); // a second free does nothing

    // Reused objects start from the defaults and hear nobody's old handlers.
    TSprite* reused = TSprite::create();
    EXPECT_EQ(reused->_alpha, 1.0f);
    EXPECT_EQ(reused->_scale_x, 1.0f);
    EXPECT_EQ(reused->numChildren(), 0);
    stage->addChild(reused);
    reused->remove();
    // Still 1: removing a reused sprite, which may be the old top, must not reach top's old
    // removed handler.
    EXPECT_EQ(removed, 1);
    reused->free();
}

TEST_F(Pooling, FreeDisplayObjectFreesItsObjectWhenTheEventFires) {
    FEvent done{"done"};
    TSprite* s = sprite(stage, nullptr);
    // Ties the sprite to `done`; raising it frees the sprite and detaches it from the stage.
    FreeDisplayObject::create(s, &done);
    EXPECT_TRUE(s->inUse());
    done.raise();
    EXPECT_FALSE(s->inUse());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(Pooling, BitmapShowsItsPixelsAndTheirChanges) {
    platform::Pixmap pixels(2, 2);
    pixels.fill(0xFF00FF00);
    TBitmap* bitmap = TBitmap::create(BitmapData::create(std::move(pixels)));
    bitmap->pos(40, 40);
    stage->addChild(bitmap);
    EXPECT_EQ(rgb(draw(), 40, 40), 0x00FF00u);
    BitmapData* bmd = bitmap->getBitmapData();
    // The pixmap is written directly, marked with changed(), set on the bitmap again and turned
    // into an image before drawing; the next draw shows red.
    bmd->_pixmap.fill(0xFFFF0000);
    bmd->changed();
    bitmap->setBitmapData(bmd);
    bmd->image();
    EXPECT_EQ(rgb(draw(), 40, 40), 0xFF0000u);
    EXPECT_EQ(bitmap->width(), 2);
}

} // namespace
