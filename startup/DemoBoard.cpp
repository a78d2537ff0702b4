// The board check scene: a level by number on the board, played with the
// mouse and keys as in the game (left button fills, right marks empty,
// middle measures; 1, 2 and Space switch the left button's tool; the layer
// keys move between the colours of a colour level). It stands in for the
// game controller: it turns the level text into the board's grid, counts
// mistakes and stars, and prints what happens:
//     board cell 0 0 at X Y size 38       where the board is on the screen
//     cell X Y at SX SY picture F         every cell (with the argument "cells")
//     wrong X Y mistakes N                a wrong mark
//     layer complete I                    a colour finished
//     level complete level L stars S mistakes N
//     level failed
#include "framework/display/Node.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/KeyCode.h"
#include "framework/pools/PArray.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "persist/TLevelScore.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "puzzle/CellSkin.h"
#include "puzzle/LevelText.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "puzzle/board/TToolLMB.h"
#include "startup/Demo.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::int32_t kLanterns = 5;

void say(const std::string& text) {
    platform::printLine(text);
}

class DemoGame : public ObjectFree, public BoardGame {
public:
    Event<TCell>* correctEvent() override { return &correct; }
    Event<TCell>* wrongEvent() override { return &wrong; }
    FEvent* failedEvent() override { return &failed; }
    TweenMaker* tweener() override { return _tm; }
    TweenMaker* tweener2() override { return _tm2; }
    std::int32_t levelNumber() const override { return _level; }
    std::int32_t starsLeft() const override { return _stars; }

    bool build(std::int32_t level, bool list_cells) {
        platform::setClearColor(16, 26, 30);
        TRes& res = TRes::instance();
        res.LoadFonts();
        res.LoadImages("images/");
        if (!CellSkin::instance()) CellSkin::create();
        _level = level;
        _list_cells = list_cells;
        const std::optional<LevelText> text = loadLevelText(level);
        if (!text) {
            say("board demo: level " + std::to_string(level) + " cannot be played");
            return false;
        }
        screen = Node::create(APP::root, APP::layer, 1);
        _tm = TweenMaker::create(screen->update.get())->AddFree(&ends);
        _tm2 = TweenMaker::create(screen->update.get())->AddFree(&ends);
        makeValues();
        board = TBoard::create(screen, screen, this);
        wrong.bind<&DemoGame::onWrong>(this);
        board->layer_complete.bindFirst<&DemoGame::onLayerComplete>(this);
        GameEvents::level_complete->bind<&DemoGame::onLevelComplete>(this);
        screen->keys->dn->bind<&DemoGame::onKey>(this);
        play(*text);
        return true;
    }

private:
    void makeValues() {
        _empty = TIntBox::Create(0);
        _filled = TIntBox::Create(1);
        _empty_color = OptionalInt::newNone();
        for (std::int32_t i = 0; i <= LevelText::MAX_COLOR; ++i)
            _fill_color[i] = OptionalInt::newSome(i);
        _grid = PArray::Strong();
    }

    ObjectFree* valueOf(const LevelText& text, std::int32_t code) const {
        if (text.isColor) return code == LevelText::EMPTY ? _empty_color : _fill_color[code];
        return code == LevelText::EMPTY ? _empty : _filled;
    }

    // The grid as the game hands it to the board: the picture's bounding box
    // rounded up to blocks of five, rows padded on the right, empty rows
    // added on top so that the picture rests on the bottom edge.
    void makeGrid(const LevelText& text) {
        _grid->Clear(1);
        std::int32_t min_x = 100000, max_x = 0, min_y = 100000, last_y = 0;
        for (std::int32_t y = 0; y < text.height; ++y)
            for (std::int32_t x = 0; x < text.width; ++x)
                if (text.isPicture(x, y)) {
                    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
                    min_y = std::min(min_y, y), last_y = y;
                }
        const std::int32_t w = ((max_x - min_x + 1) + 4) / 5 * 5;
        const std::int32_t h = ((last_y - min_y + 1) + 4) / 5 * 5;
        ObjectFree* empty = valueOf(text, LevelText::EMPTY);
        for (std::int32_t y = 0; y < text.height; ++y) {
            PArray* row = PArray::Weak();
            for (std::int32_t x = 0; x < text.width; ++x)
                row->add(valueOf(text, text.at(x, y)));
            while (row->length() < w)
                row->add(empty);
            _grid->add(row);
        }
        while (_grid->length() < h) {
            PArray* row = PArray::Weak();
            for (std::int32_t x = 0; x < w; ++x)
                row->add(empty);
            _grid->Insert(row, 0);
        }
    }

    void play(const LevelText& text) {
        makeGrid(text);
        _mistakes = 0;
        _lanterns = kLanterns;
        _stars = 3;
        TIntBox* number = TIntBox::Create(_level);
        GameEvents::level_reset->raise(number);
        number->free();
        if (!text.isColor) CellSkin::instance()->onReset();
        board->loadLevel(_grid);
        if (text.isColor) board->selectLayerNum(0);
        board->animate_cells();
        reportGeometry();
    }

    // Screen position of the centre of cell (x, y).
    void cellOnScreen(std::int32_t x, std::int32_t y, float& sx, float& sy) const {
        sx = APP::root->_x + screen->_x + board->_x + 38.0f * x;
        sy = APP::root->_y + screen->_y + board->_y + 38.0f * y;
    }

    void reportGeometry() const {
        float sx = 0, sy = 0;
        cellOnScreen(0, 0, sx, sy);
        say("board cell 0 0 at " + std::to_string(static_cast<int>(sx)) + " " +
            std::to_string(static_cast<int>(sy)) + " size 38 cols " +
            std::to_string(board->NUM_COLS) + " rows " + std::to_string(board->NUM_ROWS) +
            " layers " + std::to_string(board->layerCount()));
        if (!_list_cells) return;
        for (std::int32_t i = 0; i < board->layerCount(); ++i) {
            const BoardLayer* layer = board->getLayerAt(i);
            for (std::int32_t y = 0; y < board->NUM_ROWS; ++y)
                for (std::int32_t x = 0; x < board->NUM_COLS; ++x) {
                    const TCell* cell = layer->GetCellAt(x, y);
                    if (!cell) continue;
                    cellOnScreen(x, y, sx, sy);
                    say("cell " + std::to_string(x) + " " + std::to_string(y) + " layer " +
                        std::to_string(i) + " at " + std::to_string(static_cast<int>(sx)) + " " +
                        std::to_string(static_cast<int>(sy)) + " picture " +
                        std::to_string(cell->_filled));
                }
        }
    }

    std::int32_t onWrong(TCell* cell) {
        ++_mistakes;
        // The first mistake costs the "No mistakes" star; every one a lantern,
        // and one more when none is left loses the level.
        if (_mistakes == 1) --_stars;
        say("wrong " + std::to_string(cell ? cell->_ix : -1) + " " +
            std::to_string(cell ? cell->_iy : -1) + " mistakes " + std::to_string(_mistakes));
        if (_lanterns > 0) {
            --_lanterns;
        } else {
            say("level failed");
            failed.raise(this);
        }
        return 0;
    }

    std::int32_t onLayerComplete(BoardLayer* layer) {
        say("layer complete " + std::to_string(board->layerIndex(layer)));
        return 0;
    }

    std::int32_t onLevelComplete(TLevelScore* score) {
        if (!score) return 0;
        say("level complete level " + std::to_string(score->level) + " stars " +
            std::to_string(score->stars) + " mistakes " + std::to_string(_mistakes));
        return 0;
    }

    std::int32_t onKey(KeyboardEvent* key) {
        if (!key || !board->tool_lmb) return 0;
        const std::int32_t code = key->keyCode;
        if (code == KeyCode::C1 || code == KeyCode::NUM_1 || (code == KeyCode::SPACE && !_fill)) {
            _fill = true;
            board->tool_lmb->onFill();
            say("tool fill");
        } else if (code == KeyCode::C2 || code == KeyCode::NUM_2 || code == KeyCode::SPACE) {
            _fill = false;
            board->tool_lmb->onEmpty();
            say("tool remove");
        }
        return 0;
    }

    Event<TCell> correct{"correct"}, wrong{"wrong"};
    Event<DemoGame> failed{"failed"};
    Event<void> ends{"ends"};
    Node* screen = nullptr;
    TBoard* board = nullptr;
    TweenMaker* _tm = nullptr;
    TweenMaker* _tm2 = nullptr;
    TIntBox* _empty = nullptr;
    TIntBox* _filled = nullptr;
    OptionalInt* _empty_color = nullptr;
    std::array<OptionalInt*, LevelText::MAX_COLOR + 1> _fill_color{};
    PArray* _grid = nullptr;
    std::int32_t _level = 0;
    std::int32_t _mistakes = 0;
    std::int32_t _lanterns = kLanterns;
    std::int32_t _stars = 3;
    bool _fill = true;
    bool _list_cells = false;
};

} // namespace

bool startBoardDemo(const std::vector<std::string>& args) {
    std::int32_t level = 1;
    bool list_cells = false;
    for (const std::string& arg : args) {
        if (arg == "cells")
            list_cells = true;
        else if (!arg.empty() && std::all_of(arg.begin(), arg.end(), ::isdigit))
            level = std::stoi(arg.substr(0, 6));
    }
    static auto* demo = new DemoGame(); // lives for the whole run
    return demo->build(level, list_cells);
}
