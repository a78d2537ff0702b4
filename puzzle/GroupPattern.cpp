/*
 * Pooled placements of clue groups. loop_to and loop step a group's offset through its possible
 * starts, and assign and duplicate copy a placement so the caller can keep it.
 */
#include "puzzle/GroupPattern.h"

GroupPattern* GroupPattern::Create(std::int32_t len, std::int32_t pos) {
    GroupPattern* g = PoolOfGroupPattern::instance().pop();
    g->_len = len;
    g->_pos = pos;
    return g;
}

// Because the fields are reset here, a group popped again starts like a new one before Create sets
// its length and position.
void GroupPattern::teardown() {
    _pos = -1;
    _len = 0;
    _lim = -1;
    _offset = 0;
    PoolOfGroupPattern::instance().push(this);
}

std::int32_t GroupPattern::equal(const GroupPattern& g) const {
    return (_len == g._len && start() == g.start()) ? 1 : 0;
}

GroupPattern* GroupPattern::SetPos(std::int32_t p) {
    _pos = p;
    return this;
}

void GroupPattern::loop_to(std::int32_t lim) {
    _offset = 0;
    _lim = lim;
}

std::int32_t GroupPattern::loop() {
    // With lim 2, the calls return 1, 1, 0 and leave offsets 1 and then 2. Offset 0 is the
    // placement before the first call.
    if (_offset >= _lim) return 0;
    ++_offset;
    return 1;
}

GroupPattern* GroupPattern::assign(const GroupPattern& g) {
    _pos = g._pos;
    _len = g._len;
    _lim = g._lim;
    _offset = g._offset;
    return this;
}

GroupPattern* GroupPattern::duplicate() const {
    return Create(_len, _pos)->assign(*this);
}

void freeGroupPatterns(GroupPatterns& groups) {
    for (GroupPattern* g : groups)
        if (g) g->free();
    groups.clear();
}
