// How the layer shows what the level's rules decide about its lines: a
// settled clue number crossed, a cell marked empty by itself; and questions
// about a cell's run of picture cells.
#include "framework/pools/PArray.h"
#include "framework/tweens/BTween.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/GroupOfPieces.h"
#include "puzzle/board/TCell.h"

#include <stdexcept>

namespace {

// The duration given to tween_mark for each automatic empty mark; every cell starts at once with
// no delay.
constexpr float kMarkDuration = 0.16f;

// Walks a list of per-line label lists and uncrosses each crossed label except those showing 0, so
// the zero clues of lines with no picture cell stay crossed. A null list, before the layer is
// built, does nothing.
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

void BoardLayer::showSettled(bool row, std::int32_t line, std::int32_t group) {
    if (row)
        _cross_hgroup(group, line);
    else
        _cross_vgroup(group, line);
}

// chooseMark comes before the tween so the tween animates the chosen mark. Whether or not a tween
// is returned, the cell ends up with MarkNone(1), either at the tween's end or at once.
void BoardLayer::showMarkedEmpty(TCell* cell) {
    if (!cell) return;
    cell->chooseMark();
    if (BTween* tween = cell->tween_mark(0, kMarkDuration))
        tween->ends.queue_<&BoardLayer::onMarkNoneTweenEnd>(this, cell);
    else
        cell->MarkNone(1);
}

std::int32_t BoardLayer::onMarkNoneTweenEnd(TCell* cell) {
    // The automatic mark is not a player's action: no event.
    cell->MarkNone(1);
    return 0;
}

void BoardLayer::unsettleClues() {
    resetCrossed(row_labels);
    resetCrossed(col_labels);
}

// --- a cell's run of picture cells

namespace {

// In a row the line is y and i is x; in a column it is the other way round. Off-board positions
// give false because GetCellAt returns null there, which stops runAround at the edges.
bool isPictureAt(const BoardLayer& layer, bool row, std::int32_t line, std::int32_t i) {
    const TCell* cell = row ? layer.GetCellAt(i, line) : layer.GetCellAt(line, i);
    return cell && cell->_filled;
}

// The first and last index of the run that holds `at`.
void runAround(const BoardLayer& layer, bool row, std::int32_t line, std::int32_t at,
               std::int32_t& start, std::int32_t& end) {
    // Example: picture cells at columns 2 to 5 and at = 3. start moves from 3 to 2, since 1 is not
    // a picture cell, and end moves from 3 to 5, giving 2..5.
    start = end = at;
    while (isPictureAt(layer, row, line, start - 1))
        --start;
    while (isPictureAt(layer, row, line, end + 1))
        ++end;
}

// Returns 0 at the first cell of the run that is not open, otherwise 1.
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

// Counts run starts from index 0 through the cell. The cell lies in a run, so the count is at
// least 1. Example: picture cells at 2, 3 and 5 with the cell at 5 give 2 starts, so the index is
// 1.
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

std::int32_t BoardLayer::isRowRunOpen(const TCell* cell) const {
    return runIsOpen(*this, cell, true);
}

std::int32_t BoardLayer::isColumnRunOpen(const TCell* cell) const {
    return runIsOpen(*this, cell, false);
}

std::int32_t BoardLayer::rowRunIndex(const TCell* cell) const {
    return runsBefore(*this, cell, true);
}

std::int32_t BoardLayer::columnRunIndex(const TCell* cell) const {
    return runsBefore(*this, cell, false);
}

// Needs only a picture cell, opened or not. A null start or end pointer is skipped.
void BoardLayer::rowRunSpan(const TCell* cell, std::int32_t* start, std::int32_t* end) const {
    if (!cell || !cell->_filled) throw std::runtime_error("use filled cell to get group positions");
    std::int32_t s = 0, e = 0;
    runAround(*this, true, cell->_iy, cell->_ix, s, e);
    if (start) *start = s;
    if (end) *end = e;
}
