#include "puzzle/board/TToolLMB.h"

#include "puzzle/board/MarkingTools.h"
#include "puzzle/board/TToolLine.h"
#include "puzzle/board/TUserInput.h"

TToolLMB* TToolLMB::create() {
    TToolLMB* tool = PoolOfTToolLMB::instance().pop();
    tool->_fill = TToolFilled::create();
    tool->_cross = TToolEmpty::create();
    tool->_ruler = TToolLine::create(TToolLine::COLOR);
    tool->onFill();
    return tool;
}

void TToolLMB::free() {
    if (!_isExist) return;
    freeAndNull(_fill);
    freeAndNull(_cross);
    freeAndNull(_ruler);
    PoolOfTToolLMB::instance().push(this);
}

std::int32_t TToolLMB::onFill() {
    TUserInput* input = TUserInput::instance();
    if (input) _fill->Enable(&input->lmb_dn, &input->lmb_up);
    _cross->Disable();
    _ruler->Disable();
    return 0;
}

std::int32_t TToolLMB::onEmpty() {
    TUserInput* input = TUserInput::instance();
    if (input) _cross->Enable(&input->lmb_dn, &input->lmb_up);
    _fill->Disable();
    _ruler->Disable();
    return 0;
}

std::int32_t TToolLMB::onRuler() {
    TUserInput* input = TUserInput::instance();
    if (input) _ruler->Enable(&input->lmb_dn, &input->lmb_up);
    _fill->Disable();
    _cross->Disable();
    return 0;
}
