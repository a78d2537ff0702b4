/*
 * Builds a test harness around a TBoard. FakeGame answers the board's BoardGame hooks with its own
 * events and two tween makers, and counts what it hears. BoardFixture gives the board a root node
 * with its own mouse and key events, swaps in a scripted AppMouse, and drives all animation
 * through the fake game's update event in 16 ms ticks. Levels are loaded from text grids, and the
 * readers turn clues and cell states into strings for comparison. TearDown undoes SetUp in roughly
 * reverse order: listeners, then animations, board, tween makers, root, the saved mouse, the grid,
 * and last the boxes shared by grid cells.
 */
#pragma once

#include "framework/display/Node.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/pools/PArray.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "persist/TLevelScore.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/GroupOfPieces.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "widgets/text/TTextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// What the board needs of a game, with counters of what it heard.
class FakeGame : public ObjectFree, public BoardGame {
public:
    // Each hook hands back a member of the fake, so whatever the board raises lands on events the
    // fixture listens to.
    Event<TCell>* correctEvent() override { return &correct; }
    Event<TCell>* wrongEvent() override { return &wrong; }
    FEvent* failedEvent() override { return &failed; }
    TweenMaker* tweener() override { return tm; }
    TweenMaker* tweener2() override { return tm2; }
    std::int32_t levelNumber() const override { return level; }
    std::int32_t starsLeft() const override { return stars; }

    Event<TCell> correct{"correct"}, wrong{"wrong"};
    FEvent failed{"failed"}, ends{"ends"};
    UpdateEvent update;
    TweenMaker* tm = nullptr;
    TweenMaker* tm2 = nullptr;
    // The level number and stars left are returned as they stand, so a completed level is expected
    // to score (7, stars).
    std::int32_t level = 7;
    std::int32_t stars = 3;
};

// A board under a root node of its own, fed with a scripted mouse, keys and
// time. Grids are written as text: '#' a picture cell and '.' an empty one
// in a monochrome level, a digit its colour and '.' nothing in a colour one.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        APP::initModule();
        saved_mouse = APP::mouse;
        mouse = AppMouse::Create(1366, 768);
        // Starts outside the window with no button down, so the first scripted move and press
        // begin from a clear state.
        mouse->_is_inside = 0;
        mouse->isDown.fill(0);
        // The previous mouse is saved and put back in TearDown.
        APP::mouse = mouse;
        root = Node::createRoot(&mouse_move, &mouse_up, &mouse_dn, &key_up, &key_dn, &key_char);
        // Both tween makers run on game.update, so advance() drives their animations.
        game.tm = TweenMaker::create(&game.update)->AddFree(&game.ends);
        game.tm2 = TweenMaker::create(&game.update)->AddFree(&game.ends);
        board = TBoard::create(root.get(), nullptr, &game);
        listen(game.correct, corrects);
        listen(game.wrong, wrongs);
        listen(board->layer_complete, layer_completes);
        // level_complete is counted here and is also bound to onScore, which records the score it
        // carries.
        listen(*GameEvents::level_complete, level_completes);
        level_scores = GameEvents::level_complete->bind<&BoardFixture::onScore>(this);
    }

    void TearDown() override {
        for (FHandler* handler : bindings)
            handler->free();
        level_scores->free();
        // The animations go first, then the board they animate.
        game.ends.raise();
        board->free();
        game.tm->free();
        game.tm2->free();
        root->free();
        mouse->isDown.fill(0);
        APP::mouse = saved_mouse;
        // The member is cleared before the free, so nothing keeps pointing at a freed grid.
        PArray* grid = std::exchange(grid_, nullptr);
        if (grid) grid->free();
        // The boxes shared by grid cells are freed last, after the grid that holds them.
        for (ObjectFree* value : values)
            value->free();
    }

    // --- levels

    void loadMono(const std::vector<std::string>& rows) {
        // newGrid frees any earlier grid, so a test can load a second level.
        PArray* grid = newGrid();
        // One box for empty cells and one for filled cells is shared by every cell of that kind.
        TIntBox* empty = keep(TIntBox::Create(0));
        TIntBox* filled = keep(TIntBox::Create(1));
        for (const std::string& text : rows) {
            PArray* row = PArray::Weak();
            for (char c : text)
                row->add(c == '#' ? filled : empty);
            grid->add(row);
        }
        load(grid);
    }

    void loadColour(const std::vector<std::string>& rows) {
        PArray* grid = newGrid();
        // Ten colour boxes for 0 to 9 and one "none" box; any character outside '0'..'9' becomes
        // none.
        OptionalInt* none = keep(OptionalInt::newNone());
        std::vector<OptionalInt*> colours;
        for (int i = 0; i < 10; ++i)
            colours.push_back(keep(OptionalInt::newSome(i)));
        for (const std::string& text : rows) {
            PArray* row = PArray::Weak();
            for (char c : text)
                row->add(c >= '0' && c <= '9' ? colours[c - '0'] : none);
            grid->add(row);
        }
        load(grid);
        // Colour levels start with layer 0 selected.
        board->selectLayerNum(0);
    }

    void load(PArray* grid) {
        // Raises level_reset with the level number before loading; the box is freed right after
        // the raise.
        TIntBox* number = TIntBox::Create(game.level);
        GameEvents::level_reset->raise(number);
        number->free();
        board->loadLevel(grid);
        board->animate_cells();
        // A full second of ticks lets the cells' opening animations finish before the test reads
        // the board.
        advance(1000);
    }

    // --- time, mouse, keys

    void advance(std::int32_t ms) {
        // The last tick can overshoot. For example, advance(600) runs 38 ticks, which is 608 ms.
        for (std::int32_t t = 0; t < ms; t += 16) {
            delta.dt_ms = 16;
            game.update.raise(&delta);
        }
    }

    // Screen position of the centre of cell (x, y) (the root is at 0, 0).
    float sx(float x) const { return board->_x + 38.0f * x; }
    // Cells are 38 px apart, so cell (2, 1) is at board x + 76 and board y + 38.
    float sy(float y) const { return board->_y + 38.0f * y; }

    void moveTo(float cx, float cy) {
        mouse->x = sx(cx);
        mouse->y = sy(cy);
        // Takes cell coordinates, not pixels.
        mouse_move.raise(mouse);
    }
    // Button 0 left, 1 right, 2 middle.
    void press(int button) {
        // The button state is set before the event is raised, so handlers see it down.
        mouse->isDown[button] = 1;
        mouse_dn.raise(mouse);
    }
    void release(int button) {
        mouse->isDown[button] = 0;
        mouse_up.raise(mouse);
    }
    void key(std::int32_t code) {
        KeyboardEvent event;
        event.keyCode = code;
        // Only key_dn is raised; key_up and key_char stay quiet.
        key_dn.raise(&event);
    }
    // A stroke along cells, as the mouse makes it.
    void stroke(int button, std::vector<std::pair<int, int>> path) {
        // The path must not be empty. The 600 ms after release lets the stroke's animations
        // settle.
        moveTo(path.front().first, path.front().second);
        press(button);
        for (std::size_t i = 1; i < path.size(); ++i)
            moveTo(path[i].first, path[i].second);
        release(button);
        advance(600);
    }

    // --- reading the board

    TCell* cell(int x, int y) const { return board->GetCellAt(x, y); }
    BoardLayer* layer(int i) const { return board->getLayerAt(i); }

    // Opens a cell at once as the player's fill or empty mark would.
    static void open(TCell* at, bool filled) {
        if (filled) {
            at->CheckFilled();
            at->MarkFilled();
        } else {
            at->CheckNone();
            at->MarkNone(0);
        }
    }
    // The picture an open cell's mark shows: the cell's top child.
    static const platform::Image* markImage(const TCell* at) {
        // Returns null for a cell with no children.
        return at->numChildren() ? at->getChildAt(at->numChildren() - 1)->_img : nullptr;
    }

    // The text a label draws ("?" when it draws none).
    static std::string shownText(const DisplayObjectContainer* label) {
        for (std::int32_t i = 0; i < label->numChildren(); ++i)
            if (const auto* field = dynamic_cast<const TTextField*>(label->getChildAt(i)))
                return field->getText();
        // "?" is also the result when no child of the label is a text field.
        return "?";
    }

    // The clue numbers of a line as text, crossed ones in brackets: "1 [3]".
    static std::string clues(const PArray* labels, int line) {
        std::string out;
        // Each entry of labels is the PArray of clue groups for one line.
        const PArray* list = labels->ItemAs<PArray>(line);
        for (std::int32_t i = 0; i < list->length(); ++i) {
            const auto* label = list->ItemAs<GroupOfPieces>(i);
            if (!out.empty()) out += ' ';
            const std::string number = shownText(label);
            out += label->isCrossed() ? "[" + number + "]" : number;
        }
        return out;
    }
    std::string rowClues(int y, int layer_index = 0) const {
        return clues(layer(layer_index)->row_labels, y);
    }
    std::string colClues(int x, int layer_index = 0) const {
        return clues(layer(layer_index)->col_labels, x);
    }

    // One character per cell of a layer: '-' closed, '#' open picture cell,
    // 'x' open empty cell.
    std::string picture(int layer_index = 0) const {
        std::string out;
        for (int y = 0; y < board->NUM_ROWS; ++y) {
            // Rows are joined by '/', for example "xx#xx/-----"; a missing cell shows as a space.
            if (y) out += '/';
            for (int x = 0; x < board->NUM_COLS; ++x) {
                const TCell* at = layer(layer_index)->GetCellAt(x, y);
                out += !at ? ' ' : at->isClosed() ? '-' : at->_filled ? '#' : 'x';
            }
        }
        return out;
    }

    // --- events heard

    struct Heard {
        int count = 0;
        std::vector<ObjectFree*> senders;
        // Records the sender of each raise as well as the count.
        std::int32_t on(ObjectFree* sender) {
            ++count;
            senders.push_back(sender);
            return 0;
        }
    };

    // The handler is stored so TearDown can free it.
    void listen(FEvent& event, Heard& heard) { bindings.push_back(event.bind<&Heard::on>(&heard)); }

    std::int32_t onScore(TLevelScore* score) {
        // A null score is ignored; otherwise the pair (level, stars) is stored.
        if (score) scores.emplace_back(score->level, score->stars);
        return 0;
    }

    template <class T> T* keep(T* value) {
        values.push_back(value);
        return value;
    }

    PArray* newGrid() {
        if (grid_) grid_->free();
        grid_ = PArray::Strong();
        return grid_;
    }

    NodeMouseEvent mouse_move, mouse_up, mouse_dn;
    NodeKeyEvent key_up, key_dn, key_char;
    std::unique_ptr<Node> root;
    AppMouse* mouse = nullptr;
    AppMouse* saved_mouse = nullptr;
    TDeltaTime delta;
    FakeGame game;
    TBoard* board = nullptr;
    Heard corrects, wrongs, layer_completes, level_completes;
    std::vector<std::pair<std::int32_t, std::int32_t>> scores;
    std::vector<FHandler*> bindings;
    FHandler* level_scores = nullptr;
    std::vector<ObjectFree*> values;
    PArray* grid_ = nullptr;
};
