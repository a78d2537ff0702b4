/*
 * Checks the line solver and solution counter against an exhaustive search. Random pictures are
 * written as level texts, decoded and reduced to clues. The solver's count must then match
 * bruteForceCount, and whatever solveByLines finishes must equal the picture it came from. asCount
 * maps the solver's answer onto the same 0, 1 or 2 scale, so both counts compare directly and can
 * index the tally of outcomes. The remaining tests cover colour layers informing each other, clues
 * that contradict each other, and a count run with the argument 0.
 */
#include "puzzle/PuzzleSolver.h"

#include "puzzle/LevelText.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A decode failure marks the test failed with the decoder's message but still returns a default
// LevelText, so the caller runs on instead of crashing on an empty optional.
LevelText decode(const std::string& text) {
    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    auto level = decodeLevelText("test", std::span(bytes, text.size()), error);
    EXPECT_TRUE(level) << error;
    return level.value_or(LevelText{});
}

// Pictures that fit the clues, counted by trying every picture row by row
// (each row only among those that fit its own clues), up to 2.
std::int32_t bruteForceCount(const PuzzleClues& clues, std::int32_t colours) {
    // Finds the candidates in two stages. First it collects, for each row, every row that
    // satisfies that row's clues. Then it combines one candidate per row and checks the columns,
    // which keeps the search far smaller than trying all pictures.
    const std::int32_t w = clues.width, h = clues.height;
    // Tries all (colours + 1)^w values for row y, where cell value 0 is empty and l + 1 belongs to
    // layer l. For example, w = 4 with 2 layers tries 81 rows.
    auto rowsFitting = [&](std::int32_t y) {
        std::vector<std::vector<std::int32_t>> fits;
        std::vector<std::int32_t> row(w, 0);
        std::function<void(std::int32_t)> fill = [&](std::int32_t x) {
            if (x == w) {
                bool ok = true;
                for (std::int32_t l = 0; l < colours && ok; ++l) {
                    std::vector<std::int32_t> runs;
                    std::int32_t run = 0;
                    // The loop runs one past the last cell so a run reaching the row's end is
                    // still pushed. With row {1, 1, 0} and layer 0, runs becomes {2}.
                    for (std::int32_t i = 0; i <= w; ++i) {
                        if (i < w && row[i] == l + 1)
                            ++run;
                        else if (run)
                            runs.push_back(run), run = 0;
                    }
                    ok = runs == clues.layers[l].rows[y];
                }
                if (ok) fits.push_back(row);
                return;
            }
            for (std::int32_t v = 0; v <= colours; ++v) {
                row[x] = v;
                fill(x + 1);
            }
        };
        fill(0);
        return fits;
    };
    // options[y] holds row y's candidates; a row with none leaves pick nothing to choose, and the
    // count stays 0.
    std::vector<std::vector<std::vector<std::int32_t>>> options;
    for (std::int32_t y = 0; y < h; ++y)
        options.push_back(rowsFitting(y));

    std::int32_t count = 0;
    std::vector<const std::vector<std::int32_t>*> chosen(h);
    // Depth-first choice of one candidate per row; a picture is counted only once the full stack
    // of rows also matches every column clue of every layer.
    std::function<void(std::int32_t)> pick = [&](std::int32_t y) {
        // Two is enough to tell "one" from "several", so the search stops there instead of
        // enumerating every fitting picture.
        if (count >= 2) return;
        if (y == h) {
            for (std::int32_t l = 0; l < colours; ++l) {
                for (std::int32_t x = 0; x < w; ++x) {
                    std::vector<std::int32_t> runs;
                    std::int32_t run = 0;
                    for (std::int32_t i = 0; i <= h; ++i) {
                        if (i < h && (*chosen[i])[x] == l + 1)
                            ++run;
                        else if (run)
                            runs.push_back(run), run = 0;
                    }
                    // The first column that disagrees abandons this combination of rows without
                    // counting it.
                    if (runs != clues.layers[l].columns[x]) return;
                }
            }
            ++count;
            return;
        }
        for (const auto& row : options[y]) {
            chosen[y] = &row;
            pick(y + 1);
        }
    };
    pick(0);
    return count;
}

// Any other answer, such as Undecided, gives -1, which can never equal the brute-force count, so
// the ASSERT ends the test before seen is indexed.
std::int32_t asCount(PuzzleSolver::Solutions s) {
    switch (s) {
    case PuzzleSolver::Solutions::None:
        return 0;
    case PuzzleSolver::Solutions::One:
        return 1;
    case PuzzleSolver::Solutions::Several:
        return 2;
    default:
        return -1;
    }
}

// A random picture as a level text, `colours` colours ("0", "1", ...) or,
// with colours 0, monochrome.
std::string randomLevel(std::mt19937& rng, std::int32_t w, std::int32_t h, std::int32_t colours) {
    // With colours 0, cells draw from 0..1 and become ' ' or '*'. Otherwise v in 0..colours maps 0
    // to ' ' and v to the digit v - 1, so with colours 3, v = 2 writes '1'.
    std::uniform_int_distribution<> cell(0, colours == 0 ? 1 : colours);
    std::string text;
    for (std::int32_t y = 0; y < h; ++y) {
        if (y > 0) text += '\n';
        for (std::int32_t x = 0; x < w; ++x) {
            const int v = cell(rng);
            text += v == 0 ? ' ' : colours == 0 ? '*' : static_cast<char>('0' + v - 1);
        }
    }
    // Never without a picture cell.
    text[0] = colours == 0 ? '*' : '0';
    return text;
}

} // namespace

// The shapes run 400 trials in all (150 + 60 + 120 + 40 + 30); colours 0 means monochrome.
TEST(PuzzleSolver, CountsPicturesLikeTryingThemAll) {
    std::mt19937 rng(5);
    const struct {
        std::int32_t w, h, colours, trials;
    } shapes[] = {{4, 4, 0, 150}, {5, 4, 0, 60}, {3, 3, 2, 120}, {4, 3, 2, 40}, {3, 3, 3, 30}};
    // Indexed by the capped count 0..2; index 0 never grows, because the picture itself always
    // fits.
    std::int32_t seen[3] = {0, 0, 0};
    for (const auto& shape : shapes) {
        for (std::int32_t t = 0; t < shape.trials; ++t) {
            const std::string text = randomLevel(rng, shape.w, shape.h, shape.colours);
            const LevelText level = decode(text);
            const PuzzleClues clues = PuzzleClues::fromLevel(level);
            PuzzleSolver solver(clues);
            // Line logic runs first on the same solver, and valueAt reads its cells after
            // countSolutions.
            const auto lines = solver.solveByLines();
            const std::int32_t counted = asCount(solver.countSolutions());
            ASSERT_EQ(counted,
                      bruteForceCount(clues, static_cast<std::int32_t>(clues.layers.size())))
                << text;
            ASSERT_GE(counted, 1) << text; // the picture itself always fits
            ++seen[counted];
            if (lines.solved) {
                // Whatever line logic finishes is the picture itself.
                EXPECT_EQ(counted, 1) << text;
                // A solved cell of layer l must read 1 exactly where the level holds that layer's
                // key, and 0 elsewhere.
                for (std::int32_t l = 0; l < static_cast<std::int32_t>(clues.layers.size()); ++l)
                    for (std::int32_t y = 0; y < level.height; ++y)
                        for (std::int32_t x = 0; x < level.width; ++x)
                            EXPECT_EQ(solver.valueAt(l, x, y),
                                      level.at(x, y) == level.layerKeys()[l] ? 1 : 0);
            }
        }
    }
    // Unique pictures and ambiguous ones both occur among the random ones.
    EXPECT_GT(seen[1], 50);
    // Over 400 trials, both unique and ambiguous pictures must occur more than 50 times each, so
    // neither branch of the comparison goes untested.
    EXPECT_GT(seen[2], 50);
}

TEST(PuzzleSolver, ColourLayersHelpEachOther) {
    // Neither the "1" nor the "2" layer can be solved on its own, but with
    // the cells that other colours take known to be empty, all of it can.
    const std::string colour = " 1222\n 0   \n 011 \n   00\n22  0";
    PuzzleClues clues = PuzzleClues::fromLevel(decode(colour));
    PuzzleSolver solver(clues);
    EXPECT_TRUE(solver.solveByLines().solved);
    EXPECT_EQ(solver.countSolutions(), PuzzleSolver::Solutions::One);

    // Each text redraws one colour of the picture above in '*'. For example, the "1" cells at
    // (1,0), (2,2) and (3,2) become the stars of the first text.
    for (const char* layerAlone : {" *   \n     \n  ** \n     \n     ",    // "1"
                                   "  ***\n     \n     \n     \n**   "}) { // "2"
        PuzzleClues single = PuzzleClues::fromLevel(decode(layerAlone));
        PuzzleSolver alone(single);
        EXPECT_FALSE(alone.solveByLines().solved) << layerAlone;
    }
}

TEST(PuzzleSolver, ContradictoryCluesHaveNoPicture) {
    PuzzleClues clues;
    clues.width = 2;
    clues.height = 2;
    // The layer's rows are {2} and {}, its columns {1} and {}. A filled top row needs one cell in
    // each column, but the second column's clue is empty.
    clues.layers.push_back({{{2}, {}}, {{1}, {}}}); // rows 2, 0 but columns 1, 0
    PuzzleSolver solver(clues);
    const auto lines = solver.solveByLines();
    EXPECT_TRUE(lines.contradiction);
    EXPECT_FALSE(lines.solved);
    EXPECT_EQ(solver.countSolutions(), PuzzleSolver::Solutions::None);
}

TEST(PuzzleSolver, SearchGivesUpWhenOutOfGuesses) {
    auto level = loadLevelFile(std::string(TT2_TEST_DATA) + "/levels/9003");
    ASSERT_TRUE(level);
    PuzzleClues clues = PuzzleClues::fromLevel(*level);
    PuzzleSolver solver(clues);
    // For this level the count stays Undecided with the argument 0, while the default argument
    // reaches One.
    EXPECT_EQ(solver.countSolutions(0), PuzzleSolver::Solutions::Undecided);
    EXPECT_EQ(solver.countSolutions(), PuzzleSolver::Solutions::One);
}
