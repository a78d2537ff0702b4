#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"
#include "puzzle/GroupPattern.h"

#include <cstdint>
#include <string>
#include <vector>

class LineCell;

// The solution view of one line: its cells in order and the clue groups,
// the maximal runs of picture cells (length, first and last cell of each).
// The group lengths are the clue numbers shown beside the board.
class RowModel : public ObjectFree {
public:
    // A model of `cells` (in line order) with its groups made.
    static RowModel* Create(const std::vector<LineCell*>& cells);
    // Drops the cells and groups and gives the model back to its pool.
    void teardown() override;

    void Add(LineCell* cell);
    RowModel* make_groups();
    void AddGroup(std::int32_t s, std::int32_t e);
    void clear_groups();

    // Cells in the line, and groups (clue numbers) it has.
    std::int32_t CellCount() const { return _len; }
    std::int32_t GroupCount() const { return _grp_num; }

    // Group i, 0 <= i < GroupCount(); anything else is a programming error.
    std::int32_t GroupLen(std::int32_t i) const;
    std::int32_t GroupStart(std::int32_t i) const;
    std::int32_t GroupEnd(std::int32_t i) const;
    // 1 when every cell of group i has been opened.
    std::int32_t IsGroupOpen(std::int32_t i) const;

    // Group i at its true place (offset 0), null when i is out of range.
    GroupPattern* GetGroupPattern(std::int32_t i) const;
    // Every group at its true place; the caller frees them.
    GroupPatterns GetGroupsArray() const;

    // Per group: length{start..end:*} when open, :- when not.
    std::string groups_to_string() const;

    void Clear();

    std::vector<LineCell*> _cell;
    std::int32_t _len = 0;
    std::int32_t _grp_num = 0;
    std::vector<std::int32_t> _grp_len;
    std::vector<std::int32_t> _grp_start;
    std::vector<std::int32_t> _grp_end;

private:
    void checkGroupIndex(std::int32_t i, const char* where) const;
};

using PoolOfRowModel = Pool<RowModel>;
