// Colour levels: one layer per colour, what opening a cell does on the other
// layers, completing layers, and moving between them with the layer keys.
#include "tests/board/BoardFixture.h"

#include "framework/input/KeyCode.h"
#include "framework/pools/TKeyValue.h"

#include <string>

namespace {

class Layers : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Each selection report is stored in `selected`. `loadFour` clears that list after
        // loading, so only the reports made by a test are kept.
        bindings.push_back(board->layer_selected.bind<&Layers::onSelected>(this));
        loadFour();
    }

    // Four colours, three cells each; layers in the order the colours first
    // occur: 0, 1, 2, 3.
    void loadFour() {
        // Each colour has three cells: colour 0 at (0,0), (1,0) and (0,2), colour 3 at (2,1),
        // (3,1) and (3,2), and so on. That gives 12 picture cells in all.
        loadColour({"0011", "2233", "0123"});
        selected.clear();
    }

    // Opens every still-closed picture cell of one layer through the fixture's `open`, which may
    // move the selection when the shown layer finishes.
    void complete(int index) {
        BoardLayer* at = layer(index);
        for (int x = 0; x < board->NUM_COLS; ++x)
            for (int y = 0; y < board->NUM_ROWS; ++y)
                if (TCell* c = at->GetCellAt(x, y); c && c->isClosedSome()) open(c, true);
    }

    std::int32_t onSelected(TIntBox* index) {
        // A null box is stored as -1, so a report without an index can be told apart from layer 0.
        selected.push_back(index ? index->Unbox() : -1);
        return 0;
    }

    std::vector<int> selected;
};

TEST_F(Layers, EachColourIsALayerOfItsOwn) {
    ASSERT_EQ(board->layerCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(board->getLayerKeyValAt(i)->key, std::to_string(i));
        EXPECT_EQ(board->rules().toFind(i), 3);
    }
    EXPECT_EQ(board->pictureCellsLeft(), 12);
    EXPECT_EQ(board->layerIndex(), 0);
    EXPECT_EQ(board->lyr->parent, board->LYR_CELLS) << "only the selected layer is shown";
    EXPECT_EQ(layer(1)->parent, nullptr);
    EXPECT_EQ(rowClues(0, 0), "2");
    EXPECT_EQ(rowClues(1, 0), "[0]");
    EXPECT_EQ(colClues(3, 3), "2");
    // (2, 1) holds colour 3, so the filled cell found there belongs to layer 3.
    EXPECT_EQ(board->GetFilledMLCellAt(2, 1), layer(3)->GetCellAt(2, 1));
    EXPECT_EQ(board->GetEmptyMLCellAt(2, 1), layer(0)->GetCellAt(2, 1));
}

// (2, 0) holds colour 1. Opening it there opens the same place on layers 0, 2 and 3 as empty,
// showing colour 1's image. Only the opening on layer 1 raises `correct`.
TEST_F(Layers, AnOpenedColourShowsOnEveryOtherLayer) {
    TCell* red = layer(1)->GetCellAt(2, 0);
    open(red, true);
    for (int i : {0, 2, 3}) {
        const TCell* other = layer(i)->GetCellAt(2, 0);
        EXPECT_TRUE(other->isOpenNone()) << "layer " << i;
        EXPECT_EQ(markImage(other), red->someImage()) << "layer " << i;
    }
    EXPECT_EQ(corrects.count, 1) << "the other layers open silently";
}

// Completing layer 2 while layer 0 is shown removes three cells from the 12 left, but raises no
// layer completion.
TEST_F(Layers, ACellOfAnotherLayerCountsThereButCompletesOnlyTheShownOne) {
    complete(2);
    EXPECT_TRUE(layer(2)->isComplete());
    EXPECT_EQ(layer_completes.count, 0) << "layer 2 is not the shown one";
    EXPECT_EQ(board->layerIndex(), 0);
    EXPECT_EQ(board->pictureCellsLeft(), 9);
}

// Layer 1 finishes unseen first. Finishing the shown layer 0 then raises one completion and skips
// the finished layer 1 to reach 2. Finishing 3 while 2 is shown moves nothing. Finishing 2 leaves
// no layer unfinished, so the selection stays and the level completes. After a reload, finishing
// layer 3 wraps round to 0.
TEST_F(Layers, CompletingTheShownLayerMovesToTheNextUnfinishedOneWrapping) {
    complete(1);
    complete(0);
    EXPECT_EQ(layer_completes.count, 1);
    EXPECT_EQ(board->layerIndex(), 2) << "layer 1 is done already";
    EXPECT_EQ(selected, std::vector<int>{2});
    complete(3);
    EXPECT_EQ(board->layerIndex(), 2) << "not shown: no move";
    complete(2);
    EXPECT_EQ(board->layerIndex(), 2) << "nothing unfinished: the selection stays";
    EXPECT_EQ(level_completes.count, 1);
    loadFour();
    board->selectLayerNum(3);
    complete(3);
    EXPECT_EQ(board->layerIndex(), 0) << "from the last layer on to the first";
}

TEST_F(Layers, TheLayerKeysMoveBetweenUnfinishedLayers) {
    struct Case {
        std::vector<int> done;
        int from;
        std::int32_t key;
        int expected;
    };
    const std::int32_t next[] = {0xBB, 0x6B, 0xDD, 0xBE, 0xA7, 0x27, 0x28, 0x22};
    const std::int32_t prev[] = {0xBD, 0x6D, 0xDB, 0xBC, 0xA6, 0x25, 0x26, 0x21};
    std::vector<Case> cases;
    // Every code in `next` must take layer 3 round to 0, and every code in `prev` must take layer
    // 0 back to 3.
    for (std::int32_t code : next)
        cases.push_back({{}, 3, code, 0});
    for (std::int32_t code : prev)
        cases.push_back({{}, 0, code, 3});
    const std::vector<Case> more = {
        {{1}, 0, 0x27, 2},             // done layers are skipped
        {{0, 1}, 3, KeyCode::HOME, 2}, // first unfinished, before the selected one
        {{0, 1}, 1, KeyCode::HOME, 1}, // the selected one comes first: no move
        {{3}, 0, KeyCode::END_, 2},
        {{}, 2, KeyCode::END_, 3},
        {{0, 1, 2}, 3, 0x27, 3}, // the only one left
        {{}, 1, KeyCode::A, 1},  // not a layer key
    };
    cases.insert(cases.end(), more.begin(), more.end());
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " from " + std::to_string(c.from));
        loadFour();
        board->selectLayerNum(c.from);
        for (int i : c.done)
            complete(i);
        // Completing layers can move the selection on, so `from` is selected again before the key
        // is pressed.
        board->selectLayerNum(c.from);
        key(c.key);
        EXPECT_EQ(board->layerIndex(), c.expected);
    }
}

TEST_F(Layers, SelectionReportsTheNewIndex) {
    // `selectLayerAt` returns 1 only when the selection changes. Picking the shown layer, or an
    // index outside the level such as 9, returns 0, and picking the shown layer raises no report.
    EXPECT_EQ(board->selectLayerAt(0), 0) << "already shown";
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(board->selectLayerAt(2), 1);
    EXPECT_EQ(board->selectLayerAt(9), 0);
    board->selectLayerNum(2);
    EXPECT_EQ(selected, (std::vector<int>{2, 2})) << "selectLayerNum reports even without a change";
    EXPECT_EQ(board->isLastLayer(), 0);
    complete(0), complete(1), complete(3);
    // `isLastLayer` turns 1 once layer 2 is the only unfinished layer.
    EXPECT_EQ(board->isLastLayer(), 1);
}

// With a single layer, layer keys and `selectNextUnfinishedLayer` leave the index at 0, and that
// layer counts as the last.
TEST_F(Layers, AMonochromeLevelHasNoOtherLayerToGoTo) {
    loadMono({"#.", "##"});
    key(0x27);
    EXPECT_EQ(board->layerIndex(), 0);
    EXPECT_EQ(board->selectNextUnfinishedLayer(), 0);
    EXPECT_EQ(board->isLastLayer(), 1);
}

} // namespace
