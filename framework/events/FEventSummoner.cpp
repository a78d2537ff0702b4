/*
 * Creates a pooled one-shot forwarder: its handler on src raises dst, and its handler on dst frees
 * it. Whatever makes dst fire, the summoner then leaves both events and returns to the pool.
 */
#include "framework/events/FEventSummoner.h"

FEventSummoner* FEventSummoner::create(FEvent* src, FEvent* dst) {
    FEventSummoner* summoner = PoolOfEventSummoner::instance().pop();
    summoner->_dst = dst;
    src->add(summoner->_eh_src.get());
    dst->add(summoner->_eh_dst.get());
    return summoner;
}

void FEventSummoner::_init() {
    // The handlers are created once per pooled object.
    if (!_eh_src) _eh_src = Binding(FHandler::create<&FEventSummoner::onSrc>(this));
    if (!_eh_dst) _eh_dst = Binding(FHandler::create<&FEventSummoner::onDst>(this));
}

void FEventSummoner::onSrc(ObjectFree* data, FEvent*) {
    // Raising dst frees this summoner; nothing of it is touched afterwards.
    if (FEvent* dst = _dst) dst->raise(data);
}

void FEventSummoner::onDst(ObjectFree*, FEvent*) {
    free();
}

void FEventSummoner::teardown() {
    _eh_src->remove();
    _eh_dst->remove();
    _dst = nullptr;
    PoolOfEventSummoner::instance().push(this);
}
