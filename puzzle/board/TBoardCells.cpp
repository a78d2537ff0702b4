// Where the mouse is on the board and which cells the tools, the sidebar and
// the saved level record ask for.
#include "framework/input/AppMouse.h"
#include "framework/pools/PArray.h"
#include "framework/pools/TIntPoint.h"
#include "framework/shell/APP.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where `object`'s origin lies on the screen and how much it is scaled,
// through the positions and scales of its parents (the board is never
// rotated).
void screenOrigin(const DisplayObject* object, float& x, float& y, float& scale_x, float& scale_y) {
    // Recurses to the root first, so every parent's offset and scale are applied before this
    // object's.
    if (object->parent) {
        screenOrigin(object->parent, x, y, scale_x, scale_y);
    } else {
        x = y = 0;
        scale_x = scale_y = 1;
    }
    // The object's position is scaled by its parents' combined scale, while its handle is
    // subtracted unscaled.
    x += object->_x * scale_x - object->_handle_x;
    y += object->_y * scale_y - object->_handle_y;
    scale_x *= object->_scale_x;
    scale_y *= object->_scale_y;
}

// A point in screen coordinates in the coordinates of `object`.
void screenToLocal(const DisplayObject* object, float& x, float& y) {
    float origin_x = 0, origin_y = 0, scale_x = 1, scale_y = 1;
    screenOrigin(object, origin_x, origin_y, scale_x, scale_y);
    // A zero scale is treated as 1, so the division never divides by zero.
    x = (x - origin_x) / (scale_x != 0 ? scale_x : 1);
    y = (y - origin_y) / (scale_y != 0 ? scale_y : 1);
}

PArray* orNew(PArray* into) {
    return into ? into : PArray::Weak();
}

} // namespace

void TBoard::mouse_pos(std::int32_t* x, std::int32_t* y) const {
    // Without a mouse the point is left untransformed and far off the grid, so cell lookups see a
    // position no cell has.
    float mx = APP::mouse ? APP::mouse->x : -100000.0f;
    float my = APP::mouse ? APP::mouse->y : -100000.0f;
    if (APP::mouse) screenToLocal(this, mx, my);
    // Truncation goes toward zero, so -0.7 becomes 0.
    if (x) *x = static_cast<std::int32_t>(std::trunc(mx));
    if (y) *y = static_cast<std::int32_t>(std::trunc(my));
}

std::int32_t TBoard::cellIndexAt(std::int32_t c) {
    // Rounds to the nearest cell centre, with centres at multiples of 38. For example, c = 18
    // gives 37/38 = 0 and c = 19 gives 1. For c = -20 the sum is negative, so (-39)/38 = -1
    // instead of the 0 that truncating -1/38 would give.
    return c + 19 < 0 ? (c - 19) / 38 : (c + 19) / 38;
}

TIntPoint* TBoard::GetPosUnderMouse() const {
    std::int32_t x = 0, y = 0;
    mouse_pos(&x, &y);
    return TIntPoint::Create(static_cast<float>(cellIndexAt(x)),
                             static_cast<float>(cellIndexAt(y)));
}

TCell* TBoard::getCellUnderMouse() const {
    if (!lyr) return nullptr;
    std::int32_t x = 0, y = 0;
    mouse_pos(&x, &y);
    return lyr->GetCellAt(cellIndexAt(x), cellIndexAt(y));
}

TCell* TBoard::GetCellAt(std::int32_t x, std::int32_t y) const {
    return lyr ? lyr->GetCellAt(x, y) : nullptr;
}

PArray* TBoard::GainRow(std::int32_t y, PArray* into) const {
    // With no selected layer the caller's array, or a new weak one, comes back unchanged;
    // GainColumn returns null instead.
    return lyr ? lyr->GainRow(y, into) : orNew(into);
}

PArray* TBoard::GainColumn(std::int32_t x) const {
    return lyr ? lyr->GainColumn(x) : nullptr;
}

PArray* TBoard::GainCells(PArray* into) const {
    return lyr ? lyr->GainCells(into) : orNew(into);
}

PArray* TBoard::GainOpenedCells(PArray* into) const {
    PArray* out = orNew(into);
    // Column-major order: every row of column 0 first, then column 1, and so on.
    for (std::int32_t x = 0; x < NUM_COLS; ++x)
        for (std::int32_t y = 0; y < NUM_ROWS; ++y)
            if (TCell* cell = GetCellAt(x, y); cell && cell->IsOpen()) out->add(cell);
    return out;
}

PArray* TBoard::GainColBetween(std::int32_t x, std::int32_t from, std::int32_t to) const {
    PArray* out = PArray::Weak();
    // Past the edge there are no cells: the walk stops there.
    from = std::clamp(from, -1, NUM_ROWS);
    to = std::clamp(to, -1, NUM_ROWS);
    // Walks inclusively in either direction, so from 3 to 1 visits 3, 2 and 1; the clamp keeps a
    // far-off endpoint from producing a long walk.
    const std::int32_t step = to >= from ? 1 : -1;
    for (std::int32_t y = from;; y += step) {
        if (TCell* cell = GetCellAt(x, y)) out->add(cell);
        if (y == to) break;
    }
    return out;
}

PArray* TBoard::GainRowBetween(std::int32_t y, std::int32_t from, std::int32_t to) const {
    PArray* out = PArray::Weak();
    from = std::clamp(from, -1, NUM_COLS);
    to = std::clamp(to, -1, NUM_COLS);
    const std::int32_t step = to >= from ? 1 : -1;
    for (std::int32_t x = from;; x += step) {
        if (TCell* cell = GetCellAt(x, y)) out->add(cell);
        if (x == to) break;
    }
    return out;
}

std::int32_t TBoard::IsHaveClosedFilledCell() const {
    for (std::int32_t x = 0; x < NUM_COLS; ++x)
        for (std::int32_t y = 0; y < NUM_ROWS; ++y)
            if (lyr && lyr->getClosedFilledCellAt(x, y)) return 1;
    return 0;
}

PArray* TBoard::GainClosedFilledCells() const {
    // Null, not an empty array, when the selected layer has no closed picture cell;
    // GainClosedFilledCellsML behaves the same.
    PArray* out = nullptr;
    for (std::int32_t x = 0; x < NUM_COLS; ++x)
        for (std::int32_t y = 0; y < NUM_ROWS; ++y)
            if (TCell* cell = lyr ? lyr->getClosedFilledCellAt(x, y) : nullptr) {
                if (!out) out = PArray::Weak();
                out->add(cell);
            }
    return out;
}

TCell* TBoard::GetFilledMLCellAt(std::int32_t x, std::int32_t y) const {
    // Returns the picture cell from the first layer in list order that has one at this position.
    for (std::int32_t i = 0; i < layerCount(); ++i)
        if (TCell* cell = getLayerAt(i)->GetCellAt(x, y); cell && cell->_filled) return cell;
    return nullptr;
}

TCell* TBoard::GetEmptyMLCellAt(std::int32_t x, std::int32_t y) const {
    for (std::int32_t i = 0; i < layerCount(); ++i)
        if (TCell* cell = getLayerAt(i)->GetCellAt(x, y); cell && !cell->_filled) return cell;
    return nullptr;
}

PArray* TBoard::GainFilledMLCells(PArray* into) const {
    PArray* out = orNew(into);
    for (std::int32_t x = 0; x < NUM_COLS; ++x)
        for (std::int32_t y = 0; y < NUM_ROWS; ++y)
            if (TCell* cell = GetFilledMLCellAt(x, y)) out->add(cell);
    return out;
}

PArray* TBoard::gainFilledOrEmptyCellsML(PArray* into) const {
    PArray* out = orNew(into);
    for (std::int32_t x = 0; x < NUM_COLS; ++x)
        for (std::int32_t y = 0; y < NUM_ROWS; ++y) {
            // One cell per position, preferring a picture cell from any layer over an empty one.
            TCell* cell = GetFilledMLCellAt(x, y);
            if (!cell) cell = GetEmptyMLCellAt(x, y);
            if (cell) out->add(cell);
        }
    return out;
}

PArray* TBoard::GainOpenedCellsML(PArray* into) const {
    PArray* out = orNew(into);
    for (std::int32_t x = 0; x < NUM_COLS; ++x)
        for (std::int32_t y = 0; y < NUM_ROWS; ++y)
            for (std::int32_t i = 0; i < layerCount(); ++i)
                if (TCell* cell = getLayerAt(i)->GetCellAt(x, y); cell && cell->IsOpen())
                    out->add(cell);
    return out;
}

std::int32_t TBoard::IsHaveClosedFilledCellML() const {
    for (std::int32_t i = 0; i < layerCount(); ++i)
        for (std::int32_t x = 0; x < NUM_COLS; ++x)
            for (std::int32_t y = 0; y < NUM_ROWS; ++y)
                if (getLayerAt(i)->getClosedFilledCellAt(x, y)) return 1;
    return 0;
}

PArray* TBoard::GainClosedFilledCellsML(std::int32_t excludeSelected) const {
    PArray* out = nullptr;
    for (std::int32_t x = 0; x < NUM_COLS; ++x)
        for (std::int32_t y = 0; y < NUM_ROWS; ++y)
            for (std::int32_t i = 0; i < layerCount(); ++i) {
                const BoardLayer* layer = getLayerAt(i);
                // With excludeSelected set, the selected layer's cells are skipped.
                if (excludeSelected && layer == lyr) continue;
                if (TCell* cell = layer->getClosedFilledCellAt(x, y)) {
                    if (!out) out = PArray::Weak();
                    out->add(cell);
                }
            }
    return out;
}

std::vector<LevelStateSource::OpenedCell> TBoard::openedCellsOf(std::int32_t layer) const {
    std::vector<LevelStateSource::OpenedCell> out;
    const BoardLayer* at = getLayerAt(layer);
    // An index with no layer gives an empty list.
    if (!at) return out;
    for (std::int32_t x = 0; x < NUM_COLS; ++x)
        for (std::int32_t y = 0; y < NUM_ROWS; ++y)
            if (const TCell* cell = at->GetCellAt(x, y); cell && cell->IsOpen())
                out.push_back({cell->_ix, cell->_iy, cell->_filled});
    return out;
}
