#pragma once

#include "puzzle/generator/PuzzleRequest.h"

#include <array>
#include <cstdint>
#include <string>

// What the free-play page offers: the kind, one of a list of board sizes,
// the number of colours (colour puzzles only) and the difficulty. Each
// choice steps forwards and backwards and wraps around.
class FreePlayChoices {
public:
    struct Size {
        std::int32_t width;
        std::int32_t height;
    };
    static constexpr std::array<Size, 8> SIZES = {
        {{5, 5}, {10, 5}, {10, 10}, {15, 10}, {15, 15}, {20, 10}, {20, 15}, {5, 10}}};

    // Steps the choice by +1 or -1.
    void stepKind(std::int32_t step);
    void stepSize(std::int32_t step);
    void stepColors(std::int32_t step);
    void stepDifficulty(std::int32_t step);

    bool isColor() const { return _color; }
    Size size() const { return SIZES[static_cast<std::size_t>(_size)]; }
    std::int32_t colors() const { return _colors; }
    PuzzleRequest::Difficulty difficulty() const { return _difficulty; }

    // Shown values: "Classic" / "Color", "10 x 10", "4", "Easy".
    std::string kindText() const;
    std::string sizeText() const;
    std::string colorsText() const;
    std::string difficultyText() const;

    // The request of these choices with `seed`.
    PuzzleRequest request(std::uint32_t seed) const;
    // Takes the choices of a request (a code the player played); a size not
    // in the list leaves the size as it is.
    void adopt(const PuzzleRequest& request);

private:
    bool _color = false;
    std::int32_t _size = 2;
    std::int32_t _colors = 4;
    PuzzleRequest::Difficulty _difficulty = PuzzleRequest::Difficulty::Medium;
};
