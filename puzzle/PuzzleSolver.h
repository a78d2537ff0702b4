#pragma once

#include <cstdint>
#include <vector>

struct LevelText;

// The clues of a puzzle as the board plays it: one or more layers over one
// grid. Each layer is a picture-cross puzzle of its own; a cell that is
// filled on one layer is known to be empty on every other layer (the board
// opens it there as soon as it is filled).
struct PuzzleClues {
    struct Layer {
        std::vector<std::vector<std::int32_t>> rows;    // per row, top to bottom
        std::vector<std::vector<std::int32_t>> columns; // per column, left to right
    };

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Layer> layers;

    // One layer per colour of the level, in the board's layer order.
    static PuzzleClues fromLevel(const LevelText& level);
};

// Solves puzzles the way a player may be expected to: line by line.
// Knowledge of a cell is -1 unknown, 0 empty or 1 filled, per layer.
class PuzzleSolver {
public:
    explicit PuzzleSolver(const PuzzleClues& clues);

    struct LineLogic {
        bool solved = false;        // every cell of every layer known
        bool contradiction = false; // the clues admit no picture at all
        std::int32_t passes = 0;    // sweeps over the lines that found something new
        std::int32_t unknownCells = 0;
    };
    // Line logic alone, starting from nothing known. Afterwards valueAt
    // tells what it found.
    LineLogic solveByLines();

    enum class Solutions { None, One, Several, Undecided };
    // Line logic plus trial of single cells, counting pictures up to two.
    // Gives Undecided when the search needs more than `maxGuesses` trials.
    Solutions countSolutions(std::int32_t maxGuesses = 200000);

    std::int32_t valueAt(std::int32_t layer, std::int32_t x, std::int32_t y) const;

private:
    struct State {
        std::vector<std::int8_t> cells; // [layer][y][x]
        std::vector<char> dirtyRows;    // [layer][y]
        std::vector<char> dirtyColumns; // [layer][x]
    };

    State freshState() const;
    std::size_t index(std::int32_t layer, std::int32_t x, std::int32_t y) const;
    // Sets one cell and what follows from it across the layers; false on a
    // contradiction.
    bool set(State& s, std::int32_t layer, std::int32_t x, std::int32_t y, std::int8_t v) const;
    bool solveRow(State& s, std::int32_t layer, std::int32_t y, bool& changed) const;
    bool solveColumn(State& s, std::int32_t layer, std::int32_t x, bool& changed) const;
    // Line logic until nothing changes; false on a contradiction.
    bool propagate(State& s, std::int32_t& passes) const;
    // Pictures reachable from s, counted up to 2; -1 when out of guesses.
    std::int32_t search(State s, std::int32_t& guessesLeft) const;

    PuzzleClues _clues;
    std::int32_t _layers;
    State _lineState;
};
