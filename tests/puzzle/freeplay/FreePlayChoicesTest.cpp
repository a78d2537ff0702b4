// The free-play page's choices: each steps both ways and wraps around, and
// the request they make (and take back from a played code) matches them.
#include "puzzle/freeplay/FreePlayChoices.h"
#include "puzzle/freeplay/FreePuzzle.h"
#include "puzzle/generator/PuzzleCode.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Difficulty = PuzzleRequest::Difficulty;

// A full cycle of SIZES.size() steps returns to the starting size, and one step back from the
// start lands on "10 x 5".
TEST(FreePlayChoices, EveryChoiceWrapsAroundBothWays) {
    FreePlayChoices choices;
    const std::string size = choices.sizeText();
    for (std::size_t i = 0; i < FreePlayChoices::SIZES.size(); ++i)
        choices.stepSize(1);
    EXPECT_EQ(choices.sizeText(), size);
    choices.stepSize(-1);
    EXPECT_EQ(choices.sizeText(), "10 x 5");

    // The colour count is stepped in colour mode. One step past MAX_COLORS wraps to MIN_COLORS,
    // and one step back wraps to MAX_COLORS again.
    choices.stepKind(1);
    for (std::int32_t c = choices.colors(); c < PuzzleRequest::MAX_COLORS; ++c)
        choices.stepColors(1);
    choices.stepColors(1);
    EXPECT_EQ(choices.colors(), PuzzleRequest::MIN_COLORS);
    choices.stepColors(-1);
    EXPECT_EQ(choices.colors(), PuzzleRequest::MAX_COLORS);

    // From the default, Hard and Easy alternate in both directions.
    choices.stepDifficulty(1);
    EXPECT_EQ(choices.difficulty(), Difficulty::Hard);
    choices.stepDifficulty(1);
    EXPECT_EQ(choices.difficulty(), Difficulty::Easy);
    choices.stepDifficulty(-1);
    EXPECT_EQ(choices.difficulty(), Difficulty::Hard);
}

TEST(FreePlayChoices, EveryOfferedSizeIsOneTheGeneratorTakes) {
    for (const auto& size : FreePlayChoices::SIZES) {
        EXPECT_GE(size.width, PuzzleRequest::MIN_WIDTH);
        EXPECT_LE(size.width, PuzzleRequest::MAX_WIDTH);
        EXPECT_GE(size.height, PuzzleRequest::MIN_HEIGHT);
        EXPECT_LE(size.height, PuzzleRequest::MAX_HEIGHT);
    }
}

// In classic mode the colour text shows "-", and the request carries 1 colour whatever count was
// stepped to. Switching to colour afterwards shows the count moved to 7 meanwhile.
TEST(FreePlayChoices, AClassicRequestHasOneColourWhateverTheColoursShow) {
    FreePlayChoices choices;
    choices.stepColors(3);
    EXPECT_EQ(choices.colorsText(), "-");
    const PuzzleRequest mono = choices.request(77);
    EXPECT_FALSE(mono.isColor);
    EXPECT_EQ(mono.colors, 1);
    EXPECT_EQ(mono.seed, 77u);

    choices.stepKind(1);
    // A seed of SEED_LIMIT + 5 becomes 5 in the request.
    const PuzzleRequest colour = choices.request(PuzzleRequest::SEED_LIMIT + 5);
    EXPECT_TRUE(colour.isColor);
    EXPECT_EQ(colour.colors, 7);
    EXPECT_EQ(colour.seed, 5u) << "a seed beyond the codes' letters is folded into them";
}

TEST(FreePlayChoices, APlayedCodeBecomesTheChoices) {
    std::string error;
    // The parsed code must set the kind, size, colour count and difficulty that the texts below
    // show.
    const auto played = parsePuzzleCode("C15x10-6H-7KQ2P9", error);
    ASSERT_TRUE(played) << error;
    FreePlayChoices choices;
    choices.adopt(*played);
    EXPECT_EQ(choices.kindText(), "Color");
    EXPECT_EQ(choices.sizeText(), "15 x 10");
    EXPECT_EQ(choices.colorsText(), "6");
    EXPECT_EQ(choices.difficultyText(), "Hard");
    // Rebuilding the request from the adopted choices with the played seed gives back the parsed
    // request.
    EXPECT_EQ(choices.request(played->seed), *played);

    // A size the page does not offer leaves the size chosen before.
    const auto odd = parsePuzzleCode("M7x6-E-7KQ2P9", error);
    // The kind and difficulty still follow this code, but 7 x 6 is not among SIZES, so the size
    // stays "15 x 10".
    ASSERT_TRUE(odd) << error;
    choices.adopt(*odd);
    EXPECT_EQ(choices.sizeText(), "15 x 10");
    EXPECT_FALSE(choices.isColor());
}

// A generated puzzle has no file, carries its request, and formats its code back to the exact
// input, which also serves as its label.
TEST(FreePuzzle, AGeneratedPuzzleIsNamedByItsCodeAndKeepsItsRequest) {
    std::string error;
    const auto request = parsePuzzleCode("M10x5-E-0A1B2C", error);
    ASSERT_TRUE(request) << error;
    const FreePuzzle puzzle = freePuzzleOf(*request);
    EXPECT_EQ(puzzle.code, "M10x5-E-0A1B2C");
    EXPECT_EQ(puzzle.label(), puzzle.code);
    EXPECT_TRUE(puzzle.file.empty());
    ASSERT_TRUE(puzzle.request);
    EXPECT_EQ(*puzzle.request, *request);
    EXPECT_EQ(puzzle.level.width, 10);
    EXPECT_EQ(puzzle.level.height, 5);
}

// Across 64 seeds, the page depends only on the code: two calls agree, and the 8 pages 0..7 are
// all reached.
TEST(FreePuzzle, TheBackgroundFollowsTheCodeAndUsesEveryPage) {
    std::set<std::int32_t> pages;
    for (std::uint32_t seed = 0; seed < 64; ++seed) {
        FreePuzzle puzzle;
        puzzle.code = formatPuzzleCode({false, 10, 10, 1, Difficulty::Easy, seed});
        const std::int32_t page = freePuzzleBackgroundPage(puzzle, 8);
        EXPECT_EQ(freePuzzleBackgroundPage(puzzle, 8), page);
        pages.insert(page);
    }
    EXPECT_EQ(pages.size(), 8u);
    EXPECT_EQ(*pages.begin(), 0);
    EXPECT_EQ(*pages.rbegin(), 7);
}

} // namespace
