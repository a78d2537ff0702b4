#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One decoded level text: its name, its kind and its grid of cells.
//
// Every cell holds the key of the layer it belongs to, or EMPTY: a
// monochrome level has the single layer 0, a colour level one layer per
// colour index (0 .. MAX_COLOR, "0" is 0, "=" is 13, "c" is 51).
struct LevelText {
    static constexpr std::int32_t EMPTY = -1;
    static constexpr std::int32_t MONO_LAYER = 0;
    static constexpr std::int32_t MAX_COLOR = 60;
    // The board holds at most this many columns and rows.
    static constexpr std::int32_t MAX_COLS = 20;
    static constexpr std::int32_t MAX_ROWS = 15;

    std::string source;
    // The "#n:" header; hasName is false when the text has none.
    std::string name;
    bool hasName = false;
    bool isColor = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // cells[y][x], every row `width` long (short rows are padded with EMPTY).
    std::vector<std::vector<std::int32_t>> cells;

    std::int32_t at(std::int32_t x, std::int32_t y) const { return cells[y][x]; }
    bool isPicture(std::int32_t x, std::int32_t y) const { return cells[y][x] != EMPTY; }
    // Layer keys in the order the board creates the layers: the order in
    // which they first occur, row by row from the top, each row from the left.
    std::vector<std::int32_t> layerKeys() const;
};

// Decodes a level text read from `source` (used in messages only). A text
// that cannot be played (a colour character outside "0".."l", a row longer
// than MAX_COLS, more than MAX_ROWS rows, no picture cell) gives nullopt and
// a message naming the source and the line in `error`.
std::optional<LevelText> decodeLevelText(std::string_view source,
                                         std::span<const std::uint8_t> bytes, std::string& error);

// "levels/" and the level number with four digits ("levels/0001",
// "levels/1001"); a number of 0 or less names level 1.
std::string levelFileName(std::int32_t level);

// The text of a level: the embedded "incbin::levels/NNNN" when there is one,
// else the plain file "levels/NNNN" relative to the working directory, else
// "levels/NNNN" in the player's data folder (an installed game's working
// folder is seldom one the player writes to).
// Problems are reported on standard output and give nullopt.
std::optional<LevelText> loadLevelText(std::int32_t level);

// The data folder (ending with '/') whose "levels/" loadLevelText reads
// besides the working folder; set once at start-up. Empty, the default, means
// the working folder only.
void setLevelDataFolder(const std::string& folder);

// A level text from a plain file at `path`; problems as above.
std::optional<LevelText> loadLevelFile(const std::string& path);
