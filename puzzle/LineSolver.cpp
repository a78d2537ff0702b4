#include "puzzle/LineSolver.h"

#include <algorithm>

// Dynamic programme over (cell, groups placed). The line gets one extra
// empty cell at its end so that every group is followed by an empty cell.
//
// ahead[i][j]:  cells 0..i-1 hold groups 0..j-1, and cell i-1 (if any) is
//               empty, so a group may start at i.
// behind[i][j]: cells i..n hold groups j..k-1, given cell i-1 (if any) is
//               empty.
bool solveLine(std::span<const std::int32_t> clue, std::span<std::int32_t> cells) {
    const auto n = static_cast<std::int32_t>(cells.size());
    const auto k = static_cast<std::int32_t>(clue.size());
    const std::int32_t width = k + 1;

    auto canEmpty = [&](std::int32_t i) { return i >= n || cells[i] != 1; };
    // fillable[i]: how many cells from i on may be filled.
    std::vector<std::int32_t> fillable(n + 2, 0);
    for (std::int32_t i = n - 1; i >= 0; --i)
        fillable[i] = cells[i] != 0 ? fillable[i + 1] + 1 : 0;
    auto groupFits = [&](std::int32_t s, std::int32_t j) {
        const std::int32_t len = clue[j];
        return s + len <= n && fillable[s] >= len && canEmpty(s + len);
    };

    std::vector<char> ahead((n + 2) * width, 0);
    std::vector<char> behind((n + 2) * width, 0);
    auto A = [&](std::int32_t i, std::int32_t j) -> char& { return ahead[i * width + j]; };
    auto B = [&](std::int32_t i, std::int32_t j) -> char& { return behind[i * width + j]; };

    A(0, 0) = 1;
    for (std::int32_t i = 0; i <= n; ++i) {
        for (std::int32_t j = 0; j <= k; ++j) {
            if (!A(i, j)) continue;
            if (canEmpty(i)) A(i + 1, j) = 1;
            if (j < k && groupFits(i, j)) A(i + clue[j] + 1, j + 1) = 1;
        }
    }
    if (!A(n + 1, k)) return false;

    B(n + 1, k) = 1;
    for (std::int32_t i = n; i >= 0; --i) {
        for (std::int32_t j = 0; j <= k; ++j) {
            bool ok = canEmpty(i) && B(i + 1, j);
            if (!ok && j < k && groupFits(i, j)) ok = B(i + clue[j] + 1, j + 1);
            B(i, j) = ok ? 1 : 0;
        }
    }

    std::vector<char> mayBeEmpty(n, 0);
    std::vector<std::int32_t> coverDelta(n + 1, 0);
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j <= k; ++j) {
            if (!A(i, j)) continue;
            if (canEmpty(i) && B(i + 1, j)) mayBeEmpty[i] = 1;
            if (j < k && groupFits(i, j) && B(i + clue[j] + 1, j + 1)) {
                ++coverDelta[i];
                --coverDelta[i + clue[j]];
                // The cell that closes the group is empty in this placement.
                if (i + clue[j] < n) mayBeEmpty[i + clue[j]] = 1;
            }
        }
    }
    std::int32_t cover = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        cover += coverDelta[i];
        const bool mayBeFilled = cover > 0;
        if (mayBeFilled && !mayBeEmpty[i])
            cells[i] = 1;
        else if (mayBeEmpty[i] && !mayBeFilled)
            cells[i] = 0;
    }
    return true;
}
