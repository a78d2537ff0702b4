#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <vector>

// One clue group placed on a line. The group's first cell is `_pos` +
// `_offset`; while placements are enumerated `_offset` runs from 0 to `_lim`.
class GroupPattern : public ObjectFree {
public:
    static GroupPattern* Create(std::int32_t len, std::int32_t pos);
    // Clears the fields and gives the group back to its pool.
    void teardown() override;

    // 1 when both groups have the same length and the same first cell.
    std::int32_t equal(const GroupPattern& g) const;
    GroupPattern* SetPos(std::int32_t p);
    // Starts a new run of offsets 0 .. lim.
    void loop_to(std::int32_t lim);
    // Next offset of the run: 1 when there was one, 0 when the run is over.
    std::int32_t loop();
    GroupPattern* assign(const GroupPattern& g);
    GroupPattern* duplicate() const;

    // First cell of the group as currently placed.
    std::int32_t start() const { return _pos + _offset; }

    std::int32_t _pos = -1;
    std::int32_t _len = 0;
    std::int32_t _lim = -1;
    std::int32_t _offset = 0;
};

using PoolOfGroupPattern = Pool<GroupPattern>;

// The clue groups of one line, in clue order.
using GroupPatterns = std::vector<GroupPattern*>;

// Gives every group back to its pool and empties the list.
void freeGroupPatterns(GroupPatterns& groups);
