/*
 * Builds three left-button tools on one board and switches which one listens to the board input's
 * left press and release, starting with filling. teardown releases all three.
 */
#include "puzzle/board/TToolLMB.h"

#include "puzzle/board/MarkingTools.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TToolLine.h"
#include "puzzle/board/TUserInput.h"

TToolLMB* TToolLMB::create(TBoard* board) {
    TToolLMB* tool = PoolOfTToolLMB::instance().pop();
    tool->_input = board ? board->input.get() : nullptr;
    tool->_fill = TToolFilled::create(board);
    tool->_cross = TToolEmpty::create(board);
    tool->_ruler = TToolLine::create(board, TToolLine::COLOR);
    tool->onFill();
    return tool;
}

void TToolLMB::teardown() {
    freeAndNull(_fill);
    freeAndNull(_cross);
    freeAndNull(_ruler);
    _input = nullptr;
    PoolOfTToolLMB::instance().push(this);
}

bool TToolLMB::fills() const {
    return _fill && _fill->isEnabled();
}

bool TToolLMB::crosses() const {
    return _cross && _cross->isEnabled();
}

std::int32_t TToolLMB::onFill() {
    TUserInput* input = _input;
    // The chosen tool is enabled before the other two are disabled; a Disable during a running
    // stroke is only recorded, so the stroke ends with the tool it began with. Without input, no
    // tool is enabled.
    if (input) _fill->Enable(&input->lmb_dn, &input->lmb_up);
    _cross->Disable();
    _ruler->Disable();
    return 0;
}

std::int32_t TToolLMB::onEmpty() {
    TUserInput* input = _input;
    if (input) _cross->Enable(&input->lmb_dn, &input->lmb_up);
    _fill->Disable();
    _ruler->Disable();
    return 0;
}

std::int32_t TToolLMB::onRuler() {
    TUserInput* input = _input;
    if (input) _ruler->Enable(&input->lmb_dn, &input->lmb_up);
    _fill->Disable();
    _cross->Disable();
    return 0;
}
