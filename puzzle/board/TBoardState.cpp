// Restoring a saved level and the entry animation of a new one.
#include "framework/pools/IntRect.h"
#include "framework/pools/PArray.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenMaker.h"
#include "platform/System.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

void TBoard::load_state(const LevelSerializer* record) {
    const PArray* layers = record ? record->_layers : nullptr;
    // A record of another shape belongs to another level: its cells are not
    // applied.
    if (layers && layers->length() == layerCount()) {
        for (std::int32_t i = 0; i < layerCount(); ++i) {
            BoardLayer* layer = getLayerAt(i);
            const auto* opened = dynamic_cast<const PArray*>(layers->Item(i));
            if (!opened) continue;
            for (std::int32_t k = 0; k < opened->length(); ++k) {
                const auto* stored = dynamic_cast<const IntRect*>(opened->Item(k));
                if (!stored) continue;
                TCell* cell = layer->GetCellAt(stored->_x, stored->_y);
                if (!cell || !cell->isClosed()) continue;
                if (!cell->_filled && stored->_w == 0) {
                    cell->_open();
                } else if (cell->_filled && stored->_w == 1) {
                    cell->_open();
                    --_filled_cells;
                    layer->inc_marked_some();
                    showOnOtherLayers(cell);
                }
            }
        }
        // Every layer's crossings, once all cells are back.
        for (std::int32_t i = 0; i < layerCount(); ++i) {
            BoardLayer* layer = getLayerAt(i);
            for (std::int32_t x = 0; x < NUM_COLS; ++x)
                layer->_scan_col_for_marks(x);
            for (std::int32_t y = 0; y < NUM_ROWS; ++y)
                layer->_scan_row_for_marks(y);
        }
    }
    for (std::int32_t i = 0; i < layerCount(); ++i)
        if (getLayerAt(i)->isComplete()) layer_complete.raise(getLayerAt(i));
    if (_colour_level && record) selectLayerNum(record->_layer_index);
    if (_filled_cells == 0) raiseLevelComplete();
}

void TBoard::showOnOtherLayers(TCell* source) {
    for (std::int32_t i = 0; i < layerCount(); ++i) {
        TCell* other = getLayerAt(i)->GetCellAt(source->_ix, source->_iy);
        if (!other || other == source || other->_filled) continue;
        other->_open();
        other->setNoneImage(source->someImage());
    }
}

void TBoard::animate_cells() {
    inputLock();
    TweenMaker* tm = _game ? _game->tweener() : nullptr;
    if (!tm || !lyr || NUM_COLS == 0) {
        onAnimationEnds();
        return;
    }
    float t = 0.25f;
    for (std::int32_t y = 0; y < NUM_ROWS; ++y) {
        // Rows run side by side; each row appears cell by cell, even rows from
        // the right end, odd rows from the left.
        t = 0.25f + 0.09f * platform::randomFloat();
        const float step = t / static_cast<float>(NUM_COLS);
        for (std::int32_t k = 0; k < NUM_COLS; ++k) {
            const std::int32_t x = y % 2 == 0 ? NUM_COLS - 1 - k : k;
            TCell* cell = lyr->GetCellAt(x, y);
            if (!cell) continue;
            cell->setScale(0, 0);
            cell->setAlpha(0.25f);
            tm->target(cell)->seq();
            if (k > 0) tm->Wait(step * static_cast<float>(k));
            tm->pack()->ScaleTo(1, 1, step)->AlphaFromTo(0, 1, step)->x();
            tm->x()->freeWithTarget()->run();
        }
    }
    TSprite* sides = lyr->LYR_SIDES;
    sides->setAlpha(0);
    BTween* fade = tm->target(sides)->AlphaFromTo(0, 1, 2 * t)->freeWithTarget()->run();
    tm->target(nullptr);
    fade->ends.queue_<&TBoard::onAnimationEnds>(this);
}
