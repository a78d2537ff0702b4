// The unfinished level travels with the profile: saved while in play,
// offered by "play" after the profile is loaded again, and restored with its
// marks, lanterns, fairies and stars. After a win the next level is chosen.
#include "GameFixture.h"

#include "framework/pools/IntRect.h"
#include "puzzle/LevelSerializer.h"
#include "widgets/text/TTextField.h"

namespace {

std::vector<std::string> openCells(TBoard* board) {
    std::vector<std::string> cells;
    for (std::int32_t x = 0; x < board->NUM_COLS; ++x)
        for (std::int32_t y = 0; y < board->NUM_ROWS; ++y)
            if (board->GetCellAt(x, y)->IsOpen())
                cells.push_back(std::to_string(x) + "," + std::to_string(y));
    return cells;
}

TEST_F(GameTest, UnfinishedLevelComesBackAfterARestart) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    fill(1, 0);
    wrongMark();
    sidebar()->bar_hints->callFairy(2);
    step(1500);
    const auto opened = openCells(board());
    TOptions::instance()->_save_profile();

    // A new run: the store and the game are made again from the files.
    restartFromFiles();
    EXPECT_EQ(game->nextLevel(), 1);
    EXPECT_EQ(game->isShown(), 0);
    ASSERT_EQ(game->playNextLevel(), 1);

    EXPECT_EQ(openCells(board()), opened);
    EXPECT_EQ(sidebar()->bar_stars->isStarExist(0), 1);
    EXPECT_EQ(sidebar()->bar_stars->isStarExist(1), 0);
    EXPECT_EQ(sidebar()->bar_stars->isStarExist(2), 0);
    EXPECT_EQ(sidebar()->bar_errors->remains, 4);
    EXPECT_EQ(sidebar()->bar_hints->isHintUsed(2), 1);
    EXPECT_EQ(sidebar()->bar_hints->num_used(), 1);

    // The lost stars stay lost: another mistake takes no further star.
    wrongMark();
    EXPECT_EQ(sidebar()->bar_stars->remains(), 1);
    EXPECT_EQ(sidebar()->bar_errors->remains, 3);
}

TEST_F(GameTest, ColourLevelResumesFromTheProfile) {
    // Not 1001: a record with no level in it names 1001 too.
    ASSERT_EQ(game->playLevel(1005, 1), 1);
    sidebar()->bar_hints->callFairy(-1);
    step(1500);
    wrongMark();
    const auto opened = openCells(board());
    TOptions::instance()->_save_profile();
    restartFromFiles();
    EXPECT_EQ(game->nextLevel(), 1005);
    EXPECT_EQ(game->isMono(), 0);
    ASSERT_EQ(game->playNextLevel(), 1);
    EXPECT_EQ(game->levelNum(), 1005);
    EXPECT_TRUE(game->inColourStage());
    EXPECT_EQ(openCells(board()), opened);
    EXPECT_EQ(sidebar()->bar_hints->clicksLeft(), 4);
    EXPECT_EQ(sidebar()->bar_hints->label_hints->getText(), "4");
    EXPECT_EQ(sidebar()->bar_errors->label_remain->getText(), "4");
    EXPECT_EQ(sidebar()->bar_stars->isStarExist(1), 0);
    EXPECT_EQ(sidebar()->bar_stars->isStarExist(2), 0);
}

TEST_F(GameTest, TheSavedLevelRecordGoesBackToItsPoolWithTheGame) {
    auto& pool = PoolOfLevelSerializer::instance();
    LevelSerializer* record = GameModule::level_state;
    ASSERT_NE(record, nullptr);
    const auto created = pool.created();
    closeGame();
    EXPECT_FALSE(record->inUse());
    openGame();
    EXPECT_EQ(GameModule::level_state, record) << "the next game takes the same record";
    EXPECT_EQ(pool.created(), created);

    // The options store going first gives the record back with the profile;
    // the game then leaves it to whoever took it next.
    TOptions::instance()->free();
    EXPECT_FALSE(record->inUse());
    LevelSerializer* next = LevelSerializer::create(nullptr);
    ASSERT_EQ(next, record);
    closeGame();
    EXPECT_TRUE(next->inUse());
    next->free();
}

TEST_F(GameTest, SavedArraysOfTheWrongLengthKeepTheFreshValues) {
    saveRecord(1, {0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_EQ(sidebar()->bar_stars->remains(), 3);
    EXPECT_EQ(sidebar()->bar_errors->remains, 5);
    EXPECT_EQ(sidebar()->bar_hints->num_used(), 0);
}

TEST_F(GameTest, ReplayStartsFromAnEmptyBoard) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    fill(2, 2);
    wrongMark();
    ASSERT_EQ(game->replayLevel(), 1);
    EXPECT_EQ(game->nextLevel(), 1);
    EXPECT_TRUE(openCells(board()).empty());
    EXPECT_EQ(sidebar()->bar_stars->remains(), 3);
    EXPECT_EQ(sidebar()->bar_errors->remains, 5);
}

TEST_F(GameTest, WinningTheOfferedLevelOffersTheNextOne) {
    game->setNextLevel(1);
    ASSERT_EQ(game->playNextLevel(), 1);
    solveSelectedLayer();
    EXPECT_EQ(game->nextLevel(), 2);
    // The profile saved at the win offers level 2 afresh, after a restart too.
    restartFromFiles();
    EXPECT_EQ(game->nextLevel(), 2);
    ASSERT_EQ(game->playNextLevel(), 1);
    EXPECT_EQ(game->levelNum(), 2);
    EXPECT_TRUE(openCells(board()).empty());
    EXPECT_EQ(sidebar()->bar_stars->remains(), 3);

    // A level chosen while another is offered leaves the offer alone.
    game->show.raise();
    ASSERT_EQ(game->playLevel(1001, 1), 1);
    sidebar()->bar_hints->callFairy(-1);
    for (std::int32_t i = 0; i < board()->layerCount(); ++i) {
        board()->selectLayerAt(i);
        solveSelectedLayer();
    }
    EXPECT_EQ(game->levelEnd(), 1);
    EXPECT_EQ(game->nextLevel(), 2);
    EXPECT_EQ(TOptions::instance()->starsOf(1001), 2);
}

TEST_F(GameTest, LostLevelKeepsTheOfferAndResetsTheRecord) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    for (int i = 0; i < 6; ++i)
        wrongMark();
    EXPECT_EQ(game->levelEnd(), 1);
    EXPECT_EQ(game->nextLevel(), 1);
    EXPECT_TRUE(GameModule::level_state->isEmpty());
}

} // namespace
