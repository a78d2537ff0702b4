/*
 * Builds the single board with its sprite layers, companions and event bindings, and turns a
 * decoded level grid into cell layers plus the LevelRules that judge them. It then reacts to game
 * events by locking input, stopping judgement or announcing hover. Layers sit in _layers_lst as
 * key/value pairs keyed by the colour written in decimal. lyr is the selected layer; a freshly
 * made lyr that never entered the list is freed by clear() and teardown() themselves. loadLevel()
 * always begins with clear(), so a board can be reloaded any number of times between create() and
 * teardown().
 */
#include "puzzle/board/TBoard.h"

#include "framework/events/FHandler.h"
#include "framework/pools/FloatPoint.h"
#include "framework/pools/PArray.h"
#include "framework/pools/TKeyValue.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "platform/System.h"
#include "puzzle/board/BlinkFx.h"
#include "puzzle/board/BoardFrame.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/board/BoardImages.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/LayerSwitcher.h"
#include "puzzle/board/MarkingTools.h"
#include "puzzle/board/TCell.h"
#include "puzzle/board/TPosHighlighter.h"
#include "puzzle/board/TToolLMB.h"
#include "puzzle/board/TToolLine.h"
#include "puzzle/board/TUserInput.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Set by create() and reset by teardown() only while it still points at the board being torn down.
TBoard* g_board = nullptr;

// Side of one cell in board pixels; the background size and the centring in loadLevel are derived
// from it.
constexpr float kCell = 38.0f;
// Width of the sidebar to the right of the board.
constexpr float kSidebarWidth = 110.0f;

// A picture cell of a monochrome grid holds the box 1; of a colour grid, a
// colour (-1: none).
std::int32_t monoValue(const ObjectFree* value) {
    // Anything other than a TIntBox holding exactly 1, null included, counts as a non-picture
    // cell.
    const auto* box = dynamic_cast<const TIntBox*>(value);
    return box && box->_value == 1 ? 1 : 0;
}

std::int32_t colourValue(const ObjectFree* value) {
    const auto* colour = dynamic_cast<const OptionalInt*>(value);
    // An absent or empty OptionalInt gives -1, which loadLevel skips.
    return colour && colour->some() ? colour->get() : -1;
}

} // namespace

TBoard* TBoard::instance() {
    return g_board;
}

TBoard* TBoard::create(Node* parent_node, DisplayObjectContainer* layer, BoardGame* game) {
    // The board comes from a pool, so create() sets each level field afresh rather than relying on
    // what a reused object holds.
    TBoard* board = PoolOfTBoard::instance().pop();
    Node::init(board, parent_node, layer, 0);
    g_board = board;
    board->_game = game;
    board->_rules = LevelRules();
    // _cell_links keeps the address of _rules, so later assignments replace the rules' contents in
    // place and every cell's link stays valid.
    board->_cell_links = {game, &board->_rules};
    board->NUM_COLS = board->NUM_ROWS = 0;
    board->_filled_cells = 0;
    board->_level_lost = 0;
    board->_layers_lst = PArray::Strong();
    board->_img_back = board_images::back();
    board->addLayers();
    board->check->bind<&TBoard::onCheck>(board);
    // The correct-mark binding is kept apart from _bindings so onFailed and onReset can hold and
    // release it on its own.
    if (game && game->correctEvent())
        board->_eh_correct = Binding(game->correctEvent()->bind<&TBoard::onMarkCorrect>(board));
    if (game && game->failedEvent())
        board->_bindings.keep(game->failedEvent()->bind<&TBoard::onFailed>(board));
    if (auto* reset = board_settings::levelReset())
        board->_bindings.keep(reset->bind<&TBoard::onReset>(board));
    if (auto* on = board_settings::autoCrossOn())
        board->_bindings.keep(on->bind<&TBoard::rescan_for_marks>(board));
    // The companions are made after the sprite layers exist; only the middle-button and
    // right-button tools are enabled here.
    board->board_frame.reset(BoardFrame::create(board));
    board->blink_fx.reset(BlinkFx::create(board));
    board->highlighter.reset(TPosHighlighter::create(game));
    board->input.reset(TUserInput::create(board));
    board->tool_lmb.reset(TToolLMB::create(board));
    board->tool_line.reset(TToolLine::create(board, TToolLine::COLOR));
    board->tool_line->Enable(&board->input->mmb_dn, &board->input->mmb_up);
    board->tool_empty.reset(TToolEmpty::create(board));
    board->tool_empty->Enable(&board->input->rmb_dn, &board->input->rmb_up);
    board->switcher.reset(LayerSwitcher::create());
    board->y(-APP::center_y);
    board->show.raise();
    return board;
}

void TBoard::teardown() {
    // In this order: the tools listen to the input, and every companion
    // listens to the board, whose events are cleared further down.
    blink_fx.reset();
    board_frame.reset();
    switcher.reset();
    tool_empty.reset();
    tool_line.reset();
    tool_lmb.reset();
    input.reset();
    highlighter.reset();
    _bindings.clear();
    _eh_correct.reset();
    // A selected layer that is listed in _layers_lst is left to the list; only an unlisted one is
    // freed directly.
    if (lyr && layerIndex(lyr) < 0) lyr->free();
    lyr = nullptr;
    freeAndNull(_layers_lst);
    _cell_under_mouse = nullptr;
    freeSpriteLayers();
    cell_hover.clear();
    loading.clear();
    layer_complete.clear();
    layer_selected.clear();
    if (g_board == this) g_board = nullptr;
    _cell_links = {};
    _rules = LevelRules();
    _game = nullptr;
    NUM_COLS = NUM_ROWS = 0;
    // The object goes back to the pool last, after every field has been reset to its empty value.
    _pool_clear();
    PoolOfTBoard::instance().push(this);
}

void TBoard::addLayers() {
    LYR_CELLS = TSprite::create();
    LYR_FRAME = TSprite::create();
    LYR_POSHL = TSprite::create();
    LYR_HINTS = TSprite::create();
    LYR_PARTICLES = TSprite::create();
    for (TSprite* layer : {LYR_CELLS, LYR_FRAME, LYR_POSHL, LYR_HINTS, LYR_PARTICLES})
        addChild(layer);
    // A placeholder layer with colour -1 is selected and shown until loadLevel either registers it
    // or replaces it.
    lyr = BoardLayer::create(-1, &_cell_links);
    LYR_CELLS->addChild(lyr);
}

void TBoard::freeSpriteLayers() {
    for (TSprite** layer : {&LYR_CELLS, &LYR_FRAME, &LYR_POSHL, &LYR_HINTS, &LYR_PARTICLES})
        freeAndNull(*layer);
}

TBoard* TBoard::clear() {
    // Nothing may keep hold of a cell that is about to go.
    if (input) input->_cancel_input();
    if (_cell_under_mouse) {
        _cell_under_mouse = nullptr;
        // Listeners learn that the hover is gone before the cells under it are freed.
        cell_hover.raise(nullptr);
    }
    if (lyr && layerIndex(lyr) < 0) lyr->free();
    lyr = nullptr;
    _layers_lst->Clear(1);
    // The cell layer holds the background; the frame (BoardFrame), the
    // lights, the hints and the sparkles (BlinkFx) are looked after by their
    // owners.
    LYR_CELLS->clear();
    // A new unlisted colour -1 layer is selected again, so lyr is never null after clear().
    lyr = BoardLayer::create(-1, &_cell_links);
    LYR_CELLS->addChild(lyr);
    _colour_level = 0;
    _rules = LevelRules();
    return this;
}

void TBoard::loadLevel(const PArray* data) {
    clear();
    const PArray* first = data && data->length() > 0 ? data->ItemAs<PArray>(0) : nullptr;
    // The level counts as a colour level when the first cell of the first row is an OptionalInt;
    // every cell is then read that way.
    _colour_level = first && first->length() > 0 && dynamic_cast<OptionalInt*>(first->Item(0));
    const std::int32_t rows = data ? data->length() : 0;
    const std::int32_t cols = first ? first->length() : 0;
    // Oversized grids are cropped, not rejected: a 25 x 10 grid is reported and shown as 20 x 10.
    if (rows > MAX_ROWS || cols > MAX_COLS)
        platform::printLine("The level grid is " + std::to_string(cols) + " x " +
                            std::to_string(rows) + "; the board shows the first " +
                            std::to_string(MAX_COLS) + " x " + std::to_string(MAX_ROWS) + ".");
    NUM_ROWS = std::min(rows, MAX_ROWS);
    NUM_COLS = std::min(cols, MAX_COLS);

    TSprite* back = TSprite::create(_img_back);
    back->setScale(kCell * NUM_COLS, kCell * NUM_ROWS);
    // Centres the scaled background over the cell centres. With 5 columns its centre x is 19*5-19
    // = 76, midway between the first centre 0 and the last centre 152.
    back->pos(19.0f * NUM_COLS - 19, 19.0f * NUM_ROWS - 19);
    LYR_CELLS->addChildAt(back, 0);

    _filled_cells = 0;
    // The grid as the rules read it: a colour (-1 none) or 1 / 0 per cell.
    std::vector<std::vector<std::int32_t>> grid(
        static_cast<std::size_t>(NUM_ROWS),
        std::vector<std::int32_t>(static_cast<std::size_t>(NUM_COLS), _colour_level ? -1 : 0));
    for (std::int32_t y = 0; y < NUM_ROWS; ++y) {
        // A missing or short row leaves the rest of its grid entries at the default value.
        const PArray* row = data->ItemAs<PArray>(y);
        const std::int32_t length = row ? std::min(row->length(), NUM_COLS) : 0;
        for (std::int32_t x = 0; x < length; ++x) {
            std::int32_t& value = grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (_colour_level) {
                const std::int32_t colour = colourValue(row->Item(x));
                // A position with no colour gets no cell object in any layer.
                if (colour < 0) continue;
                // getLayer makes a colour's layer on first use, so layers are listed in the order
                // their colours first occur, scanning row by row.
                getLayer(colour)->makeCellAt(1, x, y);
                ++_filled_cells;
                value = colour;
            } else {
                const std::int32_t filled = monoValue(row->Item(x));
                // Every monochrome position gets a cell, filled or not; only filled cells count
                // toward _filled_cells.
                lyr->makeCellAt(filled, x, y);
                _filled_cells += filled;
                value = filled;
            }
        }
    }
    _rules = _colour_level ? LevelRules::colour(grid) : LevelRules::monochrome(grid);
    // A colour level with no coloured cells keeps the placeholder as its single layer, just as a
    // monochrome level does.
    if (!_colour_level || _layers_lst->length() == 0) {
        _layers_lst->add(TKeyValue::Create("0", lyr));
    } else {
        // Otherwise the unused placeholder is freed, and the first colour layer is selected and
        // shown.
        lyr->free();
        lyr = GetFirstLayer();
        LYR_CELLS->addChild(lyr);
    }

    // Listeners run before the cells learn their layer index and before the clue panels are evened
    // out.
    loading.raise(this);
    // Every cell knows its layer, for the rules to judge it.
    for (std::int32_t i = 0; i < layerCount(); ++i)
        for (std::int32_t x = 0; x < NUM_COLS; ++x)
            for (std::int32_t y = 0; y < NUM_ROWS; ++y)
                if (TCell* cell = getLayerAt(i)->GetCellAt(x, y)) cell->_layer = i;

    // Every layer's clue panels get the size of the largest.
    float scale_x = 0, left_x = 0, scale_y = 0, top_y = 0;
    // The position copied to every layer is the one belonging to the widest left panel and to the
    // tallest top panel.
    for (std::int32_t i = 0; i < layerCount(); ++i) {
        const BoardLayer* layer = getLayerAt(i);
        if (layer->_left_bgn && layer->_left_bgn->_scale_x > scale_x) {
            scale_x = layer->_left_bgn->_scale_x;
            left_x = layer->_left_bgn->_x;
        }
        if (layer->_top_bgn && layer->_top_bgn->_scale_y > scale_y) {
            scale_y = layer->_top_bgn->_scale_y;
            top_y = layer->_top_bgn->_y;
        }
    }
    for (std::int32_t i = 0; i < layerCount(); ++i) {
        BoardLayer* layer = getLayerAt(i);
        if (layer->_left_bgn) {
            layer->_left_bgn->setScale(scale_x, layer->_left_bgn->_scale_y);
            layer->_left_bgn->x(left_x);
        }
        if (layer->_top_bgn) {
            layer->_top_bgn->setScale(layer->_top_bgn->_scale_x, scale_y);
            layer->_top_bgn->y(top_y);
        }
    }

    // Centres the board. With 10 columns and a 60-wide number panel, x = -floor((110 + 380 - 60 -
    // 38 - 34) / 2) = -179. With 15 rows and a 50-high panel, y = -floor((570 - 50 - 38) / 2) =
    // -241.
    FloatPoint* panels = get_panels_sizes();
    pos(-std::floor((kSidebarWidth + kCell * NUM_COLS - panels->_x - 38 - 34) * 0.5f),
        -std::floor((kCell * NUM_ROWS - panels->_y - 38) * 0.5f));
    // The point from get_panels_sizes() belongs to the caller, so it is freed here.
    panels->free();
}

FloatPoint* TBoard::get_panels_sizes() const {
    // Both start at 0, so a board with no layers reports 0 x 0.
    float w = 0, h = 0;
    for (std::int32_t i = 0; i < layerCount(); ++i) {
        w = std::max(w, getLayerAt(i)->_row_nums_w);
        h = std::max(h, getLayerAt(i)->_col_nums_h);
    }
    return FloatPoint::Create(w, h);
}

// Linear search by decimal key; an unknown colour gets a new layer appended, so this never returns
// null.
BoardLayer* TBoard::getLayer(std::int32_t colour) {
    const std::string key = std::to_string(colour);
    for (std::int32_t i = 0; i < _layers_lst->length(); ++i) {
        auto* pair = _layers_lst->ItemAs<TKeyValue>(i);
        if (pair->key == key) return static_cast<BoardLayer*>(pair->value);
    }
    BoardLayer* layer = BoardLayer::create(colour, &_cell_links);
    _layers_lst->add(TKeyValue::Create(key, layer));
    return layer;
}

TKeyValue* TBoard::getLayerKeyValAt(std::int32_t i) const {
    // A missing list or an out-of-range index gives null instead of an item.
    if (!_layers_lst || i < 0 || i >= _layers_lst->length()) return nullptr;
    return _layers_lst->ItemAs<TKeyValue>(i);
}

BoardLayer* TBoard::getLayerAt(std::int32_t i) const {
    const TKeyValue* pair = getLayerKeyValAt(i);
    return pair ? static_cast<BoardLayer*>(pair->value) : nullptr;
}

std::int32_t TBoard::layerCount() const {
    return _layers_lst ? _layers_lst->length() : 0;
}

std::int32_t TBoard::getLastLayerIndex() const {
    // -1 when there are no layers.
    return layerCount() - 1;
}

std::int32_t TBoard::layerIndex(const BoardLayer* layer) const {
    // Gives -1 for the unlisted placeholder, which is how clear() and teardown() decide to free
    // it.
    const BoardLayer* wanted = layer ? layer : lyr;
    for (std::int32_t i = 0; i < layerCount(); ++i)
        if (getLayerAt(i) == wanted) return i;
    return -1;
}

// --- reacting to the game

void TBoard::raiseLevelComplete() {
    // Without a game, level 0 with 0 stars is announced.
    const std::int32_t level = _game ? _game->levelNumber() : 0;
    const std::int32_t stars = _game ? _game->starsLeft() : 0;
    board_settings::announceLevelComplete(level, stars);
}

std::int32_t TBoard::onFailed() {
    _level_lost = 1;
    // Holding the correct-mark binding keeps marks from being handled by onMarkCorrect until the
    // next reset.
    if (_eh_correct) _eh_correct->hold();
    return 0;
}

std::int32_t TBoard::onReset() {
    _level_lost = 0;
    // Released only when the binding reports that it is not linked.
    if (_eh_correct && !_eh_correct->isLinked()) _eh_correct->unhold();
    if (input) input->_cancel_input();
    // Input stays locked until onAnimationEnds() unlocks it.
    inputLock();
    return 0;
}

std::int32_t TBoard::onAnimationEnds() {
    inputUnlock();
    return 0;
}

std::int32_t TBoard::onCheck() {
    TCell* cell = getCellUnderMouse();
    const TCell* previous = _cell_under_mouse;
    // Compares grid positions, not pointers, and counts a switch between a cell and no cell as a
    // change; hover is raised only on a real change.
    const bool changed =
        (cell == nullptr) != (previous == nullptr) ||
        (cell && previous && (cell->_ix != previous->_ix || cell->_iy != previous->_iy));
    if (!changed) return 0;
    _cell_under_mouse = cell;
    cell_hover.raise(cell);
    return 0;
}
