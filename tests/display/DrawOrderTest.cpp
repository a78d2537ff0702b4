// Drawing follows child order; image rectangles; pixel read-back headless.
#include "framework/display/TSprite.h"
#include "tests/display/DisplayFixture.h"

#include <string>
#include <vector>

namespace {

using DrawOrder = DisplayFixture;

TEST_F(DrawOrder, AddChildAtPutsChildrenBelowBetweenOrAfterOthers) {
    // Five 8 x 8 squares, each 4 pixels right of the one that should be
    // drawn just before it, so every overlap shows which one is on top.
    struct Square {
        std::string name;
        std::uint32_t colour;
        float x;
    };
    const Square c{"C", 0xFF0000FF, 0}, d{"D", 0xFFFFFFFF, 4}, a{"A", 0xFFFF0000, 8},
        b{"B", 0xFF00FF00, 12}, e{"E", 0xFFFFFF00, 16};
    auto make = [&](const Square& s) {
        TSprite* sprite = TSprite::create(block(8, 8, s.colour));
        sprite->pos(s.x, 10);
        sprite->name = s.name;
        return sprite;
    };
    stage->addChild(make(a));
    stage->addChild(make(b));
    stage->addChildAt(make(c), 0);  // below everything
    stage->addChildAt(make(d), 1);  // between C and A
    stage->addChildAt(make(e), 99); // past the end: appended

    std::vector<std::string> order;
    for (ChildEnumerator it = stage->objectEnumerator(); it.hasNext();)
        order.push_back(it.nextObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"C", "D", "A", "B", "E"}));
    EXPECT_EQ(stage->numChildren(), 5);
    EXPECT_EQ(stage->getChildAt(1)->name, "D");
    EXPECT_EQ(stage->getChildAt(5), nullptr);

    platform::Pixmap screen = draw();
    EXPECT_EQ(rgb(screen, 1, 12), 0x0000FFu);  // C alone
    EXPECT_EQ(rgb(screen, 5, 12), 0xFFFFFFu);  // D over C
    EXPECT_EQ(rgb(screen, 9, 12), 0xFF0000u);  // A over D
    EXPECT_EQ(rgb(screen, 13, 12), 0x00FF00u); // B over A
    EXPECT_EQ(rgb(screen, 17, 12), 0xFFFF00u); // E over B

    // Moving a child to the front re-orders drawing too.
    stage->addChild(stage->getChildAt(0));
    screen = draw();
    EXPECT_EQ(rgb(screen, 5, 12), 0x0000FFu);
}

TEST_F(DrawOrder, ChildrenDrawOverTheirContainerWithTheParentTransform) {
    TSprite* back = sprite(stage, block(16, 16, 0xFF808080), 20, 20);
    back->setScale(2, 2);
    // Child at (4, 4) of a parent scaled by 2: its corner lands at (28, 28)
    // and it is drawn 2 x 2 times larger.
    sprite(back, block(2, 2, 0xFFFF0000), 4, 4);
    platform::Pixmap screen = draw();
    EXPECT_EQ(rgb(screen, 21, 21), 0x808080u);
    EXPECT_EQ(rgb(screen, 28, 28), 0xFF0000u);
    EXPECT_EQ(rgb(screen, 31, 31), 0xFF0000u);
    EXPECT_EQ(rgb(screen, 32, 32), 0x808080u);
}

TEST_F(DrawOrder, ImageRectanglesInPlaceAndAsAWholeImage) {
    platform::Pixmap strip(4, 1);
    const std::uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (int x = 0; x < 4; ++x)
        strip.writePixel(x, 0, colours[x]);
    platform::Image* image = keep(std::move(strip));
    Rectangle* rect = Rectangle::Create(2, 0, 2, 1);
    TSprite* in_place = sprite(stage, image, 10, 5);
    in_place->setImgRect(rect);
    TSprite* as_whole = sprite(stage, image, 10, 7);
    as_whole->setSubImageRect(rect);
    rect->free();
    platform::Pixmap screen = draw();
    EXPECT_EQ(rgb(screen, 11, 5), 0u);
    EXPECT_EQ(rgb(screen, 12, 5), 0x0000FFu);
    EXPECT_EQ(rgb(screen, 13, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb(screen, 10, 7), 0x0000FFu);
    EXPECT_EQ(rgb(screen, 11, 7), 0xFFFFFFu);
    EXPECT_EQ(rgb(screen, 12, 7), 0u);
    // Without a rectangle the whole frame is drawn again.
    in_place->setImgRect(nullptr);
    EXPECT_EQ(rgb(draw(), 10, 5), 0xFF0000u);
}

TEST_F(DrawOrder, LightCopyIsAddedOverTheSprite) {
    TSprite* s = sprite(stage, block(4, 4, 0xFF404040), 30, 30);
    TSprite* light = s->addLight(platform::LIGHTBLEND);
    EXPECT_EQ(light->_img, s->_img);
    EXPECT_EQ(light->parent, s);
    EXPECT_EQ(rgb(draw(), 31, 31), 0x808080u);
}

} // namespace
