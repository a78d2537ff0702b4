#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>

// One cell of a line pattern: what is known of it and a flag used while
// matching and merging placements of clue groups.
class CellPattern : public ObjectFree {
public:
    static constexpr std::int32_t UNKNOWN = -1;
    static constexpr std::int32_t EMPTY = 0;
    static constexpr std::int32_t FILLED = 1;

    // A cell from the pool holding `value`. Unknown and empty cells start
    // matched, filled cells unmatched (they still need a group to cover them).
    static CellPattern* Create(std::int32_t value);
    // Run by the pool on every pop: unknown and matched.
    void _init() {
        _value = UNKNOWN;
        _match = 1;
    }
    void teardown() override;

    // 1 when the cell is unknown or already holds `v`.
    std::int32_t canMatch(std::int32_t v) const { return (_value < 0 || _value == v) ? 1 : 0; }
    std::int32_t filled() const { return _value == FILLED ? 1 : 0; }
    std::int32_t matched() const { return _match; }
    // Takes `v` when it can; otherwise leaves the cell alone.
    void match(std::int32_t v);
    // Folds one more placement into the cell: it stays matched only while
    // every placement so far agrees on its value. Returns the flag.
    std::int32_t merge(std::int32_t v);
    void reset();
    char to_char() const;
    std::string toString() const;

    std::int32_t _value = UNKNOWN;
    std::int32_t _match = 0;
};

using PoolOfCellPattern = Pool<CellPattern>;
