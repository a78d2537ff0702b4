#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Line logic on a single line, the way a player solves a picture-cross
// line: from its clue (the group lengths in order) and what is known of its
// cells (-1 unknown, 0 empty, 1 filled), find every cell that has the same
// value in all placements of the groups that agree with that knowledge.
//
// Fills those cells in and returns true; returns false, leaving the cells
// alone, when no placement agrees (the knowledge contradicts the clue).
// Group lengths must be positive.
bool solveLine(std::span<const std::int32_t> clue, std::span<std::int32_t> cells);

// The clue of a line: the lengths of its runs of cells for which
// `isPicture` holds, in line order.
template <class IsPicture>
std::vector<std::int32_t> clueOfLine(std::int32_t length, IsPicture&& isPicture) {
    std::vector<std::int32_t> clue;
    std::int32_t run = 0;
    for (std::int32_t i = 0; i <= length; ++i) {
        if (i < length && isPicture(i)) {
            ++run;
        } else if (run > 0) {
            clue.push_back(run);
            run = 0;
        }
    }
    return clue;
}
