// The companions of the board on the game screen: the frame around the
// tiles, the background picture of the level's page, the sparkle sweep over
// the solved cells and the picture view that fades the board away.
#include "tests/game/GameFixture.h"

#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/PoolOfTImage.h"
#include "framework/ticks/Period.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/FrameTween.h"
#include "framework/tweens/Wait.h"
#include "puzzle/board/BlinkFx.h"
#include "puzzle/game/GameBackgrounds.h"
#include "puzzle/game/HideBoard.h"
#include "widgets/buttons/Button.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace {

// Positions (column, row) of the glints shown, from their place on the board.
std::set<std::pair<int, int>> glintCells(const TSprite* layer) {
    std::set<std::pair<int, int>> cells;
    for (auto it = layer->objectEnumerator(); DisplayObject* glint = it.nextObject();)
        cells.insert({static_cast<int>(glint->_x) / TCell::WIDTH,
                      static_cast<int>(glint->_y) / TCell::HEIGHT});
    return cells;
}

} // namespace

class BoardEffects : public GameTest {
protected:
    // Plays `level` and waits until its cells are in place.
    void play(std::int32_t level) {
        ASSERT_EQ(game->playLevel(level, level > 1000 ? 1 : 0), 1);
        step(2000);
    }

    void setRemoveTiles(std::int32_t on) {
        TOptions* options = TOptions::instance();
        options->remove_tiles = on;
        options->toggle_remove.raise();
    }

    TSprite* background() const { return game->lyrBackground; }
    // The background picture on top (the one fading in during a change).
    DisplayObject* topPicture() const {
        return background()->getChildAt(background()->numChildren() - 1);
    }
    // The frame around the tiles, as the board shows it.
    DisplayObject* shownFrame() const {
        return board()->LYR_FRAME->numChildren() ? board()->LYR_FRAME->getChildAt(0) : nullptr;
    }
};

TEST_F(BoardEffects, FrameFollowsTheRemoveTilesSwitchWithoutBeingRebuilt) {
    setRemoveTiles(0);
    play(1);
    DisplayObject* built = shownFrame();
    ASSERT_NE(built, nullptr);

    setRemoveTiles(1);
    EXPECT_EQ(shownFrame(), nullptr);
    EXPECT_EQ(built->parent, nullptr);
    setRemoveTiles(0);
    EXPECT_EQ(shownFrame(), built);
}

TEST_F(BoardEffects, FrameLiesAroundTheGridAndIsBuiltAfreshForEachLevel) {
    setRemoveTiles(0);
    // Level 1 is 5 x 5, level 2 5 x 10: the cells' middles are 38 px apart
    // from (0, 0), so the grid spans -19 .. 38 n - 19 and the 24 px border
    // lies outside it.
    for (const auto& [level, cols, rows] : {std::tuple{1, 5, 5}, std::tuple{2, 5, 10}}) {
        play(level);
        ASSERT_EQ(board()->NUM_COLS, cols);
        ASSERT_EQ(board()->NUM_ROWS, rows);
        auto* layer = dynamic_cast<TSprite*>(shownFrame());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->numChildren(), 8);
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (auto it = layer->objectEnumerator(); DisplayObject* piece = it.nextObject();) {
            const Rectangle box = piece->getRect(board());
            left = std::min(left, box.x);
            top = std::min(top, box.y);
            right = std::max(right, box.x + box.width);
            bottom = std::max(bottom, box.y + box.height);
        }
        EXPECT_NEAR(left, -43.0f, 0.01f) << level;
        EXPECT_NEAR(top, -43.0f, 0.01f) << level;
        EXPECT_NEAR(right, 38.0f * cols + 5.0f, 0.01f) << level;
        EXPECT_NEAR(bottom, 38.0f * rows + 5.0f, 0.01f) << level;
        EXPECT_EQ(board()->LYR_FRAME->numChildren(), 1) << level;
    }
}

TEST_F(BoardEffects, BackgroundChangesOnlyWithThePageAndCrossFades) {
    GameBackgrounds* backgrounds = GameBackgrounds::instance();
    ASSERT_NE(backgrounds, nullptr);
    DisplayObject* first = topPicture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_img, TRes::instance().image("bgn_0"));

    // Levels 1 and 20 are both on the first page: picture 0 stays as it is.
    for (std::int32_t level : {1, 20}) {
        play(level);
        EXPECT_EQ(topPicture(), first) << level;
        EXPECT_FALSE(backgrounds->isFading()) << level;
        EXPECT_EQ(background()->numChildren(), 1) << level;
    }

    // Level 21 is on the next page: the pictures cross-fade.
    ASSERT_EQ(game->playLevel(21, 0), 1);
    EXPECT_TRUE(backgrounds->isFading());
    EXPECT_EQ(background()->numChildren(), 2);
    EXPECT_EQ(topPicture()->_img, TRes::instance().image("bgn_1"));
    step(500);
    EXPECT_GT(topPicture()->_alpha, 0.0f);
    EXPECT_LT(topPicture()->_alpha, 1.0f);

    // A reset in mid-fade ends it: the old picture goes, only two remain.
    ASSERT_EQ(game->playLevel(1001, 1), 1);
    EXPECT_EQ(background()->numChildren(), 2);
    EXPECT_EQ(topPicture()->_img, TRes::instance().image("bgn_3"));
    step(1200);
    EXPECT_FALSE(backgrounds->isFading());
    EXPECT_EQ(background()->numChildren(), 1);
    EXPECT_EQ(topPicture()->_alpha, 1.0f);
    EXPECT_EQ(topPicture()->_img, TRes::instance().image("bgn_3"));
}

TEST_F(BoardEffects, BackgroundIsCentredOnTheScreen) {
    DisplayObject* picture = topPicture();
    step(50);
    const Rectangle box = picture->getRect(APP::root);
    EXPECT_FLOAT_EQ(box.x, -1366 * 0.5f);
    EXPECT_FLOAT_EQ(box.y, -768 * 0.5f);
    EXPECT_FLOAT_EQ(box.width, 1366.0f);
}

TEST_F(BoardEffects, NoSparkleWithoutAnOpenPictureCellTheTriesGoOn) {
    play(1);
    BlinkFx* fx = board()->blink_fx.get();
    TSprite* layer = board()->LYR_PARTICLES;
    for (int frame = 0; frame < 300; ++frame) {
        step(50);
        ASSERT_EQ(layer->numChildren(), 0) << "frame " << frame;
    }
    EXPECT_GE(fx->nextTryWaitMs(), BlinkFx::min_period);
    EXPECT_LE(fx->nextTryWaitMs(), BlinkFx::max_period);
    // Still trying after several empty tries: a cell opened now glints
    // within one wait.
    fill(2, 4);
    bool glinted = false;
    for (int frame = 0; frame <= BlinkFx::max_period / 50 && !glinted; ++frame) {
        step(50);
        glinted = layer->numChildren() > 0;
    }
    EXPECT_TRUE(glinted);
}

TEST_F(BoardEffects, SparkleSweepsTheOpenPictureCellsDiagonalByDiagonal) {
    play(1);
    BlinkFx* fx = board()->blink_fx.get();
    fx->_period->stop();
    // Tree: (2, 4) and (0, 2) share a diagonal, (4, 1) comes later.
    for (const auto& [x, y] : {std::pair{2, 4}, std::pair{0, 2}, std::pair{4, 1}})
        fill(x, y);
    TSprite* layer = board()->LYR_PARTICLES;
    ASSERT_EQ(layer->numChildren(), 0);

    fx->onTick();
    EXPECT_TRUE(fx->isSweeping());
    EXPECT_EQ(glintCells(layer), (std::set<std::pair<int, int>>{{2, 4}, {0, 2}}));
    for (auto it = layer->objectEnumerator(); DisplayObject* glint = it.nextObject();) {
        EXPECT_EQ(glint->_blend, platform::LIGHTBLEND);
        EXPECT_FLOAT_EQ(glint->_alpha, BlinkFx::GLINT_ALPHA);
    }
    std::set<std::pair<int, int>> seen = glintCells(layer);
    for (int frame = 0; frame < 20; ++frame) {
        step(20);
        for (const auto& cell : glintCells(layer))
            seen.insert(cell);
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{2, 4}, {0, 2}, {4, 1}}));

    // Over: every glint has gone and the next sweep waits 3 to 7 s.
    step(600);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(fx->isSweeping());
    EXPECT_GE(fx->nextTryWaitMs(), BlinkFx::min_period);
    EXPECT_LE(fx->nextTryWaitMs(), BlinkFx::max_period);
}

TEST_F(BoardEffects, GlintsGoWithTheirCellsWhenTheNextLevelStarts) {
    play(1);
    BlinkFx* fx = board()->blink_fx.get();
    fx->_period->stop();
    fill(2, 4);
    fx->onTick();
    ASSERT_EQ(board()->LYR_PARTICLES->numChildren(), 1);
    ASSERT_EQ(game->playLevel(2, 0), 1);
    EXPECT_EQ(board()->LYR_PARTICLES->numChildren(), 0);
    step(1000);
}

TEST_F(BoardEffects, PictureViewFadesBoardAndSidebarOutAndBack) {
    play(1);
    HideBoard* view = HideBoard::instance();
    ASSERT_NE(view, nullptr);
    const auto alphas = [&] { return std::pair{board()->_alpha, sidebar()->_alpha}; };
    const auto show = [&](int way) {
        if (way == 0)
            pressKey(KeyCode::TILDE);
        else
            sidebar()->bn_picture->click->raise(sidebar()->bn_picture);
    };
    const std::function<void()> hides[] = {[] { pressKey(KeyCode::TILDE); },
                                           [] { pressKey(KeyCode::ESC); },
                                           [] { APP::mouse->dn->raise(APP::mouse); }};
    for (int way = 0; way < 2; ++way)
        for (const auto& hide : hides) {
            show(way);
            EXPECT_TRUE(view->isFading());
            step(300);
            EXPECT_EQ(alphas(), (std::pair{0.0f, 0.0f}));
            EXPECT_FALSE(view->isFading());
            hide();
            step(300);
            EXPECT_EQ(alphas(), (std::pair{1.0f, 1.0f}));
        }
}

TEST_F(BoardEffects, TheOppositeKeyInMidFadeDropsTheRunningFade) {
    play(1);
    HideBoard* view = HideBoard::instance();
    pressKey(KeyCode::TILDE);
    step(20);
    const float half_way = board()->_alpha;
    EXPECT_GT(half_way, 0.0f);
    EXPECT_LT(half_way, 1.0f);
    // The way back is shorter than what is left of the way out: were the
    // fade-out still running, it would end last and leave the board unseen.
    pressKey(KeyCode::TILDE);
    step(50);
    EXPECT_GT(board()->_alpha, half_way);
    for (int frame = 0; frame < 40; ++frame)
        step(10);
    EXPECT_EQ(board()->_alpha, 1.0f);
    EXPECT_EQ(sidebar()->_alpha, 1.0f);
    EXPECT_FALSE(view->isFading());
}

TEST_F(BoardEffects, NothingOfTheEffectsOutlivesTheGame) {
    const auto inUse = [] {
        return std::vector<std::size_t>{
            PoolOfWait::instance().created() - PoolOfWait::instance().count(),
            PoolOfFrameTween::instance().created() - PoolOfFrameTween::instance().count(),
            PoolOfAlpha::instance().created() - PoolOfAlpha::instance().count(),
            PoolOfSprite::instance().created() - PoolOfSprite::instance().count(),
            PoolOfPeriod::instance().created() - PoolOfPeriod::instance().count(),
            PoolOfTImage::instance().created() - PoolOfTImage::instance().count()};
    };
    closeGame();
    const std::vector<std::size_t> before = inUse();

    openGame();
    setRemoveTiles(0);
    play(1);
    board()->blink_fx->_period->stop();
    fill(2, 4);
    fill(0, 2);
    // A sweep, a cross-fade and a fade of the picture view, all half-way.
    board()->blink_fx->onTick();
    ASSERT_EQ(game->playLevel(21, 0), 1);
    pressKey(KeyCode::TILDE);
    step(100);
    ASSERT_TRUE(GameBackgrounds::instance()->isFading());
    closeGame();

    EXPECT_EQ(inUse(), before);
    EXPECT_EQ(GameBackgrounds::instance(), nullptr);
    EXPECT_EQ(HideBoard::instance(), nullptr);
}
