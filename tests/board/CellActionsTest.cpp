// What a cell does with each player action, and the events it raises.
#include "tests/board/BoardFixture.h"

#include "puzzle/board/Lightness.h"

namespace {

class CellActions : public BoardFixture {};

// Each case reloads the board and clears both counters, so every action starts on a closed cell
// and is counted alone. With `use_tool`, the Check call comes first. It raises `wrong` at once for
// a wrong choice and opens the cell without showing it. The Mark call then finishes the opening.
// Without `use_tool`, the Mark call alone never raises `wrong`, yet still flags a mistaken
// opening. Each case raises exactly one `correct`, from the target, and the cell always ends
// showing what it truly is.
TEST_F(CellActions, EachActionOpensTheCellAsItTrulyIsAndJudgesIt) {
    struct Case {
        const char* what;
        int x;           // (x, 0) in ".#": column 0 is empty, column 1 a picture cell
        bool use_tool;   // judged at the release (Check*) or marked at once (Mark*)
        bool fill;       // the action: fill or mark empty
        int wrongs;      // `wrong` raised
        int corrects;    // `correct` raised
        bool wrong_flag; // opened by a mistake
        char shows;      // '#' fill image, 'x' empty mark
    };
    const Case cases[] = {
        {"fill a picture cell", 1, true, true, 0, 1, false, '#'},
        {"mark a picture cell empty", 1, true, false, 1, 1, true, '#'},
        {"mark an empty cell empty", 0, true, false, 0, 1, false, 'x'},
        {"fill an empty cell", 0, true, true, 1, 1, true, 'x'},
        {"MarkFilled on an empty cell", 0, false, true, 0, 1, true, 'x'},
        {"MarkNone on a picture cell", 1, false, false, 0, 1, true, '#'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadMono({".#", "##"});
        corrects = {};
        wrongs = {};
        TCell* target = cell(c.x, 0);
        if (c.use_tool) {
            c.fill ? target->CheckFilled() : target->CheckNone();
            EXPECT_EQ(wrongs.count, c.wrongs) << "a wrong choice is told at once";
            EXPECT_EQ(target->IsOpen(), 1) << "the cell counts as open from the judgement";
            // A negative growth means the mark is not shown at all, as opposed to 0, which is
            // shown at no size.
            EXPECT_LT(target->markGrowth(), 0.0f) << "but shows nothing yet";
        }
        c.fill ? target->MarkFilled() : target->MarkNone(0);
        EXPECT_EQ(wrongs.count, c.wrongs);
        EXPECT_EQ(corrects.count, c.corrects);
        ASSERT_EQ(corrects.senders.size(), 1u);
        EXPECT_EQ(corrects.senders[0], target);
        EXPECT_EQ(target->openedByMistake(), c.wrong_flag);
        // '?' stands for a cell that is neither open as a picture cell nor open as empty, so a
        // cell left closed fails against any case.
        EXPECT_EQ(target->IsOpenSome() ? '#' : target->isOpenNone() ? 'x' : '?', c.shows);
        EXPECT_EQ(target->markGrowth(), 1.0f);
    }
}

// `MarkNone(1)` and `openAsItIs` open cells without raising `correct` or `wrong`. Their highlight
// values show that an open cell is lit at 0.403, fainter than the 0.43 of a closed one.
TEST_F(CellActions, SilentAndUnjudgedOpeningsRaiseNothing) {
    loadMono({".#", "##"});
    corrects = {};
    cell(0, 0)->MarkNone(1);
    EXPECT_EQ(cell(1, 0)->openAsItIs(), 1);
    EXPECT_EQ(corrects.count, 0);
    EXPECT_EQ(wrongs.count, 0);
    EXPECT_TRUE(cell(0, 0)->isOpenNone());
    EXPECT_TRUE(cell(1, 0)->IsOpenSome());
    EXPECT_FLOAT_EQ(cell(1, 0)->highlight_value(), 0.403f);
    EXPECT_FLOAT_EQ(cell(1, 1)->highlight_value(), 0.43f);
}

TEST_F(CellActions, WithRemoveTilesAnOpenEmptyCellLosesItsTile) {
    loadMono({".#", "##"});
    // A closed cell shows its tile, bottom-most.
    TCell* empty = cell(0, 0);
    // Taken before the cell is opened, so the test can check afterwards whether that same tile
    // object is still attached.
    DisplayObject* tile = empty->getChildAt(0);
    empty->CheckNone();
    empty->MarkNone(0);
    EXPECT_TRUE(empty->isOpenNone());
    EXPECT_EQ(tile->parent, nullptr);
    TCell* picture = cell(1, 0);
    tile = picture->getChildAt(0);
    picture->CheckFilled();
    picture->MarkFilled();
    EXPECT_EQ(tile->parent, picture) << "a filled cell keeps its tile under the fill";
}

TEST_F(CellActions, TheMarkGrowsAfterItsDelay) {
    loadMono({".#", "##"});
    TCell* target = cell(1, 1);
    target->CheckFilled();
    // By the checks below, growth is still 0 at 80 ms and full by 380 ms, which fits the first
    // argument being the delay and the second the growth time.
    target->tween_mark(0.1f, 0.16f);
    EXPECT_FLOAT_EQ(target->markGrowth(), 0.0f) << "shown at once, at nothing";
    advance(80);
    EXPECT_FLOAT_EQ(target->markGrowth(), 0.0f) << "still waiting";
    advance(300);
    EXPECT_FLOAT_EQ(target->markGrowth(), 1.0f);
}

// The expected values show each byte scaled and held within 0 to 0xFF. For example, 0x80 × 2 is
// 0x100 and is held at 0xFF, and 0xFF × 0.7 is 178.5, which ends as 0xB2 (178). A negative factor
// gives black, like 0. The last two checks show `BoardLayer` and `GroupOfPieces` give the same
// results as the free function.
TEST(Lightness, ScalesEachChannelAndClamps) {
    struct Case {
        std::int32_t rgb;
        float k;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0x808080, 2.0f, 0xFFFFFF}, {0xFFFFFF, 0.7f, 0xB2B2B2},  {0x123456, 1.0f, 0x123456},
        {0x123456, 0.0f, 0x000000}, {0x123456, -1.0f, 0x000000}, {0xFF0080, 0.5f, 0x7F0040},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lightness(c.rgb, c.k), c.expected) << std::hex << c.rgb << " x " << c.k;
    EXPECT_EQ(BoardLayer::lightness(0x808080, 2.0f), 0xFFFFFF);
    EXPECT_EQ(GroupOfPieces::lightness(0xFFFFFF, 0.7f), 0xB2B2B2);
}

TEST(CellIndex, BoardCoordinatesToCells) {
    // Pairs of neighbouring coordinates pin where one cell index gives way to the next, on both
    // sides of zero.
    const std::pair<int, int> cases[] = {{-20, -1}, {-19, 0}, {0, 0},    {18, 0},  {19, 1},
                                         {56, 1},   {57, 2},  {-56, -1}, {-57, -2}};
    for (auto [c, expected] : cases)
        EXPECT_EQ(TBoard::cellIndexAt(c), expected) << "at " << c;
}

} // namespace
