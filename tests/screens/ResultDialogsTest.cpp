// The level result dialogs: the complete dialog's stars and statistic lines,
// the failed dialog's replay keys, Next, the tips and the effects on the way
// out.
#include "framework/input/AppKeyboard.h"
#include "framework/input/KeyCode.h"
#include "platform/System.h"
#include "puzzle/CellSkin.h"
#include "screens/ingame/DlgComplete.h"
#include "screens/ingame/DlgFailed.h"
#include "screens/ingame/ResultTips.h"
#include "tests/game/GameFixture.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/text/TTextField.h"

#include <set>

namespace {

// A dialog is on display while it hangs in the game's dialog layer.
bool isShown(DisplayObject* dialog) {
    // Being in the dialog layer is judged only by having a parent: a dialog taken down has none.
    return dialog->parent != nullptr;
}

// Calls `visit` with every object in the tree under `root`.
template <class Visit> void forEachDrawn(const DisplayObjectContainer* root, Visit&& visit) {
    // Visits in depth-first pre-order: each child comes right before its own subtree and after the
    // subtree of the sibling before it, and `root` itself is not passed to `visit`.
    for (std::int32_t i = 0; i < root->numChildren(); ++i) {
        const DisplayObject* child = root->getChildAt(i);
        visit(child);
        if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child))
            forEachDrawn(inner, visit);
    }
}

class ResultDialogs : public GameTest {
protected:
    DlgComplete* complete() const { return ingameDialogs()->complete(); }

    DlgFailed* failed() const { return ingameDialogs()->failed(); }

    void callFairy() {
        // Uses the hints bar's fairy once; in the cases below, each use lowers the dialog's fairy
        // line by one from "5 of 5" and costs one star.
        sidebar()->bar_hints->callFairy(0);
        step(1500);
    }

    // Wins level 1 and lets the dialog's stars and lines settle.
    void winLevelOne() {
        solveSelectedLayer();
        step(2000);
    }

    void loseLevelOne() {
        // Five wrong marks leave the level running, and the sixth ends it with the failed dialog.
        for (int i = 0; i < 6; ++i)
            wrongMark();
        step(400);
    }

    // Counts open cells over the whole grid: more than zero after a loss and zero after a replay
    // shows that the board was rebuilt and not just hidden.
    std::int32_t openCells() const {
        std::int32_t open = 0;
        for (std::int32_t x = 0; x < board()->NUM_COLS; ++x)
            for (std::int32_t y = 0; y < board()->NUM_ROWS; ++y)
                if (board()->GetCellAt(x, y)->IsOpen()) ++open;
        return open;
    }
};

TEST_F(ResultDialogs, StarsAndStatisticLinesFollowFairiesAndMistakes) {
    struct Case {
        int fairies, mistakes, stars;
        const char* fairy_line;
        const char* lantern_line;
    };
    // In these four cases the stars are 3 minus one per fairy and one per mistake (3, 2, 2, 1),
    // and each lantern lost matches one mistake.
    const Case cases[] = {
        {0, 0, 3, "Fairies - 5 of 5", "Lanterns - 5 of 5"},
        {1, 0, 2, "Fairies - 4 of 5", "Lanterns - 5 of 5"},
        {0, 1, 2, "Fairies - 5 of 5", "Lanterns - 4 of 5"},
        {1, 1, 1, "Fairies - 4 of 5", "Lanterns - 4 of 5"},
    };
    ASSERT_EQ(game->playLevel(1, 0), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fairies) + " fairies, " + std::to_string(c.mistakes) +
                     " mistakes");
        // Each case replays the level so its fairies and mistakes start from a fresh board and
        // full bars, not from the last case.
        ASSERT_EQ(game->replayLevel(), 1);
        step(400);
        for (int i = 0; i < c.fairies; ++i)
            callFairy();
        for (int i = 0; i < c.mistakes; ++i)
            wrongMark();
        // Up to one fairy and one mistake never end the level, so the complete dialog must still
        // be down before the win.
        EXPECT_FALSE(isShown(complete()));
        testing::internal::CaptureStdout();
        winLevelOne();
        const std::string out = testing::internal::GetCapturedStdout();
        // The win prints a summary line; for the case {1, 1, 1} it must contain `Level 1 "Tree"
        // complete: 1`.
        EXPECT_NE(out.find("Level 1 \"Tree\" complete: " + std::to_string(c.stars)),
                  std::string::npos)
            << out;
        ASSERT_TRUE(isShown(complete()));
        EXPECT_EQ(complete()->starsShown(), c.stars);
        EXPECT_TRUE(showsText(complete(), c.fairy_line));
        EXPECT_TRUE(showsText(complete(), c.lantern_line));
        EXPECT_TRUE(showsText(complete(), "Tree"));
        // Stars earned are lit, the others stay dark places.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(complete()->_stars[static_cast<std::size_t>(i)].spr->_alpha,
                      i < c.stars ? 1.0f : 0.0f)
                << "star " << i;
        // The Tree has 17 picture cells.
        EXPECT_EQ(complete()->pictureTiles(), 17);
        // Closing the dialog here makes sure that the next case's check above starts with it down.
        complete()->hide.raise();
        step(400);
    }
}

TEST_F(ResultDialogs, ColourPictureTakesTheColoursOfItsCells) {
    // This level has more than one layer, so it is won only when each layer is solved.
    ASSERT_EQ(game->playLevel(1001, 1), 1);
    // Solves layer after layer and stops once the dialog appears or the layers run out.
    for (std::int32_t i = 0; i < board()->layerCount() && !isShown(complete()); ++i) {
        solveSelectedLayer();
        step(300);
    }
    step(1000);
    ASSERT_TRUE(isShown(complete()));
    std::set<std::int32_t> expected;
    std::int32_t cells = 0;
    // '.' marks an empty cell, and any other character is a digit whose value picks the cell's
    // colour.
    for (const std::string& row : grid())
        for (char c : row)
            if (c != '.') {
                ++cells;
                expected.insert(CellSkin::colorRgb(c - '0'));
            }
    EXPECT_EQ(complete()->pictureTiles(), cells);
    std::set<std::int32_t> shown;
    std::int32_t drawn = 0;
    // Only objects drawing this image are counted as picture tiles; other sprites in the dialog
    // are passed over.
    const platform::Image* tile = TRes::instance().image("pic-tile");
    forEachDrawn(complete(), [&](const DisplayObject* at) {
        if (at->_img != tile) return;
        ++drawn;
        // Packs red, green and blue into one int, red highest, so the result can be compared with
        // the values in `expected`.
        shown.insert(at->_r << 16 | at->_g << 8 | at->_b);
    });
    EXPECT_EQ(drawn, cells);
    EXPECT_EQ(shown, expected);
}

TEST_F(ResultDialogs, FailedDialogShowsOnTheSixthMistakeAndItsKeysReplayFromAnEmptyBoard) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    // The same lose-and-replay run is made once for each key, and both must restart the level.
    for (std::int32_t key : {KeyCode::F5, KeyCode::ENTER}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(game->replayLevel(), 1);
        step(400);
        for (int i = 0; i < 5; ++i)
            wrongMark();
        EXPECT_FALSE(isShown(failed()));
        testing::internal::CaptureStdout();
        wrongMark();
        step(400);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("Level 1 \"Tree\" lost: 0 stars"), std::string::npos) << out;
        ASSERT_TRUE(isShown(failed()));
        EXPECT_TRUE(showsText(failed(), "LEVEL FAILED"));
        // A nonzero count here is what makes the zero after the key press prove a reset.
        EXPECT_GT(openCells(), 0);

        pressKey(key);
        step(600);
        EXPECT_FALSE(isShown(failed()));
        EXPECT_EQ(game->levelNum(), 1);
        EXPECT_EQ(game->isShown(), 1);
        EXPECT_EQ(game->levelEnd(), 0);
        EXPECT_EQ(openCells(), 0);
        // After the replay the error bar is back at full capacity and all three stars remain.
        EXPECT_EQ(sidebar()->bar_errors->remains, BarErrors::CAPACITY);
        EXPECT_EQ(sidebar()->bar_stars->remains(), 3);
    }
}

TEST_F(ResultDialogs, EscOnTheFailedDialogOnlyClosesItAndLevelsAsksForTheLevelSelection) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    loseLevelOne();
    ASSERT_TRUE(isShown(failed()));
    EventCount game_hides;
    // Counts hides of the game screen itself, apart from the dialog's own closing.
    count(&game->hide, game_hides);
    pressKey(KeyCode::ESC);
    step(400);
    EXPECT_FALSE(isShown(failed()));
    EXPECT_EQ(game->isShown(), 0);
    // The lost board is not left to play on: the game screen goes too.
    EXPECT_EQ(game_hides.raised, 1);

    // "Play" brings the game screen back, without the old dialog.
    game->show.raise();
    step(400);
    EXPECT_FALSE(isShown(failed()));
    EventCount levels;
    // Counts requests for the level selection screen from here on.
    count(GameEvents::show_levels.get(), levels);
    ASSERT_EQ(game->replayLevel(), 1);
    step(400);
    loseLevelOne();
    ASSERT_TRUE(isShown(failed()));
    // The button is clicked by raising its event directly, without a key or pointer.
    failed()->bn_levels->click->raise();
    step(400);
    EXPECT_EQ(levels.raised, 1);
    // It waits under the level selection, so cancelling that does not leave
    // the lost board to play on; a level started from there closes it.
    EXPECT_TRUE(isShown(failed()));
    // Starting a level while the dialog waits under the level selection must close it.
    ASSERT_EQ(game->replayLevel(), 1);
    step(400);
    EXPECT_FALSE(isShown(failed()));
}

TEST_F(ResultDialogs, NextPlaysTheOfferedLevelAndLevelsLeavesTheDialogOpen) {
    // Writes a level 2 with a border ring of cells around an empty 3x3 middle, so the game has a
    // next level to offer.
    writeLevel(2, "*****\n*...*\n*...*\n*...*\n*****\n");
    ASSERT_EQ(game->playLevel(1, 0), 1);
    winLevelOne();
    ASSERT_TRUE(isShown(complete()));
    ASSERT_EQ(game->nextLevel(), 2);

    EventCount levels;
    count(GameEvents::show_levels.get(), levels);
    // The levels request is raised at once, with no step, and the dialog stays up beneath it.
    complete()->bn_levels->click->raise();
    EXPECT_EQ(levels.raised, 1);
    EXPECT_TRUE(isShown(complete()));

    // On the complete dialog ENTER plays the offered level 2, not a replay of level 1.
    pressKey(KeyCode::ENTER);
    step(600);
    EXPECT_FALSE(isShown(complete()));
    EXPECT_EQ(game->levelNum(), 2);
    EXPECT_EQ(game->isShown(), 1);
    EXPECT_EQ(openCells(), 0);
}

TEST_F(ResultDialogs, F5OnTheCompleteDialogReplaysTheLevel) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    winLevelOne();
    ASSERT_TRUE(isShown(complete()));
    pressKey(KeyCode::F5);
    step(600);
    EXPECT_FALSE(isShown(complete()));
    EXPECT_EQ(game->levelNum(), 1);
    EXPECT_EQ(game->isShown(), 1);
    EXPECT_EQ(openCells(), 0);
}

TEST(ResultTips, NeverTheSameTipTwiceInARow) {
    // A fixed seed makes the 2000 draws below repeat the same way each run.
    platform::seedRandom(12345);
    TipPicker picker;
    std::int32_t previous = picker.next();
    std::vector<int> seen(result_tips::COUNT, 0);
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t tip = picker.next();
        // Each draw is checked against the one just before it, so a tip may come again, but never
        // twice in a row.
        ASSERT_NE(tip, previous) << "draw " << i;
        ASSERT_GE(tip, 0);
        ASSERT_LT(tip, result_tips::COUNT);
        ++seen[static_cast<std::size_t>(tip)];
        previous = tip;
    }
    // Across 2000 draws every tip in the range must come up at least once.
    for (int i = 0; i < result_tips::COUNT; ++i)
        EXPECT_GT(seen[static_cast<std::size_t>(i)], 0) << "tip " << i << " never drawn";
}

TEST(ResultTips, TipsAreLaidOutWithoutTheirTrailingLineBreak) {
    EXPECT_EQ(result_tips::displayText(37), "Kittens are fluffy.");
    EXPECT_EQ(std::string(result_tips::table()[37]), "Kittens are fluffy.\r\n");
    const std::string last = result_tips::displayText(43);
    // `rfind` from position 0 only matches at the start, so this checks that tip 43's display text
    // begins with that line, its \r\n included.
    EXPECT_EQ(last.rfind("A penny saved is a penny earned.\r\n", 0), 0u) << last;
    // Index 44 gives an empty display text.
    EXPECT_EQ(result_tips::displayText(44), "");
}

TEST_F(ResultDialogs, ShownAgainTheDialogShowsAnotherTip) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    winLevelOne();
    const std::string first = result_tips::displayText(complete()->tipIndex());
    EXPECT_FALSE(first.empty());
    // The tip is checked on screen by its display text, without the trailing line break.
    EXPECT_TRUE(showsText(complete(), first));
    pressKey(KeyCode::F5);
    step(600);
    winLevelOne();
    // After an F5 replay and a second win, the earlier tip must not be on screen.
    EXPECT_FALSE(showsText(complete(), first));
}

TEST_F(ResultDialogs, AQuickReplayWhileTheEffectsRunLeavesNothingBehind) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    solveSelectedLayer();
    // The stars are landing and sparkling; fireworks have started.
    step(1400);
    ASSERT_TRUE(isShown(complete()));
    EXPECT_GT(complete()->liveParticles(), 0);
    pressKey(KeyCode::F5);
    // F5 must clear the particles at once, before any step, and none may come back in the
    // following step.
    EXPECT_EQ(complete()->liveParticles(), 0);
    step(100);
    EXPECT_EQ(complete()->liveParticles(), 0);
    // Won again and taken down in the middle of the effects.
    solveSelectedLayer();
    step(1400);
    EXPECT_GT(complete()->liveParticles(), 0);
    // Closing and reopening the game in the middle of the effects must leave the dialog down.
    closeGame();
    openGame();
    EXPECT_FALSE(isShown(ingameDialogs()->complete()));
}

TEST_F(ResultDialogs, TheCompleteDialogLetsGoOfItsListenersWhenFreed) {
    DlgComplete* dialog = complete();
    EventCount heard;
    // Bound as the sounds bind them, from outside the dialog.
    std::vector<FHandler*> outside;
    // Binds a counting handler to each of the four effect events from outside the dialog, the way
    // an outside listener would.
    for (FEvent* event : std::initializer_list<FEvent*>{&dialog->star_a_show, &dialog->star_b_show,
                                                        &dialog->star_c_show, &dialog->firework})
        outside.push_back(event->bind<&EventCount::onRaise>(&heard));
    closeGame();
    // The pooled dialog's events, raised again, reach nobody.
    for (FEvent* event : std::initializer_list<FEvent*>{&dialog->star_a_show, &dialog->star_b_show,
                                                        &dialog->star_c_show, &dialog->firework}) {
        // After the game closes, each event must have no handler left, including the ones bound
        // from outside.
        EXPECT_EQ(event->count(), 0) << event->name;
        event->raise();
    }
    EXPECT_EQ(heard.raised, 0);
    // The test bound these handlers, so it frees them itself once the check is done.
    for (FHandler* handler : outside)
        handler->free();
}

} // namespace
