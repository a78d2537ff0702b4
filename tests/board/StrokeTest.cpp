// Strokes of the three buttons: running numbers, previews, judging on
// release, cancelling, and the left button's tool switch.
#include "tests/board/BoardFixture.h"

#include "framework/input/KeyCode.h"
#include "puzzle/board/MarkingTools.h"
#include "puzzle/board/THintLength.h"
#include "puzzle/board/TToolLMB.h"
#include "puzzle/board/TToolLine.h"
#include "puzzle/board/TUserInput.h"
#include "widgets/text/TTextField.h"

namespace {

class Strokes : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        TUserInput* input = board->input.get();
        // Each input event appends its name to `heard`, so a test can check which events a stroke
        // raised and in what order.
        for (FEvent* event : std::initializer_list<FEvent*>{
                 &input->lmb_dn, &input->lmb_up, &input->rmb_dn, &input->rmb_up, &input->mmb_dn,
                 &input->mmb_up, &input->cancel})
            bindings.push_back(event->bind<&Strokes::onStrokeEvent>(this));
        // Row 1 has empty cells at (1, 1) and (3, 1). Every other cell is a picture cell.
        loadMono({"#####", "#.#.#", "#####", "#####"});
        heard.clear();
    }

    std::int32_t onStrokeEvent(ObjectFree*, FEvent* event) {
        if (!heard.empty()) heard += ' ';
        heard += event->name;
        return 0;
    }

    // The running numbers on the board, in the order they were made.
    std::string numbers() const {
        std::string out;
        // Only text fields in the hint layer count as running numbers. Any other children there
        // are skipped.
        for (auto it = board->LYR_HINTS->objectEnumerator(); it.hasNext();) {
            auto* field = dynamic_cast<TTextField*>(it.nextObject());
            if (!field) continue;
            if (!out.empty()) out += ' ';
            out += field->getText();
        }
        return out;
    }

    // The cells the stroke under way previews, as "x,y" pairs in stroke
    // order: the preview pictures lie among the cells, on their places.
    std::string previewed() const {
        std::string out;
        // Every child of the cell layer that is not a cell is taken as a preview picture. Its
        // position divided by the 38-pixel cell size gives its column and row.
        for (auto it = board->lyr->LYR_CELLS->objectEnumerator();
             DisplayObject* shown = it.nextObject();) {
            if (dynamic_cast<TCell*>(shown)) continue;
            if (!out.empty()) out += ' ';
            out += std::to_string(static_cast<int>(shown->_x) / 38) + "," +
                   std::to_string(static_cast<int>(shown->_y) / 38);
        }
        return out;
    }

    std::string heard;
};

TEST_F(Strokes, AStrokeAlongARowNumbersItsCellsAndOpensThemOneAfterAnother) {
    moveTo(0, 0);
    press(0);
    EXPECT_EQ(heard, "lmb dn");
    EXPECT_EQ(previewed(), "0,0") << "the first cell is previewed at once";
    EXPECT_EQ(numbers(), "") << "numbers wait for the first move";
    moveTo(1, 0);
    EXPECT_EQ(numbers(), "1 2");
    moveTo(4, 0);
    EXPECT_EQ(numbers(), "1 2 3 4 5");
    EXPECT_EQ(previewed(), "0,0 1,0 2,0 3,0 4,0");
    EXPECT_EQ(picture(), "-----/-----/-----/-----") << "nothing opens before the release";
    release(0);
    EXPECT_EQ(heard, "lmb dn lmb up");
    EXPECT_EQ(numbers(), "");
    EXPECT_EQ(previewed(), "");
    // 0.16 s / 5 cells: each cell starts 0.032 s after the one before.
    advance(112);
    // Starting above any possible growth lets cell 0 pass the decreasing check. Each later cell
    // started 32 ms after the one before, so it has grown less.
    float previous = 2;
    for (int x = 0; x < 4; ++x) {
        const float scale = cell(x, 0)->markGrowth();
        EXPECT_LT(scale, previous) << "cell " << x;
        EXPECT_GT(scale, 0.0f) << "cell " << x;
        previous = scale;
    }
    EXPECT_FLOAT_EQ(cell(4, 0)->markGrowth(), 0.0f) << "the last cell starts at 0.128 s";
    advance(400);
    EXPECT_EQ(picture().substr(0, 5), "#####");
    EXPECT_EQ(corrects.count, 5);
    EXPECT_EQ(rowClues(0), "[5]");
}

TEST_F(Strokes, CellsAlreadyOpenAreSkippedWithoutATimeSlot) {
    cell(1, 0)->MarkFilled();
    advance(400);
    corrects = {};
    moveTo(0, 0);
    press(0);
    moveTo(2, 0);
    release(0);
    // Three cells make slots of 0.16 s / 3: the open middle one takes none,
    // so the third starts after 0.053 s, not after 0.107 s.
    advance(48);
    EXPECT_FLOAT_EQ(cell(2, 0)->markGrowth(), 0.0f);
    advance(32);
    EXPECT_GT(cell(2, 0)->markGrowth(), 0.0f);
    advance(400);
    EXPECT_EQ(corrects.count, 2);
    EXPECT_EQ(picture().substr(0, 3), "###");
}

TEST_F(Strokes, TheLineFollowsTheLongerDistanceAndTheColumnOnATie) {
    moveTo(0, 0);
    press(0);
    // A move of 2 columns and 1 row follows the row. At (2, 2) the distances tie and the column
    // wins.
    moveTo(2, 1);
    EXPECT_EQ(previewed(), "0,0 1,0 2,0");
    moveTo(2, 2);
    EXPECT_EQ(previewed(), "0,0 0,1 0,2");
    // Outside the board the direction still counts; the line stops at the edge.
    mouse->x = sx(0), mouse->y = sy(9);
    mouse_move.raise(mouse);
    EXPECT_EQ(previewed(), "0,0 0,1 0,2 0,3");
    EXPECT_EQ(numbers(), "1 2 3 4");
    release(0);
}

TEST_F(Strokes, MovingWithinACellKeepsTheNumbers) {
    moveTo(0, 0);
    press(0);
    moveTo(2, 0);
    const DisplayObject* first_number = board->LYR_HINTS->getChildAt(0);
    mouse->x += 10;
    mouse_move.raise(mouse);
    EXPECT_EQ(board->LYR_HINTS->getChildAt(0), first_number);
    EXPECT_EQ(numbers(), "1 2 3");
    release(0);
}

TEST_F(Strokes, ASecondButtonOrEscCancelsWithoutOpeningAnything) {
    struct Case {
        const char* what;
        bool use_esc;
    };
    Heard later_keys;
    // Counts key-downs that reach the root key handler, to show whether Esc went on past the
    // stroke.
    bindings.push_back(root->keys->dn->bind<&Heard::on>(&later_keys));
    for (const Case c : {Case{"right button", false}, Case{"Esc", true}}) {
        SCOPED_TRACE(c.what);
        heard.clear();
        later_keys = {};
        moveTo(0, 1);
        press(0);
        moveTo(0, 3);
        if (c.use_esc) {
            key(KeyCode::ESC);
            EXPECT_EQ(later_keys.count, 0) << "Esc of a stroke goes no further";
        } else {
            press(1);
        }
        EXPECT_EQ(numbers(), "");
        EXPECT_EQ(previewed(), "");
        release(0);
        if (!c.use_esc) release(1);
        advance(400);
        // After a cancel, neither the releases nor the second button raise any further input
        // event.
        EXPECT_EQ(heard, "lmb dn stroke cancel");
        EXPECT_EQ(picture(), "-----/-----/-----/-----");
        EXPECT_EQ(corrects.count, 0);
        // Without a stroke, Esc is an ordinary key again.
        key(KeyCode::ESC);
        EXPECT_EQ(later_keys.count, 1);
    }
}

TEST_F(Strokes, APressOutsideTheCellsStartsNoStroke) {
    // Two cells left of the board, so the press lands outside every cell.
    mouse->x = sx(-2), mouse->y = sy(0);
    press(0);
    release(0);
    EXPECT_EQ(heard, "");
}

TEST_F(Strokes, TheRightButtonMarksEmptyAndAWrongChoiceIsToldOnRelease) {
    // The right button drags across row 1 from (1, 1) to (3, 1). (2, 1) is a picture cell, so it
    // is the only wrong choice and it opens filled. In the picture string, row 1 starts at
    // character 6, after row 0 and the '/'.
    stroke(1, {{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(heard, "rmb dn rmb up");
    ASSERT_EQ(wrongs.count, 1);
    EXPECT_EQ(wrongs.senders[0], cell(2, 1));
    EXPECT_EQ(picture().substr(6, 5), "-x#x-");
    EXPECT_TRUE(cell(2, 1)->openedByMistake());
    EXPECT_FALSE(cell(1, 1)->openedByMistake());
}

TEST_F(Strokes, AFillStrokeOverAnEmptyCellIsWrongAtTheReleaseAndOpensItEmpty) {
    moveTo(0, 1);
    press(0);
    moveTo(1, 1);
    release(0);
    EXPECT_EQ(wrongs.count, 1) << "judged at the release";
    // The wrong choice is already told while the opening animation is still under way.
    EXPECT_LT(cell(1, 1)->markGrowth(), 1.0f);
    advance(400);
    EXPECT_TRUE(cell(1, 1)->isOpenNone());
    EXPECT_TRUE(cell(1, 1)->openedByMistake());
    EXPECT_EQ(corrects.count, 2);
}

// Loses the level at the given wrong mark, as the lanterns do.
struct LoseAtMistake {
    FEvent* failed;
    int left;
    std::int32_t onWrong() {
        // Raises `failed` when the countdown reaches zero. With `left` set to 2, that is on the
        // second wrong mark.
        if (--left == 0) failed->raise();
        return 0;
    }
};

TEST_F(Strokes, TheMistakeThatLosesTheLevelIsTheLastOneJudged) {
    LoseAtMistake lose{&game.failed, 2};
    bindings.push_back(game.wrong.bind<&LoseAtMistake::onWrong>(&lose));
    // The remove tool over the five picture cells of row 0.
    stroke(1, {{0, 0}, {4, 0}});
    EXPECT_EQ(wrongs.count, 2);
    EXPECT_EQ(picture().substr(0, 5), "##---") << "the cells after the loss stay closed";
    // Nothing is judged until the next level.
    stroke(0, {{0, 1}, {4, 1}});
    stroke(1, {{2, 0}});
    EXPECT_EQ(wrongs.count, 2);
    EXPECT_EQ(picture().substr(0, 11), "##---/-----");
    // Loading a level makes the board judge again. The fill stroke is then right at (0, 1) and
    // wrong at the empty (1, 1), which opens as 'x'.
    loadMono({"#####", "#.#.#"});
    stroke(0, {{0, 1}, {1, 1}});
    EXPECT_EQ(wrongs.count, 3);
    EXPECT_EQ(picture(), "-----/#x---");
}

TEST_F(Strokes, SwitchingTheLeftToolDuringAStrokeAppliesAfterIt) {
    moveTo(0, 0);
    press(0);
    moveTo(1, 0);
    // Switching to the empty tool mid-stroke does not change the stroke under way. It applies from
    // the next stroke on.
    board->tool_lmb->onEmpty();
    release(0);
    advance(400);
    EXPECT_EQ(picture().substr(0, 5), "##---") << "the stroke finishes as a fill";
    EXPECT_EQ(wrongs.count, 0);
    // Now the left button marks empty.
    stroke(0, {{1, 1}});
    EXPECT_TRUE(cell(1, 1)->isOpenNone());
    EXPECT_EQ(wrongs.count, 0);
    board->tool_lmb->onFill();
    stroke(0, {{0, 2}});
    EXPECT_TRUE(cell(0, 2)->IsOpenSome());
}

TEST_F(Strokes, TheMiddleButtonOnlyMeasures) {
    moveTo(0, 0);
    // Unlike the left button, the middle button shows its number on the press, before any move,
    // and never opens a cell.
    press(2);
    EXPECT_EQ(numbers(), "1") << "the measure shows its number at once";
    moveTo(0, 3);
    EXPECT_EQ(numbers(), "1 2 3 4");
    release(2);
    advance(400);
    EXPECT_EQ(heard, "mmb dn mmb up");
    EXPECT_EQ(numbers(), "");
    EXPECT_EQ(picture(), "-----/-----/-----/-----");
    // The left button measures too once switched to the ruler.
    board->tool_lmb->onRuler();
    moveTo(0, 0);
    press(0);
    EXPECT_EQ(numbers(), "1");
    release(0);
    advance(400);
    EXPECT_EQ(picture(), "-----/-----/-----/-----");
}

TEST_F(Strokes, TheEntryAnimationKeepsTheBoardDeafUntilItEnds) {
    // Raises the level reset, reloads the grid and starts the entry animation. Cells begin at
    // scale 0 and the side layer at alpha 0.
    TIntBox* number = TIntBox::Create(game.level);
    GameEvents::level_reset->raise(number);
    number->free();
    board->loadLevel(grid_);
    board->animate_cells();
    heard.clear();
    EXPECT_FLOAT_EQ(cell(0, 0)->_scale_x, 0.0f);
    EXPECT_FLOAT_EQ(board->lyr->LYR_SIDES->_alpha, 0.0f);
    moveTo(0, 0);
    press(0);
    release(0);
    EXPECT_EQ(heard, "") << "no stroke during the animation";
    // 1000 ms is long enough for the whole entry animation, after which presses start strokes
    // again.
    advance(1000);
    for (int x = 0; x < 5; ++x)
        EXPECT_FLOAT_EQ(cell(x, 3)->_scale_x, 1.0f);
    EXPECT_FLOAT_EQ(board->lyr->LYR_SIDES->_alpha, 1.0f);
    press(0);
    release(0);
    EXPECT_EQ(heard, "lmb dn lmb up");
}

} // namespace
