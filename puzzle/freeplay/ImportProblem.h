#pragma once

#include <cstdint>
#include <string>

// Why a puzzle file cannot be played, in words a player understands.
struct ImportProblem {
    enum class Kind {
        Unreadable,      // not a regular file, not readable, or too large to read
        Malformed,       // the text breaks the format; `line` says where
        WrongSize,       // larger than the board (20 x 15) or smaller than 1 x 1
        CluesDoNotFit,   // a clue longer than its line, or clues no picture fits
        NoPicture,       // nothing to fill
        GoalMismatch,    // the solution given in the file disagrees with its clues
        NotUnique,       // more than one picture fits the clues
        NotLineSolvable, // line logic alone cannot finish it
    };

    Kind kind = Kind::Malformed;
    // The line of the file at fault, counted from 1; 0 when it is no single line.
    std::int32_t line = 0;
    // The whole reason, starting with "line N: " when `line` is set.
    std::string text;

    static ImportProblem at(Kind kind, std::int32_t line, const std::string& what) {
        return {kind, line, line > 0 ? "line " + std::to_string(line) + ": " + what : what};
    }
};
