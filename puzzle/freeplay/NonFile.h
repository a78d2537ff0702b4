#pragma once

#include "puzzle/freeplay/ImportProblem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// The ".non" text format that many picture-cross programs read and write:
//
//     title "Cat"
//     width 5
//     height 3
//     rows
//     1,1
//     5
//     0
//     columns
//     2
//     ...
//     goal "010101111100000"
//
// Lines are "key value" pairs; "rows" and "columns" are followed by one clue
// line per row or column (numbers separated by commas or spaces; "0" or an
// empty line for a line without picture cells), so "width" and "height" come
// first. "goal" holds the picture row by row as 0 and 1, quoted or bare, on
// its own line or on the lines after it. "title", "by", "copyright" and
// "catalogue" are kept; other keys are ignored. Lines starting with "#" are
// comments. Lines end with LF, CR LF or CR.
//
// This reads the format only; puzzle/freeplay/ImportedPuzzle.h judges
// whether the puzzle can be played.
struct NonPuzzle {
    struct Clue {
        std::vector<std::int32_t> groups; // empty for a line without picture cells
        std::int32_t line = 0;            // where the file gives it
    };

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Clue> rows;    // `height` of them, top to bottom
    std::vector<Clue> columns; // `width` of them, left to right
    // width * height characters '0' and '1', row by row, when the file has a goal.
    std::optional<std::string> goal;
    std::int32_t goalLine = 0;

    std::string title;
    std::string author; // "by"
    std::string copyright;
    std::string catalogue;
};

// The limits the reader holds to, whatever the file claims.
struct NonFileLimits {
    static constexpr std::size_t MAX_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_LINE_BYTES = 1024;
    // Numbers longer than this are refused before they are converted.
    static constexpr std::size_t MAX_DIGITS = 6;
};

// Reads a .non text. Gives the puzzle as written, or the first problem found:
// Malformed (with its line) for text that breaks the format, WrongSize as soon
// as width and height show a grid outside 1 x 1 .. 20 x 15.
std::variant<NonPuzzle, ImportProblem> readNonFile(std::span<const std::uint8_t> bytes);
