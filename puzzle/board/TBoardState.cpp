// Restoring a saved level and the entry animation of a new one.
#include "framework/pools/IntRect.h"
#include "framework/pools/PArray.h"
#include "framework/serialize/TIntBox.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenMaker.h"
#include "platform/System.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

#include <algorithm>
#include <vector>

namespace {

// What the rules need of a saved record: per layer its open cells, and the
// lanterns, stars and fairies (each only when the record holds all of them).
LevelRules::Saved savedOf(const LevelSerializer& record) {
    LevelRules::Saved saved;
    if (const PArray* layers = record._layers)
        for (std::int32_t i = 0; i < layers->length(); ++i) {
            auto& cells = saved.layers.emplace_back();
            const auto* opened = dynamic_cast<const PArray*>(layers->Item(i));
            for (std::int32_t k = 0; opened && k < opened->length(); ++k)
                if (const auto* stored = dynamic_cast<const IntRect*>(opened->Item(k)))
                    if (stored->_w == 0 || stored->_w == 1)
                        cells.push_back({stored->_x, stored->_y, stored->_w == 1});
        }
    auto flags = [](const PArray* boxes, bool when_zero) {
        std::vector<bool> out;
        for (std::int32_t i = 0; boxes && i < boxes->length(); ++i)
            out.push_back((boxes->ItemAs<TIntBox>(i)->_value == 0) == when_zero);
        return out;
    };
    // A lantern's flag is 0 once it is out; a star's and a fairy's 1 while held.
    saved.lanterns_out = flags(record._mistakes, true);
    saved.stars_held = flags(record._stars, false);
    saved.fairies_left = flags(record._hints, false);
    return saved;
}

} // namespace

void TBoard::load_state(const LevelSerializer* record) {
    if (record) {
        const LevelRules::Outcome outcome =
            _rules.restore(savedOf(*record), board_settings::autoCross() != 0);
        // Found picture cells first, shown on the other layers too; then
        // the empty cells the record holds.
        for (std::int32_t i = 0; i < layerCount(); ++i)
            for (std::int32_t x = 0; x < NUM_COLS; ++x)
                for (std::int32_t y = 0; y < NUM_ROWS; ++y) {
                    TCell* cell = getLayerAt(i)->GetCellAt(x, y);
                    if (!cell || !cell->_filled || !cell->isClosed() || !_rules.isOpen({i, x, y}))
                        continue;
                    cell->openAsItIs();
                    showOnOtherLayers(cell);
                }
        // Cells the rules marked empty by themselves appear with their
        // animation below.
        std::vector<LevelRules::Place> marked_empty;
        for (const LevelRules::Effect& effect : outcome.effects)
            if (effect.kind == LevelRules::Effect::Kind::auto_crossed)
                marked_empty.push_back(effect.at);
        for (std::int32_t i = 0; i < layerCount(); ++i)
            for (std::int32_t x = 0; x < NUM_COLS; ++x)
                for (std::int32_t y = 0; y < NUM_ROWS; ++y) {
                    const LevelRules::Place at{i, x, y};
                    TCell* cell = getLayerAt(i)->GetCellAt(x, y);
                    if (cell && cell->isClosed() && _rules.isOpen(at) &&
                        std::find(marked_empty.begin(), marked_empty.end(), at) ==
                            marked_empty.end())
                        cell->openAsItIs();
                }
        showEffects(outcome, nullptr);
        showCounts();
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
        other->openAsItIs();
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
