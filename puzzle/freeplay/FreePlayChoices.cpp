/*
 * Steps each free-play choice through its range with wraparound, shows the choices as text, and
 * turns them into a generator request and back.
 */
#include "puzzle/freeplay/FreePlayChoices.h"

namespace {

std::int32_t wrap(std::int32_t value, std::int32_t first, std::int32_t last) {
    const std::int32_t count = last - first + 1;
    // The second modulo undoes a negative remainder: wrap(-1, 0, 7) gives count 8, -1 % 8 = -1,
    // then (-1 + 8) % 8 = 7.
    return first + ((value - first) % count + count) % count;
}

} // namespace

// The step is ignored: with two kinds, either direction toggles.
void FreePlayChoices::stepKind(std::int32_t) {
    _color = !_color;
}

void FreePlayChoices::stepSize(std::int32_t step) {
    _size = wrap(_size + step, 0, static_cast<std::int32_t>(SIZES.size()) - 1);
}

void FreePlayChoices::stepColors(std::int32_t step) {
    _colors = wrap(_colors + step, PuzzleRequest::MIN_COLORS, PuzzleRequest::MAX_COLORS);
}

void FreePlayChoices::stepDifficulty(std::int32_t step) {
    _difficulty = static_cast<PuzzleRequest::Difficulty>(
        wrap(static_cast<std::int32_t>(_difficulty) + step, 0, 2));
}

std::string FreePlayChoices::kindText() const {
    return _color ? "Color" : "Classic";
}

std::string FreePlayChoices::sizeText() const {
    return std::to_string(size().width) + " x " + std::to_string(size().height);
}

std::string FreePlayChoices::colorsText() const {
    return _color ? std::to_string(_colors) : "-";
}

std::string FreePlayChoices::difficultyText() const {
    switch (_difficulty) {
    case PuzzleRequest::Difficulty::Easy:
        return "Easy";
    case PuzzleRequest::Difficulty::Medium:
        return "Medium";
    // Hard breaks out to the final return, so every path returns a text.
    case PuzzleRequest::Difficulty::Hard:
        break;
    }
    return "Hard";
}

PuzzleRequest FreePlayChoices::request(std::uint32_t seed) const {
    PuzzleRequest r;
    r.isColor = _color;
    r.width = size().width;
    r.height = size().height;
    // A classic request always carries 1 colour; the seed is reduced below SEED_LIMIT.
    r.colors = _color ? _colors : 1;
    r.difficulty = _difficulty;
    r.seed = seed % PuzzleRequest::SEED_LIMIT;
    return r;
}

void FreePlayChoices::adopt(const PuzzleRequest& r) {
    _color = r.isColor;
    // A classic request keeps the current colour count, so switching back to colour restores it.
    if (r.isColor) _colors = r.colors;
    _difficulty = r.difficulty;
    for (std::size_t i = 0; i < SIZES.size(); ++i)
        if (SIZES[i].width == r.width && SIZES[i].height == r.height)
            _size = static_cast<std::int32_t>(i);
}
