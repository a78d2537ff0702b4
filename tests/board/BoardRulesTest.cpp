// Loading a level, crossing settled clue numbers, marking the cells that
// must be empty, and the completion of layers and levels.
#include "tests/board/BoardFixture.h"

#include "framework/pools/FloatPoint.h"
#include "framework/pools/TKeyValue.h"
#include "framework/resources/TRes.h"
#include "persist/TOptions.h"
#include "platform/Files.h"

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace {

class BoardRules : public BoardFixture {
protected:
    void TearDown() override {
        if (TOptions* options = TOptions::instance()) options->free();
        if (!data.empty()) {
            platform::setDataFolderOverride("");
            std::filesystem::remove_all(data);
        }
        BoardFixture::TearDown();
    }

    // An options store of its own, so auto-cross can be switched off.
    TOptions* options() {
        if (TOptions* existing = TOptions::instance()) return existing;
        data =
            (std::filesystem::temp_directory_path() / ("tt2-board-" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(data);
        platform::setDataFolderOverride(data);
        return TOptions::Create();
    }

    // Opens a cell as the fill tool finally does.
    void fill(int x, int y) { open(cell(x, y), true); }
    void markEmpty(int x, int y) { open(cell(x, y), false); }

    std::string data;
};

TEST_F(BoardRules, LoadingBuildsCellsCluesAndCounts) {
    loadMono({"##.#.", ".....", "#####"});
    EXPECT_EQ(board->NUM_COLS, 5);
    EXPECT_EQ(board->NUM_ROWS, 3);
    EXPECT_EQ(board->layerCount(), 1);
    EXPECT_EQ(board->getLayerKeyValAt(0)->key, "0");
    EXPECT_EQ(board->pictureCellsLeft(), 8);
    EXPECT_EQ(board->rules().toFind(0), 8);
    EXPECT_EQ(rowClues(0), "2 1");
    EXPECT_EQ(rowClues(2), "5");
    EXPECT_EQ(colClues(0), "1 1");
    EXPECT_EQ(colClues(4), "1");
    // A line without picture cells: clue 0, crossed, its cells open as empty
    // before play starts and without a `correct`.
    EXPECT_EQ(rowClues(1), "[0]");
    EXPECT_EQ(picture(), "-----/xxxxx/-----");
    EXPECT_EQ(corrects.count, 0);
    EXPECT_EQ(board->getLayerAt(1), nullptr);
    EXPECT_EQ(board->getLayerAt(-1), nullptr);
    EXPECT_EQ(board->GetCellAt(5, 0), nullptr) << "outside the level";
    EXPECT_EQ(board->GetCellAt(0, -1), nullptr);
}

TEST_F(BoardRules, LabelsReadInGroupOrderAndPanelsFitTheWidest) {
    TRes::instance().LoadFonts();
    loadMono({"#.##.###", "........", "#######."});
    const PArray* row = layer(0)->row_labels->ItemAs<PArray>(0);
    ASSERT_EQ(row->length(), 3);
    const auto* first = row->ItemAs<GroupOfPieces>(0);
    const auto* last = row->ItemAs<GroupOfPieces>(2);
    EXPECT_FLOAT_EQ(last->_x, -27.0f) << "the last group is nearest to the grid";
    EXPECT_LT(first->_x, row->ItemAs<GroupOfPieces>(1)->_x);
    EXPECT_GT(first->textWidth(), 0.0f);
    // The row panel reaches just past the far side of the first number.
    FloatPoint* sizes = board->get_panels_sizes();
    EXPECT_FLOAT_EQ(sizes->_x, -first->_x + std::floor(first->textWidth() * 0.5f) + 1);
    EXPECT_GT(sizes->_y, 0.0f);
    sizes->free();
    const PArray* column = layer(0)->col_labels->ItemAs<PArray>(0);
    ASSERT_EQ(column->length(), 2) << "column 0 reads 1 1 from the top";
    EXPECT_LT(column->ItemAs<GroupOfPieces>(0)->_y, column->ItemAs<GroupOfPieces>(1)->_y);
}

TEST_F(BoardRules, ATwoDigitClueEndsWhereASingleDigitDoes) {
    TRes::instance().LoadFonts();
    loadMono({"############.", "###########.#"});
    const auto rightEdge = [this](std::int32_t row) {
        const PArray* labels = layer(0)->row_labels->ItemAs<PArray>(row);
        const auto* last = labels->ItemAs<GroupOfPieces>(labels->length() - 1);
        return last->_x + std::ceil(last->textWidth() * 0.5f);
    };
    // Row 0 ends in "12", row 1 in "1".
    EXPECT_LE(rightEdge(0), rightEdge(1));
}

TEST_F(BoardRules, ASettledGroupIsCrossedAndItsEmptyNeighboursMarked) {
    loadMono({"##.#.", "#....", "#####", "....#", "#...#"});
    fill(0, 0);
    EXPECT_EQ(rowClues(0), "2 1") << "half a group is not settled";
    fill(1, 0);
    EXPECT_EQ(rowClues(0), "[2] 1");
    advance(300);
    // Auto-cross: the cell after the group is empty for sure.
    EXPECT_EQ(picture().substr(0, 5), "##x--");
    EXPECT_EQ(corrects.count, 2) << "automatic marks are not player actions";
    fill(3, 0);
    advance(300);
    EXPECT_EQ(rowClues(0), "[2] [1]");
    EXPECT_EQ(picture().substr(0, 5), "##x#x");
}

TEST_F(BoardRules, CrossingTheOnlyClueOfARowMarksTheRestOfTheRowAndRescansItsColumns) {
    // Column 0 reads "1 1" over six rows. Its open cell in row 2 could be
    // either group until row 0 is known to be empty.
    loadMono({"..#..", ".####", "#####", ".####", ".####", "#####"});
    fill(0, 2);
    advance(300);
    EXPECT_EQ(colClues(0), "1 1");
    fill(2, 0);
    advance(300);
    EXPECT_EQ(rowClues(0), "[1]");
    EXPECT_EQ(picture().substr(0, 5), "xx#xx");
    EXPECT_TRUE(cell(0, 0)->isOpenNone());
    EXPECT_FALSE(cell(0, 0)->openedByMistake());
    // The rescan of column 0 settles its first group, which marks the cells
    // on either side of it.
    EXPECT_EQ(colClues(0), "[1] 1");
    EXPECT_EQ(picture(), "xx#xx/x----/#----/x----/-----/-----");
}

TEST_F(BoardRules, WithAutoCrossOffOnlyTheClueIsCrossed) {
    options()->auto_cross = 0;
    loadMono({"..#..", "#####"});
    fill(2, 0);
    advance(300);
    EXPECT_EQ(rowClues(0), "[1]");
    EXPECT_EQ(picture(), "--#--/-----");
    // Switching it on rescans every line and marks what is settled.
    options()->auto_cross = 1;
    GameEvents::auto_cross_on->raise();
    advance(300);
    EXPECT_EQ(rowClues(0), "[1]");
    EXPECT_EQ(picture(), "xx#xx/-----");
}

TEST_F(BoardRules, AnOpenGroupThatCouldStillBeAnotherStaysUncrossed) {
    loadMono({"#.#..", "#####"});
    fill(2, 0);
    // Clue "1 1" over "??#??": the open cell may be either group.
    EXPECT_EQ(rowClues(0), "1 1");
    fill(0, 0);
    EXPECT_EQ(rowClues(0), "[1] [1]");
    advance(300);
    EXPECT_EQ(picture(), "#x#xx/-----");
}

TEST_F(BoardRules, TheLastPictureCellCompletesTheLevelWithTheStarsLeft) {
    loadMono({"#.", ".#"});
    game.stars = 2;
    fill(0, 0);
    EXPECT_EQ(level_completes.count, 0);
    EXPECT_EQ(layer_completes.count, 0);
    markEmpty(1, 0);
    EXPECT_EQ(board->pictureCellsLeft(), 1);
    fill(1, 1);
    EXPECT_EQ(board->pictureCellsLeft(), 0);
    EXPECT_EQ(layer_completes.count, 1);
    ASSERT_EQ(level_completes.count, 1);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0], std::make_pair(7, 2));
}

TEST_F(BoardRules, AfterTheLevelIsLostOpenedCellsNoLongerCount) {
    loadMono({"##", "##"});
    game.failed.raise();
    fill(0, 0);
    EXPECT_EQ(board->pictureCellsLeft(), 4);
    // A new level counts again.
    loadMono({"#."});
    fill(0, 0);
    EXPECT_EQ(level_completes.count, 1);
}

TEST_F(BoardRules, SolutionQueriesNeedACellOfTheRightKind) {
    loadMono({"##.##"});
    fill(0, 0);
    const BoardLayer* at = layer(0);
    EXPECT_EQ(at->isRowRunOpen(cell(0, 0)), 0);
    fill(1, 0);
    EXPECT_EQ(at->isRowRunOpen(cell(0, 0)), 1);
    fill(4, 0);
    EXPECT_EQ(at->rowRunIndex(cell(4, 0)), 1);
    EXPECT_EQ(at->columnRunIndex(cell(4, 0)), 0);
    std::int32_t start = -1, end = -1;
    at->rowRunSpan(cell(3, 0), &start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 4);
    EXPECT_THROW(at->isRowRunOpen(cell(3, 0)), std::runtime_error) << "closed";
    EXPECT_THROW(at->rowRunIndex(cell(2, 0)), std::runtime_error) << "not a picture cell";
    EXPECT_THROW(at->rowRunSpan(cell(2, 0), &start, &end), std::runtime_error);
}

} // namespace
