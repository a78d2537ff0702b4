// The layer's rules: which clue numbers are settled, which cells must be
// empty, and questions about a cell's run of picture cells.
#include "framework/events/FEvent.h"
#include "framework/pools/PArray.h"
#include "framework/tweens/BTween.h"
#include "puzzle/RowModel.h"
#include "puzzle/RowPattern.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/GroupOfPieces.h"
#include "puzzle/board/TCell.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float kMarkDuration = 0.16f;

std::vector<LineCell*> lineCells(const std::vector<TCell*>& cells) {
    return std::vector<LineCell*>(cells.begin(), cells.end());
}

void resetCrossed(const PArray* labels) {
    if (!labels) return;
    for (std::int32_t line = 0; line < labels->length(); ++line) {
        const PArray* list = labels->ItemAs<PArray>(line);
        for (std::int32_t i = 0; i < list->length(); ++i) {
            auto* label = list->ItemAs<GroupOfPieces>(i);
            if (label->isCrossed() && label->_num > 0) label->reset();
        }
    }
}

} // namespace

void BoardLayer::_scan_row_for_marks(std::int32_t row) {
    scanLine(true, row);
}

void BoardLayer::_scan_col_for_marks(std::int32_t col) {
    scanLine(false, col);
}

// A group whose cells are all open is settled when the player's knowledge of
// the line leaves it no other place; its number is crossed and, with
// auto-cross on, the cells that must be empty around it are marked.
void BoardLayer::scanLine(bool row, std::int32_t line) {
    const std::vector<TCell*> cells = row ? rowCells(line) : columnCells(line);
    if (cells.empty()) return;
    const std::vector<LineCell*> line_cells = lineCells(cells);
    const PArray* labels = row ? row_labels : col_labels;
    RowPattern* knowledge = RowPatternOfCells(line_cells);
    RowModel* model = RowModel::Create(line_cells);
    auto crossed = [&](std::int32_t g) {
        const GroupOfPieces* label = getGroupOfPieces(labels, g, line);
        return label && label->isCrossed();
    };
    const std::int32_t last = static_cast<std::int32_t>(cells.size()) - 1;
    for (std::int32_t g = 0; g < model->_grp_num; ++g) {
        GroupOfPieces* label = getGroupOfPieces(labels, g, line);
        if (!label || label->isCrossed() || !model->IsGroupOpen(g)) continue;
        GroupPattern* place = model->GetGroupPattern(g);
        GroupPatterns groups = model->GetGroupsArray();
        const bool settled = knowledge->IsGroupPatternMatchUnique(*place, g, groups) != 0;
        place->free();
        freeGroupPatterns(groups);
        if (!settled) continue;
        label->cross();
        if (!board_settings::autoCross()) continue;
        const std::int32_t start = model->GroupStart(g), end = model->GroupEnd(g);
        const std::int32_t a =
            g == 0 ? 0 : (crossed(g - 1) ? model->GroupEnd(g - 1) + 1 : start - 1);
        const std::int32_t c = end + 1;
        const std::int32_t d =
            g == model->_grp_num - 1 ? last : (crossed(g + 1) ? model->GroupStart(g + 1) - 1 : c);
        markEmptyRun(row, line, a, start - 1);
        markEmptyRun(row, line, c, d);
        // What was just marked is known now: the next groups are judged with it.
        knowledge->free();
        knowledge = RowPatternOfCells(line_cells);
    }
    knowledge->free();
    model->free();
}

void BoardLayer::markEmptyRun(bool row, std::int32_t line, std::int32_t from, std::int32_t to) {
    const std::int32_t length = row ? numCols() : numRows();
    from = std::max(from, 0);
    to = std::min(to, length - 1);
    for (std::int32_t i = from; i <= to; ++i) {
        TCell* cell = row ? cells[i][line] : cells[line][i];
        if (!_mark_empty_cell(cell)) continue;
        if (row)
            _scan_col_for_marks(i);
        else
            _scan_row_for_marks(i);
    }
}

std::int32_t BoardLayer::_mark_empty_cell(TCell* cell) {
    if (!cell || !cell->isClosedNone()) return 0;
    cell->CheckNone();
    if (BTween* tween = cell->tween_mark(0, kMarkDuration))
        tween->ends.queue_<&BoardLayer::onMarkNoneTweenEnd>(this, cell);
    else
        cell->MarkNone(1);
    return 1;
}

std::int32_t BoardLayer::onMarkNoneTweenEnd(TCell* cell) {
    // The automatic mark is not a player's action: no event.
    cell->MarkNone(1);
    return 0;
}

void BoardLayer::_mark_empty_cells_in_row(std::int32_t row) {
    bool any = false;
    for (TCell* cell : rowCells(row)) {
        if (!_mark_empty_cell(cell)) continue;
        any = true;
        _scan_col_for_marks(cell->_ix);
    }
    if (any) _scan_row_for_marks(row);
}

void BoardLayer::_mark_empty_cells_in_col(std::int32_t col) {
    bool any = false;
    for (TCell* cell : columnCells(col)) {
        if (!_mark_empty_cell(cell)) continue;
        any = true;
        _scan_row_for_marks(cell->_iy);
    }
    if (any) _scan_col_for_marks(col);
}

void BoardLayer::rescan_for_marks() {
    resetCrossed(row_labels);
    resetCrossed(col_labels);
    for (std::int32_t x = 0; x < numCols(); ++x)
        _scan_col_for_marks(x);
    for (std::int32_t y = 0; y < numRows(); ++y)
        _scan_row_for_marks(y);
}

// --- a cell's run of picture cells

namespace {

bool isPictureAt(const BoardLayer& layer, bool row, std::int32_t line, std::int32_t i) {
    const TCell* cell = row ? layer.GetCellAt(i, line) : layer.GetCellAt(line, i);
    return cell && cell->_filled;
}

// The first and last index of the run that holds `at`.
void runAround(const BoardLayer& layer, bool row, std::int32_t line, std::int32_t at,
               std::int32_t& start, std::int32_t& end) {
    start = end = at;
    while (isPictureAt(layer, row, line, start - 1))
        --start;
    while (isPictureAt(layer, row, line, end + 1))
        ++end;
}

std::int32_t runIsOpen(const BoardLayer& layer, const TCell* cell, bool row) {
    if (!cell || !cell->IsOpenSome())
        throw std::runtime_error("use filled and marked cell to check group for completion");
    const std::int32_t line = row ? cell->_iy : cell->_ix;
    std::int32_t start = 0, end = 0;
    runAround(layer, row, line, row ? cell->_ix : cell->_iy, start, end);
    for (std::int32_t i = start; i <= end; ++i) {
        const TCell* at = row ? layer.GetCellAt(i, line) : layer.GetCellAt(line, i);
        if (!at->IsOpen()) return 0;
    }
    return 1;
}

std::int32_t runsBefore(const BoardLayer& layer, const TCell* cell, bool row) {
    if (!cell || !cell->IsOpenSome())
        throw std::runtime_error("use filled and marked cell to get group index");
    const std::int32_t line = row ? cell->_iy : cell->_ix;
    const std::int32_t at = row ? cell->_ix : cell->_iy;
    std::int32_t runs = 0;
    bool inside = false;
    for (std::int32_t i = 0; i <= at; ++i) {
        const bool picture = isPictureAt(layer, row, line, i);
        if (picture && !inside) ++runs;
        inside = picture;
    }
    return runs - 1;
}

} // namespace

std::int32_t BoardLayer::_is_hgroup_complete(const TCell* cell) const {
    return runIsOpen(*this, cell, true);
}

std::int32_t BoardLayer::_is_vgroup_complete(const TCell* cell) const {
    return runIsOpen(*this, cell, false);
}

std::int32_t BoardLayer::_index_of_hgroup(const TCell* cell) const {
    return runsBefore(*this, cell, true);
}

std::int32_t BoardLayer::_index_of_vgroup(const TCell* cell) const {
    return runsBefore(*this, cell, false);
}

void BoardLayer::_get_group_pos(const TCell* cell, std::int32_t* start, std::int32_t* end) const {
    if (!cell || !cell->_filled) throw std::runtime_error("use filled cell to get group positions");
    std::int32_t s = 0, e = 0;
    runAround(*this, true, cell->_iy, cell->_ix, s, e);
    if (start) *start = s;
    if (end) *end = e;
}
