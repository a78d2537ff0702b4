// Building a layer when a level loads: the missing (empty) cells, the clue
// numbers of every row and column, the grid lines and the clue panels.
#include "framework/events/FEvent.h"
#include "framework/pools/PArray.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/GroupOfPieces.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kCell = 38.0f;
constexpr float kSide = 132.0f;
// Half the width a row's last clue number may take, centred 27 px left of
// the first column's middle, before it touches the tiles.
constexpr float kRowClueHalfRoom = 9.0f;
} // namespace

std::int32_t BoardLayer::onLoad(TBoard*) {
    _num_of_some = _cnt_of_some = 0;
    _left_panel = TSprite::create();
    _top_panel = TSprite::create();
    LYR_SIDES->addChild(_left_panel);
    LYR_SIDES->addChild(_top_panel);
    alignPanels();
    if (!_eh_toggle_remove) {
        if (auto* toggle = board_settings::toggleRemove())
            _eh_toggle_remove = Binding(toggle->bind<&BoardLayer::onToggleRemoveTiles>(this));
    }
    _row_nums_w = 0;
    buildRowClues();
    buildColumnClues();
    buildGridLines();
    buildPanelBackgrounds();
    alignPanels();
    return 0;
}

void BoardLayer::buildRowClues() {
    const std::int32_t cols = numCols();
    for (std::int32_t y = 0; y < numRows(); ++y) {
        PArray* labels = PArray::Strong();
        row_labels->add(labels);
        std::int32_t run = 0;
        for (std::int32_t x = 0; x < cols; ++x) {
            TCell* cell = cells[x][y] ? cells[x][y] : makeCellAt(0, x, y);
            if (cell->_filled) {
                ++_num_of_some;
                ++run;
            } else if (run > 0) {
                _close_row_group(labels, run, y);
                run = 0;
            }
        }
        if (run > 0) _close_row_group(labels, run, y);
        if (labels->length() == 0) {
            // Nothing to find in this row: its cells open as empty at once.
            GroupOfPieces* zero = _close_row_group(labels, 0, y);
            for (std::int32_t x = 0; x < cols; ++x)
                cells[x][y]->MarkNone(1);
            zero->cross();
        }
        const auto* first = labels->ItemAs<GroupOfPieces>(0);
        _row_nums_w = std::max(_row_nums_w, -first->_x + std::floor(first->textWidth() * 0.5f) + 1);
    }
}

void BoardLayer::buildColumnClues() {
    const std::int32_t rows = numRows();
    _col_nums_h = 0;
    for (std::int32_t x = 0; x < numCols(); ++x) {
        PArray* labels = PArray::Strong();
        col_labels->add(labels);
        std::int32_t run = 0;
        for (std::int32_t y = 0; y < rows; ++y) {
            const TCell* cell = cells[x][y];
            if (cell->_filled) {
                ++run;
            } else if (run > 0) {
                _close_col_group(labels, run, x);
                run = 0;
            }
        }
        if (run > 0) _close_col_group(labels, run, x);
        if (labels->length() == 0) {
            GroupOfPieces* zero = _close_col_group(labels, 0, x);
            for (std::int32_t y = 0; y < rows; ++y)
                cells[x][y]->MarkNone(1);
            zero->cross();
        }
        const auto* first = labels->ItemAs<GroupOfPieces>(0);
        _col_nums_h = std::max(_col_nums_h, -first->_y - first->textHeight() + 10);
    }
}

GroupOfPieces* BoardLayer::_close_row_group(PArray* labels, std::int32_t num, std::int32_t y) {
    GroupOfPieces* label = GroupOfPieces::Create(num, _color, -27.0f, kCell * y, _left_panel);
    // A number wider than a single digit of the clue font would reach under the
    // tiles: it moves left until its right edge is where a single digit's is.
    const float half = std::ceil(label->textWidth() * 0.5f);
    if (half > kRowClueHalfRoom) label->x(-27.0f - (half - kRowClueHalfRoom));
    // Earlier groups move left: the numbers read left to right in group order.
    const float shift = label->textWidth() + 6;
    for (std::int32_t i = 0; i < labels->length(); ++i)
        labels->ItemAs<GroupOfPieces>(i)->translate(-shift, 0);
    labels->add(label);
    return label;
}

GroupOfPieces* BoardLayer::_close_col_group(PArray* labels, std::int32_t num, std::int32_t x) {
    GroupOfPieces* label = GroupOfPieces::Create(num, _color, kCell * x, 0, _top_panel);
    const float h = label->textHeight();
    label->y(-h - 19);
    // The number stands on the label's origin, centred across the column.
    label->placeText(-std::floor(label->textWidth() * 0.5f), 0);
    for (std::int32_t i = 0; i < labels->length(); ++i)
        labels->ItemAs<GroupOfPieces>(i)->translate(0, -(h - 4));
    labels->add(label);
    return label;
}

void BoardLayer::buildGridLines() {
    const std::int32_t cols = numCols(), rows = numRows();
    for (std::int32_t k = 5; k < rows; k += 5) {
        TSprite* line = TSprite::create(_img_pixel);
        line->pos(19.0f * cols - 19, kCell * k - 19);
        line->setScale(kCell * cols, 1);
        LYR_CELLS->addChild(line);
    }
    for (std::int32_t k = 5; k < cols; k += 5) {
        TSprite* line = TSprite::create(_img_pixel);
        line->pos(kCell * k - 19, 19.0f * rows - 19);
        line->setScale(1, kCell * rows);
        LYR_CELLS->addChild(line);
    }
}

void BoardLayer::buildPanelBackgrounds() {
    const std::int32_t cols = numCols(), rows = numRows();

    _left_bgn = TSprite::create();
    TSprite* left = TSprite::create(_img_side_left);
    left->pos(0, 19.0f * rows - 19);
    left->setScale(1, kCell * rows + 1);
    _left_bgn->addChild(left);
    for (std::int32_t k = 5; k < rows; k += 5) {
        TSprite* separator = TSprite::create(_img_side_left);
        separator->pos(0, kCell * k - 19);
        separator->setColor(7, 7, 7);
        _left_bgn->addChild(separator);
    }
    _left_bgn->setScale(_row_nums_w / kSide, 1);
    _left_bgn->x(std::ceil(-_row_nums_w * 0.5f - 19));
    _left_panel->addChildAt(_left_bgn, 0);

    _top_bgn = TSprite::create();
    TSprite* top = TSprite::create(_img_side_top);
    top->pos(19.0f * cols - 19, 0);
    top->setScale(kCell * cols + 1, 1);
    _top_bgn->addChild(top);
    for (std::int32_t k = 5; k < cols; k += 5) {
        TSprite* separator = TSprite::create(_img_side_top);
        separator->pos(kCell * k - 19, 0);
        separator->setColor(7, 7, 7);
        _top_bgn->addChild(separator);
    }
    _top_bgn->setScale(1, _col_nums_h / kSide);
    _top_bgn->y(std::ceil(-_col_nums_h * 0.5f - 19));
    _top_panel->addChildAt(_top_bgn, 0);
}
