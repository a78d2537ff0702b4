// Bringing back a saved level from its record, and records that do not fit.
#include "tests/board/BoardFixture.h"

#include "puzzle/LevelSerializer.h"

namespace {

// A game in play as the saved record sees it: only its opened cells and
// selected layer matter to the board.
struct GameInPlay : LevelStateSource {
    std::int32_t level = 0;
    std::vector<std::vector<OpenedCell>> layers;
    std::int32_t layer_index = 0;

    std::int32_t levelNum() const override { return level; }
    std::int32_t nextLevel() const override { return level + 1; }
    std::int32_t levelEnd() const override { return 0; }
    std::int32_t isShown() const override { return 1; }
    std::int32_t isStarExist(std::int32_t) const override { return 1; }
    std::int32_t mistakes_capacity() const override { return 0; }
    std::int32_t isMistake(std::int32_t) const override { return 0; }
    std::int32_t hints_capacity() const override { return 0; }
    std::int32_t isHintAvailable(std::int32_t) const override { return 0; }
    std::int32_t layerCount() const override { return static_cast<std::int32_t>(layers.size()); }
    std::vector<OpenedCell> openedCells(std::int32_t layer) const override {
        return layers.at(static_cast<std::size_t>(layer));
    }
    std::int32_t layerIndex() const override { return layer_index; }
};

class Restore : public BoardFixture {
protected:
    void TearDown() override {
        record->free();
        BoardFixture::TearDown();
    }

    // The record captures a game with one list of (column, row, filled) per
    // layer, as a profile save does.
    void store(const std::vector<std::vector<std::array<int, 3>>>& layers, int layer_index = 0) {
        GameInPlay in_play;
        in_play.level = game.level;
        for (const auto& cells : layers) {
            auto& opened = in_play.layers.emplace_back();
            for (const auto& c : cells)
                opened.push_back({c[0], c[1], c[2]});
        }
        in_play.layer_index = layer_index;
        record->setSource(&in_play);
        record->load_game_state();
        record->setSource(nullptr);
    }

    LevelSerializer* record = LevelSerializer::create(nullptr);
};

TEST_F(Restore, OpenCellsComeBackWithTheirCountsAndCrossings) {
    loadMono({"##.", "#.#"});
    store({{{0, 0, 1}, {1, 0, 1}, {2, 0, 0}, {1, 1, 0}}});
    board->load_state(record);
    EXPECT_EQ(picture(), "##x/-x-");
    EXPECT_EQ(board->pictureCellsLeft(), 2);
    EXPECT_EQ(board->rules().found(0), 2);
    EXPECT_EQ(rowClues(0), "[2]");
    EXPECT_EQ(corrects.count, 0) << "restoring is not playing";
    EXPECT_EQ(level_completes.count, 0);
}

TEST_F(Restore, AFinishedRecordCompletesTheLevel) {
    loadMono({"#.", ".#"});
    store({{{0, 0, 1}, {1, 1, 1}}});
    board->load_state(record);
    EXPECT_EQ(layer_completes.count, 1);
    EXPECT_EQ(level_completes.count, 1);
}

TEST_F(Restore, AColourLevelComesBackOnItsStoredLayer) {
    loadColour({"0011", "2233"});
    store({{{0, 0, 1}, {1, 0, 1}}, {{2, 0, 1}}, {}, {{0, 0, 0}}}, 2);
    board->load_state(record);
    EXPECT_EQ(board->layerIndex(), 2);
    EXPECT_TRUE(layer(0)->isComplete());
    EXPECT_EQ(layer_completes.count, 1) << "each complete layer is announced";
    EXPECT_EQ(layer_completes.senders[0], layer(0));
    // A colour opened on its layer shows on the others.
    const TCell* shown = layer(3)->GetCellAt(2, 0);
    EXPECT_TRUE(shown->isOpenNone());
    EXPECT_EQ(markImage(shown), layer(1)->GetCellAt(2, 0)->someImage());
    EXPECT_EQ(board->pictureCellsLeft(), 5);
}

TEST_F(Restore, CellsThatDoNotFitAreIgnored) {
    loadMono({"##.", "#.#"});
    store({{{3, 0, 1},     // past the last column
            {0, 2, 1},     // past the last row
            {-1, 0, 1},    // before the first column
            {255, 255, 1}, // far outside the 20 x 15 array
            {2, 0, 1},     // an empty cell stored as filled
            {0, 1, 0},     // a picture cell stored as empty
            {0, 0, 1},
            {0, 0, 1}}}); // the same cell twice counts once
    board->load_state(record);
    EXPECT_EQ(picture(), "#--/---");
    EXPECT_EQ(board->pictureCellsLeft(), 3);
    EXPECT_EQ(board->rules().found(0), 1);
}

TEST_F(Restore, ARecordOfAnotherShapeLeavesTheCellsAlone) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::array<int, 3>>> layers;
        int layer_index;
    };
    const Case cases[] = {
        {"one layer too many", {{{0, 0, 1}}, {}, {}, {}, {}}, 1},
        {"one layer too few", {{{0, 0, 1}}, {}, {}}, 1},
        {"a layer index outside the level", {}, 40},
        {"a negative layer index", {}, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadColour({"0011", "2233"});
        store(c.layers, c.layer_index);
        board->load_state(record);
        EXPECT_EQ(picture(0), "--xx/xxxx") << "only the lines without colour 0 are open";
        EXPECT_EQ(board->pictureCellsLeft(), 8);
        const int expected = c.layer_index >= 0 && c.layer_index < 4 ? c.layer_index : 0;
        EXPECT_EQ(board->layerIndex(), expected);
    }
    // No layer list at all, and no record.
    loadColour({"0011", "2233"});
    record->reset();
    board->load_state(record);
    board->load_state(nullptr);
    EXPECT_EQ(board->pictureCellsLeft(), 8);
}

} // namespace
