/*
 * Wires a measuring tool to stroke events: the begin handler starts the length hint at the pressed
 * cell and attaches the end and cancel handlers, and clear detaches them and stops the hint.
 * Enable points the handlers at new press and release events. A disable asked for during a stroke
 * is stored in _isDisable and carried out by clear when the stroke ends or is cancelled.
 */
#include "puzzle/board/TToolLine.h"

#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "puzzle/board/THintLength.h"
#include "puzzle/board/TUserInput.h"

namespace {
// A handler counts as attached when it is linked or waiting; a null handler is not.
bool attached(const FHandler* handler) {
    return handler && (handler->isLinked() || handler->isWaiting());
}
} // namespace

TToolLine* TToolLine::create(TBoard* board, std::int32_t colour) {
    TToolLine* tool = PoolOfTToolLine::instance().pop();
    TUserInput* input = board ? board->input.get() : nullptr;
    tool->_eh_begin = Binding(Event<TCell>::handler<&TToolLine::onBegin>(tool));
    tool->_eh_end = Binding(FHandler::create<&TToolLine::onEnd>(tool));
    tool->_eh_cancel =
        Binding(FHandler::create<&TToolLine::onCancel>(tool, input ? &input->cancel : nullptr));
    tool->_hint = THintLength::create(TRes::instance().font("side-cs-22"), colour,
                                      board ? board->mouse->move.get() : nullptr);
    tool->_isDisable = 0;
    return tool;
}

void TToolLine::teardown() {
    clear();
    _eh_begin.reset();
    _eh_end.reset();
    _eh_cancel.reset();
    freeAndNull(_hint);
    PoolOfTToolLine::instance().push(this);
}

std::int32_t TToolLine::isEnabled() const {
    return attached(_eh_begin.get()) ? 1 : 0;
}

std::int32_t TToolLine::isInStroke() const {
    return attached(_eh_end.get()) ? 1 : 0;
}

TToolLine* TToolLine::Enable(Event<TCell>* start, Event<void>* end) {
    _isDisable = 0;
    // Mid-stroke the handlers keep their current events, so the stroke finishes where it began.
    if (isInStroke()) return this;
    _eh_begin->hold();
    _eh_begin->_event = start;
    _eh_end->hold();
    _eh_end->_event = end;
    // With no press event the begin handler stays held, so the tool stays disabled.
    if (start) _eh_begin->unhold();
    return this;
}

TToolLine* TToolLine::Disable() {
    if (isInStroke())
        _isDisable = 1;
    else
        _eh_begin->hold();
    return this;
}

std::int32_t TToolLine::onBegin(TCell* cell) {
    if (!cell) return 0;
    if (!attached(_eh_cancel.get())) _eh_cancel->unhold();
    if (!attached(_eh_end.get())) _eh_end->unhold();
    _hint->start(cell);
    return 0;
}

std::int32_t TToolLine::onEnd() {
    clear();
    return 0;
}

std::int32_t TToolLine::onCancel() {
    clear();
    return 0;
}

void TToolLine::clear() {
    if (_eh_end) _eh_end->hold();
    if (_eh_cancel) _eh_cancel->hold();
    if (_hint) _hint->stop();
    if (_isDisable) {
        _eh_begin->hold();
        _isDisable = 0;
    }
}
