#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"
#include "puzzle/CellPattern.h"
#include "puzzle/GroupPattern.h"

#include <cstdint>
#include <string>
#include <vector>

class LineCell;

// What is known of one line (a row or a column of a board layer): one
// CellPattern per cell, plus a small solver that places the line's clue
// groups in every possible way and checks them against that knowledge.
class RowPattern : public ObjectFree {
public:
    static RowPattern* Create();
    // Matched cells keep their value, unmatched ones become unknown.
    static RowPattern* ByCellPatterns(const std::vector<CellPattern*>& cells);
    // Gives the cells and the pattern back to their pools.
    void teardown() override;

    RowPattern* Add(std::int32_t v);

    // Runs of filled cells.
    std::int32_t GroupsCount() const;
    // Runs of filled cells that reach into cells a..b.
    std::int32_t GroupsCountBetween(std::int32_t a, std::int32_t b) const;
    std::int32_t MaxGroupLen() const;
    void GetNums(std::int32_t& filled, std::int32_t& empty, std::int32_t& unknown) const;

    RowPattern* Duplicate() const;
    // Cells a..b as a new pattern. When bounded, an end whose outside
    // neighbour is filled becomes empty (a group cannot touch that neighbour).
    RowPattern* Part(std::int32_t a, std::int32_t b, std::int32_t bounded) const;
    RowPattern* Reverse();
    // Drops trailing empty cells.
    void Trim();
    void Clear();
    std::int32_t equal(const RowPattern& p) const;

    // Placement enumeration: the first placement packs the groups to the
    // left; each next one moves them on until every placement was visited.
    void firstPlacement(const GroupPatterns& groups) const;
    std::int32_t nextPlacement(const GroupPatterns& groups) const;
    // 1 when the groups, as currently placed, agree with the knowledge.
    std::int32_t IsGroupPatternsMatches(const GroupPatterns& groups) const;
    // 1 when no consistent placement that the enumeration checks puts group
    // `index` anywhere but at `g`. Meant for groups whose cells are all known
    // to be filled; see the implementation for why it may skip placements.
    std::int32_t IsGroupPatternMatchUnique(const GroupPattern& g, std::int32_t index,
                                           const GroupPatterns& groups) const;

    RowPattern* ApplyGroupPatterns(const GroupPatterns& groups);
    void MergeInit();
    void MergeGroupPatterns(const GroupPatterns& groups);
    void ResetUnmatched();

    std::int32_t CanMatchGroupAt(std::int32_t len, std::int32_t pos) const;
    std::int32_t MatchGroupAt(std::int32_t len, std::int32_t pos);
    std::int32_t _apply_and_check_groups(const GroupPatterns& groups) const;
    std::int32_t CanMatchGroups(const GroupPatterns& groups) const;
    // Consistent placements counted up to 2.
    std::int32_t UniqueMatchGroups(const GroupPatterns& groups) const;

    // One character per cell: '-' unknown, '.' empty, '#' filled.
    std::string cells_to_string() const;
    std::string toString() const;

    std::int32_t _len = 0;
    std::vector<CellPattern*> _list;

private:
    // Walks the cells as the placement of `groups` lays them out, calling
    // visit(cell, v) with v = 1 for group cells and 0 for the rest; stops
    // when visit returns false. Returns false when visit did or when a group
    // runs past the end of the line (those cells are not visited).
    template <class Visit> bool walkPlacement(const GroupPatterns& groups, Visit&& visit) const;
    // Quick rejections shared by CanMatchGroups and UniqueMatchGroups.
    bool cannotHold(const GroupPatterns& groups) const;
};

using PoolOfRowPattern = Pool<RowPattern>;

// The player's knowledge of a line of board cells: unknown while closed,
// else empty or filled as the cell turned out.
RowPattern* RowPatternOfCells(const std::vector<LineCell*>& cells);
