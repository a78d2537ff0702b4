// Choosing the shown layer.
#include "framework/pools/PArray.h"
#include "framework/serialize/TIntBox.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TUserInput.h"

// Returns 1 only when the shown layer changes; a null layer or the selected layer changes nothing.
// The old layer is detached before the new one joins LYR_CELLS, so one layer's cells show at a
// time.
std::int32_t TBoard::selectLayer(BoardLayer* layer) {
    if (!layer || layer == lyr) return 0;
    // A stroke belongs to the cells of the layer it started on.
    if (input) input->_cancel_input();
    if (lyr) lyr->remove();
    lyr = layer;
    LYR_CELLS->addChild(layer);
    return 1;
}

// Raises `layer_selected` only when the selection changed. The boxed index is freed right after,
// so it lives only for the raise.
std::int32_t TBoard::selectLayerAt(std::int32_t i) {
    if (!selectLayer(getLayerAt(i))) return 0;
    TIntBox* index = TIntBox::Create(i);
    layer_selected.raise(index);
    index->free();
    return 1;
}

// Raises `layer_selected` for any valid index, even one already selected; the result still says
// whether the selection changed.
std::int32_t TBoard::selectLayerNum(std::int32_t i) {
    BoardLayer* layer = getLayerAt(i);
    if (!layer) return 0;
    const std::int32_t changed = selectLayer(layer);
    TIntBox* index = TIntBox::Create(i);
    layer_selected.raise(index);
    index->free();
    return changed;
}

// Steps from `start` by `step` (wrapping when asked) until a layer is not
// complete or the selected layer is reached, and selects what it found when
// that is unfinished.
std::int32_t TBoard::selectUnfinished(std::int32_t start, std::int32_t step, bool wrap) {
    const std::int32_t count = layerCount();
    if (count < 2) return 0;
    const BoardLayer* before = lyr;
    std::int32_t i = start;
    for (std::int32_t walked = 0; walked < count; ++walked) {
        // With 4 layers, 4 wraps to 0 and -1 wraps to 3.
        if (wrap) i = (i + count) % count;
        if (i < 0 || i >= count) return 0;
        const BoardLayer* layer = getLayerAt(i);
        // Stopping at the selected layer means a full lap over finished layers reselects it, which
        // changes nothing.
        if (layer == lyr || !layer->isComplete()) break;
        i += step;
    }
    if (i < 0 || i >= count) return 0;
    if (!getLayerAt(i)->isComplete()) selectLayerAt(i);
    return lyr != before ? 1 : 0;
}

std::int32_t TBoard::selectNextUnfinishedLayer() {
    const std::int32_t current = layerIndex();
    if (layerCount() < 2 || current < 0) return 0;
    return selectUnfinished(current + 1, 1, true);
}

std::int32_t TBoard::selectPrevUnfinishedLayer() {
    const std::int32_t current = layerIndex();
    if (layerCount() < 2 || current < 0) return 0;
    return selectUnfinished(current - 1, -1, true);
}

std::int32_t TBoard::selectFirstUnfinishedLayer() {
    return selectUnfinished(0, 1, false);
}

std::int32_t TBoard::selectLastUnfinishedLayer() {
    return selectUnfinished(getLastLayerIndex(), -1, false);
}

std::int32_t TBoard::isLastLayer() const {
    // Also 1 when every layer is complete.
    if (layerCount() == 1) return 1;
    std::int32_t unfinished = 0;
    for (std::int32_t i = 0; i < layerCount(); ++i)
        unfinished += getLayerAt(i)->isComplete() ? 0 : 1;
    return unfinished <= 1 ? 1 : 0;
}
