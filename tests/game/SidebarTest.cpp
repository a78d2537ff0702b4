// The sidebar's own workings: the colour-layer tabs and their pages, the
// blink of the selected layer, the tool switch and its keys, and the trail
// behind a flying sprite.
#include "GameFixture.h"

#include "framework/display/TSprite.h"
#include "framework/pools/FloatPoint.h"
#include "framework/shell/UpdateEvent.h"
#include "puzzle/game/BarColors.h"
#include "puzzle/game/SpriteTail.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/buttons/TabButton.h"

namespace {

TEST_F(GameTest, ColourLevelGetsATabPerLayerAndTheTabsFollowTheSelection) {
    ASSERT_EQ(game->playLevel(1001, 1), 1);
    BarColors* bar = sidebar()->bar_colors;
    ASSERT_EQ(bar->tabCount(), board()->layerCount());
    EXPECT_EQ(bar->pageCount(), 1);
    EXPECT_NE(bar->panel->parent, nullptr);
    EXPECT_EQ(bar->getLayerBtnAt(0)->isSelected(), 1);

    bar->onClick(bar->getLayerBtnAt(2), nullptr);
    EXPECT_EQ(board()->layerIndex(), 2);
    EXPECT_EQ(bar->getLayerBtnAt(2)->isSelected(), 1);
    EXPECT_EQ(bar->getLayerBtnAt(0)->isSelected(), 0);

    // The selected tab again: its cells blink instead.
    EventCount again;
    count(&bar->select_layer_again, again);
    bar->onClick(bar->getLayerBtnAt(2), nullptr);
    EXPECT_EQ(again.raised, 1);
    EXPECT_EQ(board()->layerIndex(), 2);

    // A solved layer's tab carries the check mark.
    solveSelectedLayer();
    EXPECT_EQ(bar->getLayerBtnAt(2)->top_layer->numChildren(), 1);
    EXPECT_NE(board()->layerIndex(), 2);

    // Monochrome levels have no colour bar.
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_EQ(bar->tabCount(), 0);
    EXPECT_EQ(bar->panel->parent, nullptr);
}

TEST_F(GameTest, ManyColoursSpreadOverPages) {
    writeLevel(7010, "0123456789:;\n");
    ASSERT_EQ(game->playLevel(7010, 1), 1);
    BarColors* bar = sidebar()->bar_colors;
    ASSERT_EQ(bar->tabCount(), 12);
    ASSERT_EQ(bar->pageCount(), 2);
    EXPECT_EQ(bar->buttons_per_page, 6);
    EXPECT_EQ(bar->pageShown(), 0);
    board()->selectLayerAt(8);
    EXPECT_EQ(bar->pageShown(), 1);
    EXPECT_EQ(bar->getLayerBtnAt(8)->isSelected(), 1);
    board()->selectLayerAt(1);
    EXPECT_EQ(bar->pageShown(), 0);
}

TEST_F(GameInputTest, ToolSwitchAndItsKeysChooseTheLeftButtonsTool) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    step(1000);
    SwitchButton* tools = sidebar()->bn_tools;
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->isOn(), 1);
    // Pressed on the keyboard, through the platform's input, by virtual-key
    // number: 49 and 50 are the keys 1 and 2, 97 and 98 the same on the
    // numeric pad, 32 is Space.
    struct Case {
        const char* key;
        bool fill;
    } cases[] = {{"50", false}, {"32", true},  {"32", false}, {"49", true},
                 {"49", true},  {"98", false}, {"50", false}, {"97", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        inputFrame(std::string("keydown ") + c.key);
        inputFrame(std::string("keyup ") + c.key);
        EXPECT_EQ(tools->isOn(), c.fill ? 1 : 0);
        EXPECT_EQ(board()->tool_lmb->fills(), c.fill);
        EXPECT_EQ(board()->tool_lmb->crosses(), !c.fill);
        // A left click on a closed cell the chosen tool is right for marks it
        // without a mistake: a picture cell to fill, an empty one to cross.
        const TCell* target = c.fill ? closedPictureCell() : closedEmptyCell();
        ASSERT_NE(target, nullptr);
        inputFrame("move " + onScreen(target));
        inputFrame("down left");
        inputFrame("up left");
        EXPECT_TRUE(target->IsOpen());
        EXPECT_FALSE(target->openedByMistake());
    }
}

struct TrailPoints : ObjectFree {
    std::vector<FloatPoint> points;
    static void add(void* object, FloatPoint* at, TSprite*) {
        static_cast<TrailPoints*>(object)->points.push_back(*at);
    }
};

TEST(SpriteTailTest, EmitsEveryWholeDistanceAlongTheWayAndGoesWithItsSprite) {
    UpdateEvent update;
    TSprite* sprite = TSprite::create();
    TrailPoints trail;
    SpriteTail::create(sprite, &update, 10.0f, &TrailPoints::add, &trail, 1);
    const std::int32_t pooled = PoolOfSpriteTail::instance().count();
    sprite->pos(25.0f, 0.0f);
    update.raise();
    ASSERT_EQ(trail.points.size(), 2u);
    EXPECT_FLOAT_EQ(trail.points[0]._x, 10.0f);
    EXPECT_FLOAT_EQ(trail.points[1]._x, 20.0f);
    // Less than a whole step since the last point: nothing.
    sprite->pos(29.0f, 0.0f);
    update.raise();
    EXPECT_EQ(trail.points.size(), 2u);
    // Turning down: the next point is 10 px from the last one, towards the
    // sprite.
    sprite->pos(20.0f, 12.0f);
    update.raise();
    ASSERT_EQ(trail.points.size(), 3u);
    EXPECT_FLOAT_EQ(trail.points[2]._x, 20.0f);
    EXPECT_FLOAT_EQ(trail.points[2]._y, 10.0f);
    sprite->free();
    EXPECT_EQ(PoolOfSpriteTail::instance().count(), pooled + 1);
    update.raise();
    EXPECT_EQ(trail.points.size(), 3u);
}

} // namespace
