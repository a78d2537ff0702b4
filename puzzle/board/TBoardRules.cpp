// The board showing its level's rules: a mark that lands is handed to the
// rules, and what they say follows is shown.
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

// The landed mark goes to the rules as a land at the cell's layer and grid place, with auto-cross
// on or off. Effects show even for an uncounted landing, but counts and completion follow only a
// counted one. Always returns 0.
std::int32_t TBoard::onMarkCorrect(TCell* cell, FEvent*) {
    if (!cell) return 0;
    const LevelRules::Outcome outcome = _rules.apply({LevelRules::Action::Kind::land,
                                                      {cell->_layer, cell->_ix, cell->_iy},
                                                      board_settings::autoCross() != 0});
    showEffects(outcome, cell);
    if (!outcome.counted) return 0;
    showCounts();
    // Only the selected layer is checked, not the cell's own layer.
    if (lyr && lyr->isComplete()) layer_complete.raise(lyr);
    if (outcome.level_complete) raiseLevelComplete();
    return 0;
}

void TBoard::showEffects(const LevelRules::Outcome& outcome, const TCell* source) {
    using Kind = LevelRules::Effect::Kind;
    for (const LevelRules::Effect& effect : outcome.effects) {
        switch (effect.kind) {
        case Kind::shown_elsewhere:
            // A place taken by one colour shows that colour on every layer.
            if (TCell* other = cellAt(effect.at)) {
                // MarkNone(1) opens an empty cell without raising `correct`. With no source, as on
                // a rescan, the empty image is left as it is.
                other->MarkNone(1);
                if (source) other->setNoneImage(source->someImage());
            }
            break;
        case Kind::clue_settled:
            if (BoardLayer* layer = getLayerAt(effect.clue.layer))
                layer->showSettled(effect.clue.row, effect.clue.line, effect.clue.group);
            break;
        case Kind::auto_crossed:
            if (BoardLayer* layer = getLayerAt(effect.at.layer))
                layer->showMarkedEmpty(cellAt(effect.at));
            break;
        }
    }
}

TCell* TBoard::cellAt(const LevelRules::Place& at) const {
    const BoardLayer* layer = getLayerAt(at.layer);
    return layer ? layer->GetCellAt(at.x, at.y) : nullptr;
}

// `_filled_cells` becomes the sum of picture cells still to find. With toFind 5 and 3 and found 5
// and 1 it is 2; 0 means nothing is left.
void TBoard::showCounts() {
    _filled_cells = 0;
    for (std::int32_t i = 0; i < layerCount(); ++i) {
        getLayerAt(i)->_cnt_of_some = _rules.found(i);
        _filled_cells += _rules.toFind(i) - _rules.found(i);
    }
}

std::int32_t TBoard::rescan_for_marks() {
    for (std::int32_t i = 0; i < layerCount(); ++i)
        getLayerAt(i)->unsettleClues();
    showEffects(_rules.rescan(board_settings::autoCross() != 0), nullptr);
    return 0;
}

bool TBoard::callFairy() {
    return _rules.apply({LevelRules::Action::Kind::fairy}).fairy_called;
}
