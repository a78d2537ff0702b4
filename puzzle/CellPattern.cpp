/*
 * Cells of a line pattern that are taken from and returned to a pool: match writes one placement
 * into a cell, while merge folds one placement after another so a cell stays matched only where
 * they all agree.
 */
#include "puzzle/CellPattern.h"

CellPattern* CellPattern::Create(std::int32_t value) {
    CellPattern* cell = PoolOfCellPattern::instance().pop();
    cell->_value = value;
    // The pool's _init has already set the flag to 1, so only a filled cell is cleared here,
    // leaving it waiting for a group to cover it.
    if (value == FILLED) cell->_match = 0;
    return cell;
}

void CellPattern::teardown() {
    PoolOfCellPattern::instance().push(this);
}

void CellPattern::match(std::int32_t v) {
    if (!canMatch(v)) return;
    _value = v;
    _match = 1;
}

std::int32_t CellPattern::merge(std::int32_t v) {
    // Example: an unknown cell merging 1 and then 1 again stays matched with value 1. A later 0
    // clears the flag, and it stays 0 from then on.
    if (_match == 0) return 0;
    if (_value < 0) {
        _value = v;
        _match = 1;
    } else if (_value != v) {
        _match = 0;
    }
    return _match;
}

void CellPattern::reset() {
    _value = UNKNOWN;
    _match = 0;
}

char CellPattern::to_char() const {
    switch (_value) {
    case UNKNOWN:
        return '?';
    case EMPTY:
        return '.';
    case FILLED:
        return '*';
    default:
        return '%';
    }
}

std::string CellPattern::toString() const {
    return _value < 0 ? "-" : std::to_string(_value);
}
