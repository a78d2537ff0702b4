#pragma once

#include <cstdint>

// What a free-play puzzle is made from: its kind, size, colours, difficulty
// and seed. The same request always gives the same puzzle.
struct PuzzleRequest {
    enum class Difficulty { Easy, Medium, Hard };

    static constexpr std::int32_t MIN_WIDTH = 5;
    static constexpr std::int32_t MAX_WIDTH = 20;
    static constexpr std::int32_t MIN_HEIGHT = 5;
    static constexpr std::int32_t MAX_HEIGHT = 15;
    static constexpr std::int32_t MIN_COLORS = 2;
    static constexpr std::int32_t MAX_COLORS = 12;
    // Seeds are written with six letters of 5 bits each.
    static constexpr std::uint32_t SEED_LIMIT = 1u << 30;

    bool isColor = false;
    std::int32_t width = 10;
    std::int32_t height = 10;
    std::int32_t colors = 1; // 1 for a monochrome puzzle
    Difficulty difficulty = Difficulty::Medium;
    std::uint32_t seed = 0; // below SEED_LIMIT

    bool operator==(const PuzzleRequest&) const = default;
};
