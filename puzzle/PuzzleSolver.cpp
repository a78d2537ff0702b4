/*
 * Turns a decoded level into row and column clues per layer and solves them by line logic over a
 * State holding every layer's cell knowledge plus dirty flags per line. set links the layers: a
 * filled cell becomes empty on every other layer, and each change marks its row and column dirty.
 * propagate re-solves only dirty lines until none remain. solveByLines keeps its result in
 * _lineState for valueAt, while countSolutions starts from its own fresh state and adds
 * depth-first guessing on unknown cells, with a shared cap on the number of guesses.
 */
#include "puzzle/PuzzleSolver.h"

#include "puzzle/LevelText.h"
#include "puzzle/LineSolver.h"

#include <algorithm>

PuzzleClues PuzzleClues::fromLevel(const LevelText& level) {
    PuzzleClues clues;
    clues.width = level.width;
    clues.height = level.height;
    // Cells of any other key count as empty on this layer, so a row "AAB" gives layer A the clue
    // {2} and layer B the clue {1}.
    for (std::int32_t key : level.layerKeys()) {
        Layer layer;
        for (std::int32_t y = 0; y < level.height; ++y)
            layer.rows.push_back(
                clueOfLine(level.width, [&](std::int32_t x) { return level.at(x, y) == key; }));
        for (std::int32_t x = 0; x < level.width; ++x)
            layer.columns.push_back(
                clueOfLine(level.height, [&](std::int32_t y) { return level.at(x, y) == key; }));
        clues.layers.push_back(std::move(layer));
    }
    return clues;
}

// freshState reads _clues and _layers, so it relies on both being declared, and so initialised,
// before _lineState.
PuzzleSolver::PuzzleSolver(const PuzzleClues& clues)
    : _clues(clues), _layers(static_cast<std::int32_t>(clues.layers.size())),
      _lineState(freshState()) {}

PuzzleSolver::State PuzzleSolver::freshState() const {
    State s;
    // Every cell starts unknown and every line dirty, so the first sweep of propagate visits every
    // line of every layer.
    s.cells.assign(static_cast<std::size_t>(_layers) * _clues.width * _clues.height, -1);
    s.dirtyRows.assign(static_cast<std::size_t>(_layers) * _clues.height, 1);
    s.dirtyColumns.assign(static_cast<std::size_t>(_layers) * _clues.width, 1);
    return s;
}

std::size_t PuzzleSolver::index(std::int32_t layer, std::int32_t x, std::int32_t y) const {
    // Layout is [layer][y][x]: with width 20 and height 15, layer 1, x 3, y 2 gives (15 + 2) * 20
    // + 3 = 343.
    return (static_cast<std::size_t>(layer) * _clues.height + y) * _clues.width + x;
}

bool PuzzleSolver::set(State& s, std::int32_t layer, std::int32_t x, std::int32_t y,
                       std::int8_t v) const {
    std::int8_t& cell = s.cells[index(layer, x, y)];
    // Setting a value the cell already has changes nothing and marks no line dirty; any other
    // known value is a contradiction.
    if (cell == v) return true;
    if (cell != -1) return false;
    cell = v;
    s.dirtyRows[static_cast<std::size_t>(layer) * _clues.height + y] = 1;
    s.dirtyColumns[static_cast<std::size_t>(layer) * _clues.width + x] = 1;
    if (v == 1) {
        // Only a filled cell cascades; the recursive calls set 0, which cascades no further, and
        // fail when another layer already holds 1 there.
        for (std::int32_t other = 0; other < _layers; ++other)
            if (other != layer && !set(s, other, x, y, 0)) return false;
    }
    return true;
}

bool PuzzleSolver::solveRow(State& s, std::int32_t layer, std::int32_t y, bool& changed) const {
    const std::int32_t n = _clues.width;
    std::vector<std::int32_t> line(n);
    for (std::int32_t x = 0; x < n; ++x)
        line[x] = s.cells[index(layer, x, y)];
    // solveLine works on int32 values, so the row is copied out; differences go back through set
    // so the cross-layer effects and dirty flags follow.
    if (!solveLine(_clues.layers[layer].rows[y], std::span(line))) return false;
    for (std::int32_t x = 0; x < n; ++x) {
        if (line[x] != s.cells[index(layer, x, y)]) {
            changed = true;
            if (!set(s, layer, x, y, static_cast<std::int8_t>(line[x]))) return false;
        }
    }
    return true;
}

bool PuzzleSolver::solveColumn(State& s, std::int32_t layer, std::int32_t x, bool& changed) const {
    const std::int32_t n = _clues.height;
    std::vector<std::int32_t> line(n);
    for (std::int32_t y = 0; y < n; ++y)
        line[y] = s.cells[index(layer, x, y)];
    // Mirrors solveRow with the column's clue and the cells top to bottom.
    if (!solveLine(_clues.layers[layer].columns[x], std::span(line))) return false;
    for (std::int32_t y = 0; y < n; ++y) {
        if (line[y] != s.cells[index(layer, x, y)]) {
            changed = true;
            if (!set(s, layer, x, y, static_cast<std::int8_t>(line[y]))) return false;
        }
    }
    return true;
}

bool PuzzleSolver::propagate(State& s, std::int32_t& passes) const {
    bool pending = true;
    while (pending) {
        bool changed = false;
        for (std::int32_t layer = 0; layer < _layers; ++layer) {
            for (std::int32_t y = 0; y < _clues.height; ++y) {
                char& dirty = s.dirtyRows[static_cast<std::size_t>(layer) * _clues.height + y];
                if (!dirty) continue;
                // The flag is cleared before solving, so a change this line makes through set
                // marks it dirty again and forces another sweep.
                dirty = 0;
                if (!solveRow(s, layer, y, changed)) return false;
            }
            for (std::int32_t x = 0; x < _clues.width; ++x) {
                char& dirty = s.dirtyColumns[static_cast<std::size_t>(layer) * _clues.width + x];
                if (!dirty) continue;
                dirty = 0;
                if (!solveColumn(s, layer, x, changed)) return false;
            }
        }
        if (changed) ++passes;
        // The loop ends only after a sweep in which no line was marked dirty; passes counts the
        // sweeps that changed a cell.
        pending =
            std::any_of(s.dirtyRows.begin(), s.dirtyRows.end(), [](char d) { return d; }) ||
            std::any_of(s.dirtyColumns.begin(), s.dirtyColumns.end(), [](char d) { return d; });
    }
    return true;
}

PuzzleSolver::LineLogic PuzzleSolver::solveByLines() {
    LineLogic result;
    // Starting afresh makes repeated calls independent; on a contradiction _lineState keeps
    // whatever was learnt before it.
    _lineState = freshState();
    if (!propagate(_lineState, result.passes)) {
        result.contradiction = true;
        return result;
    }
    result.unknownCells = static_cast<std::int32_t>(
        std::count(_lineState.cells.begin(), _lineState.cells.end(), std::int8_t{-1}));
    result.solved = result.unknownCells == 0;
    return result;
}

std::int32_t PuzzleSolver::search(State s, std::int32_t& guessesLeft) const {
    std::int32_t passes = 0;
    // The state arrives by value, so each branch propagates on its own copy and the caller's state
    // is untouched.
    if (!propagate(s, passes)) return 0;
    const auto open = std::find(s.cells.begin(), s.cells.end(), std::int8_t{-1});
    if (open == s.cells.end()) return 1;
    // guessesLeft is shared by reference across the whole recursion, so the cap bounds the total
    // number of branching points, not each branch.
    if (--guessesLeft < 0) return -1;

    const auto at = static_cast<std::int32_t>(open - s.cells.begin());
    const std::int32_t x = at % _clues.width;
    // The first unknown cell in [layer][y][x] order: with width 5 and height 4, index 27 gives x
    // 2, y 1, layer 1.
    const std::int32_t y = (at / _clues.width) % _clues.height;
    const std::int32_t layer = at / (_clues.width * _clues.height);

    std::int32_t found = 0;
    for (std::int8_t guess : {std::int8_t{1}, std::int8_t{0}}) {
        State trial = s;
        // A guess that set rejects at once is skipped without counting as a picture.
        if (!set(trial, layer, x, y, guess)) continue;
        const std::int32_t n = search(std::move(trial), guessesLeft);
        // Running out of guesses anywhere wins over any pictures already found, so the caller gets
        // Undecided.
        if (n < 0) return -1;
        found += n;
        if (found >= 2) return 2;
    }
    return found;
}

PuzzleSolver::Solutions PuzzleSolver::countSolutions(std::int32_t maxGuesses) {
    std::int32_t guessesLeft = maxGuesses;
    // search yields 0, 1, 2 or -1, mapped to the four outcomes; -1 lands in the default case.
    switch (search(freshState(), guessesLeft)) {
    case 0:
        return Solutions::None;
    case 1:
        return Solutions::One;
    case 2:
        return Solutions::Several;
    default:
        return Solutions::Undecided;
    }
}

std::int32_t PuzzleSolver::valueAt(std::int32_t layer, std::int32_t x, std::int32_t y) const {
    // Before solveByLines has run this is -1 for every cell.
    return _lineState.cells[index(layer, x, y)];
}
