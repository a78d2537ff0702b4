#include "puzzle/generator/PuzzleGenerator.h"

#include "puzzle/PuzzleSolver.h"
#include "puzzle/generator/PicturePainter.h"
#include "puzzle/generator/PuzzleCode.h"

#include <array>
#include <cstdlib>

namespace {

// Colour numbers far apart in hue and brightness, in the order they are
// handed out: red, amber, green, sky blue, violet, grey, orange, pale
// yellow, dark green, blue, pink, skin.
constexpr std::array<std::int32_t, PuzzleRequest::MAX_COLORS> kColorKeys = {0, 7, 13, 22, 30, 39,
                                                                            4, 8, 15, 27, 37, 43};

// Pictures tried before settling for the nearest difficulty found.
constexpr std::int32_t MAX_TRIES = 300;

std::uint64_t streamSeed(const PuzzleRequest& r, std::int32_t attempt) {
    std::uint64_t s = PuzzleRandom::mix(0x5448494345540001ull, r.seed);
    s = PuzzleRandom::mix(s, r.isColor ? 1 : 0);
    s = PuzzleRandom::mix(s, static_cast<std::uint64_t>(r.width));
    s = PuzzleRandom::mix(s, static_cast<std::uint64_t>(r.height));
    s = PuzzleRandom::mix(s, static_cast<std::uint64_t>(r.colors));
    s = PuzzleRandom::mix(s, static_cast<std::uint64_t>(r.difficulty));
    return PuzzleRandom::mix(s, static_cast<std::uint64_t>(attempt));
}

LevelText levelOf(const PuzzleRequest& r, const PictureGrid& picture) {
    LevelText level;
    level.source = formatPuzzleCode(r);
    level.name = level.source;
    level.hasName = true;
    level.isColor = r.isColor;
    level.width = r.width;
    level.height = r.height;
    for (const auto& row : picture) {
        std::vector<std::int32_t> cells;
        for (std::int32_t v : row)
            cells.push_back(v < 0 ? LevelText::EMPTY
                                  : (r.isColor ? kColorKeys[v] : LevelText::MONO_LAYER));
        level.cells.push_back(std::move(cells));
    }
    return level;
}

bool hasEveryColor(const PictureGrid& picture, std::int32_t colors) {
    std::vector<char> seen(static_cast<std::size_t>(colors), 0);
    for (const auto& row : picture)
        for (std::int32_t v : row)
            if (v >= 0) seen[v] = 1;
    for (char s : seen)
        if (!s) return false;
    return true;
}

// Rows of the colours in turn, every other row empty: each row's clue is the
// whole row or nothing, so line logic solves it at once. Only used if no
// painted picture could be solved, which the tests show does not happen for
// any size.
PictureGrid stripes(const PuzzleRequest& r) {
    PictureGrid picture(r.height, std::vector<std::int32_t>(r.width, -1));
    for (std::int32_t y = 0; y < r.height; y += 2)
        std::fill(picture[y].begin(), picture[y].end(), (y / 2) % r.colors);
    return picture;
}

std::int32_t difficultyDistance(PuzzleRequest::Difficulty a, PuzzleRequest::Difficulty b) {
    return std::abs(static_cast<std::int32_t>(a) - static_cast<std::int32_t>(b));
}

} // namespace

PuzzleRequest::Difficulty difficultyOfPasses(std::int32_t passes, std::int32_t width,
                                             std::int32_t height) {
    // A pass sweeps every line once; lines of up to ten cells rarely leave
    // line logic anything for a fourth pass.
    const std::int32_t easiest = width + height >= 20 ? 2 : 1;
    if (passes <= easiest) return PuzzleRequest::Difficulty::Easy;
    if (passes == easiest + 1) return PuzzleRequest::Difficulty::Medium;
    return PuzzleRequest::Difficulty::Hard;
}

std::int32_t puzzleColorKey(std::int32_t n) {
    return kColorKeys[static_cast<std::size_t>(n)];
}

GeneratedPuzzle generatePuzzle(const PuzzleRequest& request) {
    GeneratedPuzzle best;
    bool found = false;
    for (std::int32_t attempt = 0; attempt < MAX_TRIES; ++attempt) {
        PuzzleRandom random(streamSeed(request, attempt));
        const PictureGrid picture =
            paintPicture(request.width, request.height, request.colors,
                         static_cast<std::int32_t>(request.difficulty), random);
        if (!hasEveryColor(picture, request.colors)) continue;

        LevelText level = levelOf(request, picture);
        PuzzleSolver solver(PuzzleClues::fromLevel(level));
        const PuzzleSolver::LineLogic lines = solver.solveByLines();
        if (!lines.solved) continue;

        const auto difficulty = difficultyOfPasses(lines.passes, request.width, request.height);
        if (!found || difficultyDistance(difficulty, request.difficulty) <
                          difficultyDistance(best.difficulty, request.difficulty)) {
            best = {request, std::move(level), lines.passes, difficulty};
            found = true;
        }
        if (difficulty == request.difficulty) return best;
    }
    if (found) return best;

    LevelText level = levelOf(request, stripes(request));
    PuzzleSolver solver(PuzzleClues::fromLevel(level));
    const std::int32_t passes = solver.solveByLines().passes;
    return {request, std::move(level), passes,
            difficultyOfPasses(passes, request.width, request.height)};
}

std::string encodePuzzleText(const GeneratedPuzzle& puzzle) {
    const LevelText& level = puzzle.level;
    std::string text = "#n:" + level.name + "\n";
    for (const auto& row : level.cells) {
        std::string line;
        for (std::int32_t v : row) {
            if (v == LevelText::EMPTY)
                line += ' ';
            else
                line += level.isColor ? static_cast<char>('0' + v) : '*';
        }
        text += line + "\n";
    }
    return text;
}
