/*
 * Numbers the cells a stroke covers with text fields in the board's hint layer. create binds
 * onUpdate to the refresh event, and start numbers the first cell and lets that handler run. Each
 * refresh then renumbers the covered line once the mouse reaches a new cell. stop holds the
 * handler and clears the numbers.
 */
#include "puzzle/board/THintLength.h"

#include "framework/events/FHandler.h"
#include "framework/pools/PArray.h"
#include "framework/pools/TIntPoint.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "widgets/text/TTextField.h"

#include <cmath>
#include <cstdlib>
#include <string>

THintLength* THintLength::create(BitmapFont* font, std::int32_t colour, FEvent* refresh) {
    THintLength* hint = PoolOfTHintLength::instance().pop();
    hint->_font = font;
    hint->_color = colour;
    hint->_refresh = refresh;
    hint->_eh_update = Binding(FHandler::create<&THintLength::onUpdate>(hint, refresh));
    hint->_hints = PArray::Strong();
    hint->_first_cell = nullptr;
    return hint;
}

void THintLength::teardown() {
    stop();
    _eh_update.reset();
    freeAndNull(_hints);
    line.clear();
    _refresh = nullptr;
    PoolOfTHintLength::instance().push(this);
}

void THintLength::start(TCell* cell) {
    if (!cell) return;
    if (!_eh_update->isLinked() && !_eh_update->isWaiting()) _eh_update->unhold();
    _first_cell = cell;
    // Starting from the first cell means onUpdate redoes nothing until the mouse leaves it.
    _last_ix = cell->_ix;
    _last_iy = cell->_iy;
    _hints->Clear(1);
    _hints->add(_hint_fld(1, cell));
}

void THintLength::stop() {
    if (_eh_update) _eh_update->hold();
    _first_cell = nullptr;
    if (_hints) _hints->Clear(1);
}

std::int32_t THintLength::onUpdate() {
    TBoard* board = TBoard::instance();
    if (!_first_cell || !board) return 0;
    TIntPoint* at = board->GetPosUnderMouse();
    const auto ix = static_cast<std::int32_t>(at->_x), iy = static_cast<std::int32_t>(at->_y);
    at->free();
    if (ix == _last_ix && iy == _last_iy) return 0;
    _last_ix = ix;
    _last_iy = iy;
    const std::int32_t dx = std::abs(ix - _first_cell->_ix);
    const std::int32_t dy = std::abs(iy - _first_cell->_iy);
    // From (2, 3) with the mouse at (6, 4), dx 4 beats dy 1, so row 3 between x 2 and x 6 is
    // taken.
    PArray* cells = dy < dx ? board->GainRowBetween(_first_cell->_iy, _first_cell->_ix, ix)
                            : board->GainColBetween(_first_cell->_ix, _first_cell->_iy, iy);
    _hints->Clear(1);
    for (std::int32_t i = 0; i < cells->length(); ++i)
        _hints->add(_hint_fld(i + 1, cells->ItemAs<TCell>(i)));
    // Raised before the array is freed, so the array lives only for the raise.
    line.raise(cells);
    cells->free();
    return 0;
}

TTextField* THintLength::_hint_fld(std::int32_t number, const TCell* cell) {
    TTextField* text = TTextField::create(_font, std::to_string(number));
    text->colorFromInt(_color);
    // The text is centred on the cell's position: a text 15 wide starts 7 to its left.
    text->pos(cell->_x - std::floor(static_cast<float>(text->_width) * 0.5f),
              cell->_y - std::floor(static_cast<float>(text->_height) * 0.5f));
    if (TBoard* board = TBoard::instance()) board->LYR_HINTS->addChild(text);
    return text;
}
