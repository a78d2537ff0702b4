// Loading a level: the number's text (embedded, else a plain file), the grid
// of shared values rounded up to whole blocks of five with the picture on the
// bottom edge, and a missing level that must not start anything.
#include "GameFixture.h"

#include "persist/LevelChoice.h"

#include <map>

namespace {

// The number is padded with zeros on the left up to the width. A number longer than the width is
// kept whole, so 12345 at width 4 stays "12345", and width 0 gives the plain digits.
TEST(Int2Str, PadsWithZerosUpToTheWidth) {
    struct Case {
        std::int32_t n, width;
        const char* text;
    } cases[] = {{7, 4, "0007"},      {1001, 4, "1001"}, {0, 4, "0000"},
                 {12345, 4, "12345"}, {5, 0, "5"},       {42, 3, "042"}};
    for (const Case& c : cases)
        EXPECT_EQ(TGame::int2str(c.n, c.width), c.text) << c.n << " " << c.width;
}

// playLevel returns 1 on success. A first play must raise level_reset once, with level 1 as its
// data, and level_start once.
TEST_F(GameTest, LevelOneIsAFiveByFiveTreeWithItsShortRowPadded) {
    EventCount start, reset;
    count(GameEvents::level_start.get(), start);
    count(GameEvents::level_reset.get(), reset);
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_EQ(game->levelName(), "Tree");
    EXPECT_EQ(game->levelNum(), 1);
    EXPECT_EQ(game->isShown(), 1);
    EXPECT_EQ(game->isMono(), 1);
    const std::vector<std::string> tree = {".###.", "#####", "#####", ".###.", "..#.."};
    EXPECT_EQ(grid(), tree);
    EXPECT_EQ(board()->NUM_COLS, 5);
    EXPECT_EQ(board()->NUM_ROWS, 5);
    // EventCount fills in `level` from a TIntBox or TLevelScore it receives, so this check also
    // proves the reset carried a level number.
    EXPECT_EQ(reset.raised, 1);
    EXPECT_EQ(reset.level, 1);
    EXPECT_EQ(start.raised, 1);
}

// The lambda checks that every picture cell of the level in play shows one and the same image, and
// returns that image. Levels 1 and 2 must then give different images.
TEST_F(GameTest, EachMonochromeLevelFillsItsCellsWithAnotherTile) {
    // The tile every picture cell of the level in play shows.
    const auto fillTile = [this]() {
        platform::Image* tile = nullptr;
        for (std::int32_t x = 0; x < board()->NUM_COLS; ++x)
            for (std::int32_t y = 0; y < board()->NUM_ROWS; ++y) {
                const TCell* cell = board()->GetCellAt(x, y);
                if (!cell->isPictureCell()) continue;
                if (!tile) tile = cell->someImage();
                EXPECT_EQ(cell->someImage(), tile) << x << "," << y;
            }
        return tile;
    };
    ASSERT_EQ(game->playLevel(1, 0), 1);
    platform::Image* first = fillTile();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(game->playLevel(2, 0), 1);
    EXPECT_NE(fillTile(), first);
}

// The picture is 7 wide and 12 high, and both sizes are rounded up to multiples of five, giving 10
// by 15. The picture sits on the bottom edge, so rows 0 to 2 are empty, and at the left, so
// columns 7 to 9 are empty. The first text line "*     *" becomes row 3, "#.....#...", and the
// last one becomes row 14.
TEST_F(GameTest, PictureIsRoundedUpToBlocksOfFiveAndRestsOnTheBottom) {
    // Seven columns wide, twelve rows high: 10 x 15, three empty rows on top.
    std::string text = "#n:Tall\n";
    for (int y = 0; y < 12; ++y)
        text += y == 0 ? "*     *\n" : " * * *\n";
    writeLevel(95, text);
    ASSERT_EQ(game->playLevel(95, 0), 1);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 15u);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(rows[y], "..........") << y;
    EXPECT_EQ(rows[3], "#.....#...");
    EXPECT_EQ(rows[14], ".#.#.#....");
    EXPECT_EQ(board()->NUM_COLS, 10);
    EXPECT_EQ(board()->NUM_ROWS, 15);
    EXPECT_EQ(game->levelName(), "Tall");
}

// Without a "#n:" line the name is the number. The 2-by-2 picture is padded to 5 by 5 and sits in
// the bottom-left corner, in rows 3 and 4.
TEST_F(GameTest, ALevelWithoutNameIsCalledByItsNumber) {
    writeLevel(96, "**\n**\n");
    ASSERT_EQ(game->playLevel(96, 0), 1);
    EXPECT_EQ(game->levelName(), "96");
    EXPECT_EQ(grid(), (std::vector<std::string>{".....", ".....", ".....", "##...", "##..."}));
}

// The digits 0 and 1 are two colours, so the board has two layers, and grid() prints each picture
// cell as its layer's key.
TEST_F(GameTest, KindComesFromTheStars) {
    // No "*": a colour level, even with a single colour.
    writeLevel(7001, "#n:Dots\n0 0\n 1 \n");
    ASSERT_EQ(game->playLevel(7001, 1), 1);
    EXPECT_EQ(game->isMono(), 0);
    EXPECT_EQ(grid()[3], "0.0..");
    EXPECT_EQ(grid()[4], ".1...");
    EXPECT_EQ(board()->layerCount(), 2);
    // One "*" in any row makes every other character a filled cell.
    writeLevel(7002, "0 0\n *\n");
    // Both texts start with the line "0 0"; the kind comes from whether a "*" appears, not from
    // the digits.
    ASSERT_EQ(game->playLevel(7002, 1), 1);
    EXPECT_EQ(game->isMono(), 1);
    EXPECT_EQ(grid()[3], "#.#..");
    EXPECT_EQ(board()->layerCount(), 1);
}

// Cells are grouped by colour, with -1 standing for cells without one. The first value seen for a
// key is kept, and every later cell of that key must hold the very same object.
TEST_F(GameTest, CellValuesAreSharedObjects) {
    ASSERT_EQ(game->playLevel(1001, 1), 1);
    const PArray* data = game->_level_data;
    // Every cell of one colour (or of none) holds the same object.
    std::map<std::int32_t, const ObjectFree*> shared;
    std::int32_t cells = 0;
    for (std::int32_t y = 0; y < data->length(); ++y)
        for (ObjectFree* v : *data->ItemAs<PArray>(y)) {
            auto* colour = dynamic_cast<OptionalInt*>(v);
            ASSERT_NE(colour, nullptr);
            const std::int32_t key = colour->some() ? colour->get() : -1;
            EXPECT_EQ(shared.emplace(key, v).first->second, v) << "colour " << key;
            ++cells;
        }
    // More than one distinct value, and more cells than values, show that sharing really took
    // place across several colours.
    EXPECT_GT(shared.size(), 1u);
    EXPECT_GT(cells, static_cast<std::int32_t>(shared.size()));
}

// A refused play returns 0 and prints the missing file's path and a message. It must leave the
// level number, the shown state and the grid unchanged, and raise neither level_start nor
// level_reset.
TEST_F(GameTest, MissingLevelIsReportedAndChangesNothing) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    const auto before = grid();
    EventCount start, reset;
    count(GameEvents::level_start.get(), start);
    count(GameEvents::level_reset.get(), reset);
    testing::internal::CaptureStdout();
    EXPECT_EQ(game->playLevel(77, 0), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("levels/0077"), std::string::npos) << out;
    EXPECT_NE(out.find("Level 77 cannot be played"), std::string::npos) << out;
    EXPECT_EQ(game->levelNum(), 1);
    EXPECT_EQ(game->isShown(), 1);
    EXPECT_EQ(grid(), before);
    EXPECT_EQ(start.raised, 0);
    EXPECT_EQ(reset.raised, 0);

    // Level 1 goes on and is still won as level 1.
    EventCount complete;
    count(GameEvents::level_complete.get(), complete);
    // solveSelectedLayer opens only closed picture cells, so no mistake is made, and the stored
    // score is three stars.
    solveSelectedLayer();
    EXPECT_EQ(complete.raised, 1);
    EXPECT_EQ(complete.level, 1);
    EXPECT_EQ(TOptions::instance()->starsOf(1), 3);
}

// With the game hidden, choosing missing level 78 prints a refusal, leaves the next level at 1 and
// keeps the game screen off the display tree (its parent stays null). A valid choice afterwards
// must still show the game.
TEST_F(GameTest, LevelButtonOfAMissingLevelLeavesThePlayerWhereTheyWere) {
    game->hide.raise();
    step(400);
    LevelChoice missing(78);
    testing::internal::CaptureStdout();
    GameEvents::level_button->raise(&missing);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Level 78 cannot be played; nothing was started"), std::string::npos) << out;
    EXPECT_EQ(game->nextLevel(), 1);
    EXPECT_EQ(game->isShown(), 0);
    EXPECT_EQ(game->parent, nullptr); // the game screen stays hidden

    LevelChoice tree(1);
    GameEvents::level_button->raise(&tree);
    EXPECT_EQ(game->levelNum(), 1);
    EXPECT_EQ(game->isShown(), 1);
    EXPECT_NE(game->parent, nullptr);

    // "Play" with a next level that has no text does not start it either.
    game->setNextLevel(79);
    testing::internal::CaptureStdout();
    game->onBnPlay(nullptr, nullptr);
    const std::string play = testing::internal::GetCapturedStdout();
    EXPECT_NE(play.find("Level 79 cannot be played; level 1 goes on"), std::string::npos) << play;
    EXPECT_EQ(game->levelNum(), 1);
}

// The game in this test has not played any level yet, so after the refusal the level number is
// still 0 and nothing is shown.
TEST_F(GameTest, BrokenLevelTextIsRefusedLikeAMissingOne) {
    // "~" is no colour: the colour table ends at "l".
    writeLevel(7003, "0~0\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(game->playLevel(7003, 1), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("no colour"), std::string::npos) << out;
    EXPECT_EQ(game->levelNum(), 0);
    EXPECT_EQ(game->isShown(), 0);
}

// Playing the level already in play again raises level_start but not level_reset. The filled cell
// (2, 0), a picture cell in the Tree's top row, stays open.
TEST_F(GameTest, PlayingTheLevelInPlayKeepsItsBoard) {
    ASSERT_EQ(game->playLevel(1, 0), 1);
    fill(2, 0);
    EventCount start, reset;
    count(GameEvents::level_start.get(), start);
    count(GameEvents::level_reset.get(), reset);
    ASSERT_EQ(game->playLevel(1, 0), 1);
    EXPECT_EQ(reset.raised, 0);
    EXPECT_EQ(start.raised, 1);
    EXPECT_TRUE(board()->GetCellAt(2, 0)->IsOpen());
}

// Both levels have the same one-star text, so the stage can only come from the number: level 100
// is played in the monochrome stage and level 101 in the colour stage.
TEST_F(GameTest, NextLevelStageFollowsTheNumber) {
    writeLevel(100, "*\n");
    game->setNextLevel(100);
    ASSERT_EQ(game->playNextLevel(), 1);
    EXPECT_FALSE(game->inColourStage());
    writeLevel(101, "*\n");
    game->setNextLevel(101);
    ASSERT_EQ(game->playNextLevel(), 1);
    EXPECT_TRUE(game->inColourStage());
}

} // namespace
