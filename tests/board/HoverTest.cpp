// The cell under the mouse, and the lights on its row, column and clues.
#include "tests/board/BoardFixture.h"

#include "puzzle/board/TPosHighlighter.h"

#include <algorithm>
#include <vector>

namespace {

class Hover : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Listening starts before the level loads. The count is cleared after loading, so only
        // hovers made by the tests are counted.
        listen(board->cell_hover, hovers);
        loadMono({"#####", "#####", "#####", "#####", "#####"});
        hovers = {};
    }

    // Takes board coordinates in cells, puts the mouse there in screen coordinates, and raises the
    // root check so the board looks at the mouse again.
    void hover(float x, float y) {
        mouse->x = sx(x);
        mouse->y = sy(y);
        root->check->raise();
    }

    TSprite* light(int x, int y) const { return board->highlighter->getLightAt(x, y); }
    // The lights of the clue panels in the light layer: stretched over the
    // row's clues (wide) or the column's (tall), where cell lights are one
    // cell in size.
    enum class Panel { row, column };
    // Walks every child of the light layer and keeps those stretched on the chosen axis. The row
    // panel is wide, so its x scale is not 1; the column panel is tall, so its y scale is not 1.
    std::vector<DisplayObject*> panels(Panel panel) const {
        std::vector<DisplayObject*> found;
        for (std::int32_t i = 0; i < board->LYR_POSHL->numChildren(); ++i) {
            DisplayObject* child = board->LYR_POSHL->getChildAt(i);
            if ((panel == Panel::row ? child->_scale_x : child->_scale_y) != 1.0f)
                found.push_back(child);
        }
        return found;
    }

    Heard hovers;
};

// A report comes only when the cell under the mouse changes. Moving inside cell (1, 1) reports
// nothing. Leaving the board reports null once, and a further move off the board reports nothing
// more.
TEST_F(Hover, TheHoveredCellIsReportedWhenItChanges) {
    hover(1, 1);
    ASSERT_EQ(hovers.count, 1);
    EXPECT_EQ(hovers.senders[0], cell(1, 1));
    hover(1.3f, 0.8f);
    EXPECT_EQ(hovers.count, 1) << "still the same cell";
    hover(-2, 1);
    ASSERT_EQ(hovers.count, 2);
    EXPECT_EQ(hovers.senders[1], nullptr);
    hover(-3, 1);
    EXPECT_EQ(hovers.count, 2);
}

// Switching layers while the mouse stays on (0, 0) is not treated as a change, so the count stays
// at one.
TEST_F(Hover, TheSamePlaceOnAnotherLayerIsNoChange) {
    loadColour({"01", "10"});
    hovers = {};
    hover(0, 0);
    board->selectLayerNum(1);
    hover(0, 0);
    EXPECT_EQ(hovers.count, 1);
}

TEST_F(Hover, MovingAlongARowRelightsOnlyTheColumn) {
    // The 300 ms lets the lights fade in, so their alpha can be checked at full value.
    hover(3, 4);
    advance(300);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(light(x, 4) != nullptr, x != 3) << "row cell " << x;
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(light(3, y) != nullptr, y != 4) << "column cell " << y;
    EXPECT_FLOAT_EQ(light(0, 4)->_alpha, 0.43f);
    ASSERT_EQ(panels(Panel::row).size(), 1u);
    ASSERT_EQ(panels(Panel::column).size(), 1u);
    TSprite* row_light = light(0, 4);
    DisplayObject* row_panel = panels(Panel::row)[0];
    DisplayObject* column_panel = panels(Panel::column)[0];
    EXPECT_FLOAT_EQ(row_panel->_alpha, TPosHighlighter::PANEL_ALPHA);

    // Moving one cell along row 4 keeps the row's light objects and its panel. Only the column is
    // lit again, while the old column panel is still fading out.
    hover(4, 4);
    EXPECT_EQ(light(0, 4), row_light) << "the row stays lit";
    EXPECT_EQ(panels(Panel::row), std::vector<DisplayObject*>{row_panel})
        << "and so does its panel";
    const auto column_panels = panels(Panel::column);
    ASSERT_EQ(column_panels.size(), 2u) << "the old column's panel fades out as the new one lights";
    EXPECT_NE(std::find(column_panels.begin(), column_panels.end(), column_panel),
              column_panels.end());
    EXPECT_NE(light(3, 4), nullptr) << "the cell left behind joins its row's light";
    EXPECT_EQ(light(3, 4)->_img, board->highlighter->CImgH);
    EXPECT_EQ(light(4, 4), nullptr) << "no light under the mouse";
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(light(3, y), nullptr) << "the old column goes dark";
        EXPECT_NE(light(4, y), nullptr) << "the new column lights";
    }
    // Leaving the board puts every light out; a level reset frees them all.
    hover(8, 8);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(light(i, 4), nullptr);
        EXPECT_EQ(light(4, i), nullptr);
    }
    // 400 ms lets every fading light finish, after which the light layer has no children left.
    advance(400);
    EXPECT_EQ(board->LYR_POSHL->numChildren(), 0) << "faded lights are freed";
}

// Cell (0, 2) is opened before hovering in its row, so its light is compared with that of (2, 2),
// which is still closed.
TEST_F(Hover, OpenCellsAreLitAFaintLess) {
    open(cell(0, 2), true);
    hover(1, 2);
    advance(300);
    EXPECT_FLOAT_EQ(light(0, 2)->_alpha, 0.403f);
    EXPECT_FLOAT_EQ(light(2, 2)->_alpha, 0.43f);
}

} // namespace
