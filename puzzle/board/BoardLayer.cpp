/*
 * Holds one colour's share of the board: a cells[x][y] array sized MAX_COLS by MAX_ROWS whose
 * cells are children of LYR_CELLS, and per-line clue labels kept as arrays of GroupOfPieces inside
 * row_labels and col_labels. create picks the tile image and colours by colour index and listens
 * to the board's loading. Lookups clamp to the board's current size, so slots past it stay hidden.
 * Clear frees cells and labels but keeps the layer; teardown also drops the bindings, children and
 * images and returns the layer to its pool.
 */
#include "puzzle/board/BoardLayer.h"

#include "framework/events/FHandler.h"
#include "framework/pools/PArray.h"
#include "framework/resources/TRes.h"
#include "puzzle/CellSkin.h"
#include "puzzle/board/BoardImages.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/GroupOfPieces.h"
#include "puzzle/board/Lightness.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

#include <algorithm>

BoardLayer* BoardLayer::create(std::int32_t colour, const CellLinks* links) {
    BoardLayer* layer = PoolOfBoardLayer::instance().pop();
    layer->_cell_links = links;
    layer->_colour_index = colour;
    layer->_color = 0xFFFFFF;
    layer->_color_cross = ::lightness(0xFFFFFF, 0.7f);
    layer->label_font = TRes::instance().font("side-c-22");
    layer->_img_cross = board_images::named("cross-03");
    layer->_img_pixel = board_images::gridPixel();
    layer->_img_side_left = board_images::sideLeft();
    layer->_img_side_top = board_images::sideTop();
    // Only indices 0 to NUM_COLOR_TILES - 1 name a colour tile; any other, like the -1 that
    // teardown leaves, keeps white with a cross at 0.7 lightness and the default fill.
    if (colour >= 0 && colour < CellSkin::NUM_COLOR_TILES) {
        layer->_img_some = board_images::named(CellSkin::colorTileName(colour));
        layer->_color = CellSkin::colorRgb(colour);
        layer->_color_cross = ::lightness(layer->_color, 0.7f);
    } else {
        layer->_img_some = board_images::defaultFill();
    }
    // Without a board at creation, the layer never hears loading.
    if (TBoard* board = TBoard::instance())
        layer->_eh_load = Binding(board->loading.bind<&BoardLayer::onLoad>(layer));
    layer->row_labels = PArray::Strong();
    layer->col_labels = PArray::Strong();
    layer->LYR_SIDES = TSprite::create();
    layer->LYR_CELLS = TSprite::create();
    layer->addChild(layer->LYR_SIDES);
    layer->addChild(layer->LYR_CELLS);
    return layer;
}

std::int32_t BoardLayer::lightness(std::int32_t rgb, float k) {
    return ::lightness(rgb, k);
}

void BoardLayer::teardown() {
    _eh_load.reset();
    _eh_toggle_remove.reset();
    // Runs before the label arrays are freed, since Clear empties them.
    Clear();
    freeAndNull(row_labels);
    freeAndNull(col_labels);
    // The two sprite layers are children and go with the layer.
    _pool_clear();
    LYR_SIDES = LYR_CELLS = nullptr;
    _img_some = nullptr;
    _colour_index = -1;
    PoolOfBoardLayer::instance().push(this);
}

void BoardLayer::Clear() {
    for (auto& column : cells)
        for (TCell*& cell : column)
            freeAndNull(cell);
    _num_of_some = _cnt_of_some = 0;
    _row_nums_w = _col_nums_h = 0;
    // Labels first: they are children of the panels.
    if (row_labels) row_labels->Clear(1);
    if (col_labels) col_labels->Clear(1);
    _left_panel = _top_panel = _left_bgn = _top_bgn = nullptr;
    if (LYR_SIDES) LYR_SIDES->clear();
    if (LYR_CELLS) LYR_CELLS->clear();
}

std::int32_t BoardLayer::numCols() const {
    const TBoard* board = TBoard::instance();
    // If MAX_COLS were below 40, a 40-column board would be cut to MAX_COLS; a negative size gives
    // 0, and no board at all gives the full MAX_COLS.
    return board ? std::clamp(board->NUM_COLS, 0, MAX_COLS) : MAX_COLS;
}

std::int32_t BoardLayer::numRows() const {
    const TBoard* board = TBoard::instance();
    return board ? std::clamp(board->NUM_ROWS, 0, MAX_ROWS) : MAX_ROWS;
}

TCell* BoardLayer::makeCellAt(std::int32_t filled, std::int32_t x, std::int32_t y) {
    // Checked against the array bounds, not the board size, so cells can be placed beyond the
    // current size.
    if (x < 0 || x >= MAX_COLS || y < 0 || y >= MAX_ROWS) return nullptr;
    if (TCell* old = cells[x][y]) {
        // A replaced filled cell is taken off _num_of_some.
        if (old->_filled) --_num_of_some;
        cells[x][y] = nullptr;
        old->free();
    }
    TCell* cell = TCell::create(filled, x, y, _cell_links);
    cell->setSomeImage(_img_some);
    cells[x][y] = cell;
    LYR_CELLS->addChild(cell);
    return cell;
}

TCell* BoardLayer::GetCellAt(std::int32_t x, std::int32_t y) const {
    // Uses the clamped board size, so a cell made outside it reads as nullptr.
    if (x < 0 || x >= numCols() || y < 0 || y >= numRows()) return nullptr;
    return cells[x][y];
}

TCell* BoardLayer::getClosedFilledCellAt(std::int32_t x, std::int32_t y) const {
    TCell* cell = GetCellAt(x, y);
    return cell && cell->isClosedSome() ? cell : nullptr;
}

PArray* BoardLayer::getOpenedCells() const {
    PArray* out = PArray::Weak();
    for (std::int32_t x = 0; x < numCols(); ++x)
        for (std::int32_t y = 0; y < numRows(); ++y)
            if (cells[x][y] && cells[x][y]->IsOpen()) out->add(cells[x][y]);
    return out;
}

PArray* BoardLayer::getCells() const {
    return GainCells(nullptr);
}

PArray* BoardLayer::GainRow(std::int32_t y, PArray* into) const {
    // Appends to `into` when given, else to a new weak array; an out-of-range row adds nothing.
    PArray* out = into ? into : PArray::Weak();
    for (TCell* cell : rowCells(y))
        out->add(cell);
    return out;
}

PArray* BoardLayer::GainColumn(std::int32_t x) const {
    const std::vector<TCell*> column = columnCells(x);
    // Unlike GainRow, an empty or out-of-range column gives nullptr rather than an empty array.
    if (column.empty()) return nullptr;
    PArray* out = PArray::Weak();
    for (TCell* cell : column)
        out->add(cell);
    return out;
}

PArray* BoardLayer::GainCells(PArray* into) const {
    PArray* out = into ? into : PArray::Weak();
    for (std::int32_t x = 0; x < numCols(); ++x)
        for (std::int32_t y = 0; y < numRows(); ++y)
            if (cells[x][y]) out->add(cells[x][y]);
    return out;
}

std::vector<TCell*> BoardLayer::rowCells(std::int32_t y) const {
    std::vector<TCell*> out;
    if (y < 0 || y >= numRows()) return out;
    for (std::int32_t x = 0; x < numCols(); ++x)
        if (cells[x][y]) out.push_back(cells[x][y]);
    return out;
}

std::vector<TCell*> BoardLayer::columnCells(std::int32_t x) const {
    std::vector<TCell*> out;
    if (x < 0 || x >= numCols()) return out;
    for (std::int32_t y = 0; y < numRows(); ++y)
        if (cells[x][y]) out.push_back(cells[x][y]);
    return out;
}

GroupOfPieces* BoardLayer::getGroupOfPieces(const PArray* labels, std::int32_t group,
                                            std::int32_t line) {
    // labels holds one array per line, each holding that line's GroupOfPieces; any index out of
    // range yields nullptr, so crossing a missing label does nothing and asking about it gives 0.
    if (!labels || line < 0 || line >= labels->length()) return nullptr;
    const PArray* list = labels->ItemAs<PArray>(line);
    if (!list || group < 0 || group >= list->length()) return nullptr;
    return list->ItemAs<GroupOfPieces>(group);
}

void BoardLayer::_cross_hgroup(std::int32_t group, std::int32_t row) {
    if (GroupOfPieces* label = getGroupOfPieces(row_labels, group, row)) label->cross();
}

void BoardLayer::_cross_vgroup(std::int32_t group, std::int32_t col) {
    if (GroupOfPieces* label = getGroupOfPieces(col_labels, group, col)) label->cross();
}

std::int32_t BoardLayer::_is_hgroup_crossed(std::int32_t group, std::int32_t row) const {
    const GroupOfPieces* label = getGroupOfPieces(row_labels, group, row);
    return label ? label->isCrossed() : 0;
}

std::int32_t BoardLayer::_is_vgroup_crossed(std::int32_t group, std::int32_t col) const {
    const GroupOfPieces* label = getGroupOfPieces(col_labels, group, col);
    return label ? label->isCrossed() : 0;
}

// Re-places the panels when the remove-tiles option changes.
std::int32_t BoardLayer::onToggleRemoveTiles() {
    alignPanels();
    return 0;
}

void BoardLayer::alignPanels() {
    // With tiles shown the panels sit 7 units further out, the same as BoardFrame::GAP, leaving
    // room for the frame; with tiles removed they sit at 0.
    const float offset = board_settings::removeTiles() ? 0.0f : -7.0f;
    if (_left_panel) _left_panel->x(offset);
    if (_top_panel) _top_panel->y(offset);
}
