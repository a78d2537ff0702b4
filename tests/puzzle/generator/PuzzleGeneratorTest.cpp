#include "puzzle/generator/PuzzleGenerator.h"

#include "puzzle/LevelCheck.h"
#include "puzzle/generator/PuzzleCode.h"
#include "puzzle/generator/SurveyRequests.h"

#include <gtest/gtest.h>

namespace {

GeneratedPuzzle puzzleOf(const std::string& code) {
    std::string error;
    const auto request = parsePuzzleCode(code, error);
    EXPECT_TRUE(request) << error;
    return generatePuzzle(request.value_or(PuzzleRequest{}));
}

// Pictures these codes gave when the generator was written. Any change to
// the random numbers, their mapping or the painting shows here: a code a
// player shared would no longer give the puzzle they meant.
struct Golden {
    const char* code;
    const char* text;
};

class PuzzleGeneratorGolden : public testing::TestWithParam<Golden> {};

TEST_P(PuzzleGeneratorGolden, CodeGivesTheSamePicture) {
    EXPECT_EQ(encodePuzzleText(puzzleOf(GetParam().code)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Codes, PuzzleGeneratorGolden,
                         testing::Values(Golden{"M8x6-M-7KQ2P9", "#n:M8x6-M-7KQ2P9\n"
                                                                 "  ****  \n"
                                                                 " ****** \n"
                                                                 "********\n"
                                                                 " ****** \n"
                                                                 "        \n"
                                                                 "        \n"},
                                         Golden{"C7x5-3E-00ABCD", "#n:C7x5-3E-00ABCD\n"
                                                                  "0007000\n"
                                                                  "0000000\n"
                                                                  " 00000 \n"
                                                                  "  0=0  \n"
                                                                  "   =   \n"},
                                         Golden{"C12x8-5H-ZZZZZZ", "#n:C12x8-5H-ZZZZZZ\n"
                                                                   "            \n"
                                                                   "N=          \n"
                                                                   "N=N  0NF    \n"
                                                                   "==N  7NN    \n"
                                                                   "===  7NNN   \n"
                                                                   "===   NNNN  \n"
                                                                   "===    NNN  \n"
                                                                   "        N   \n"}));

TEST(PuzzleGenerator, SameRequestSamePuzzleAndSeedsDiffer) {
    const GeneratedPuzzle a = puzzleOf("C20x15-12M-7KQ2P9");
    EXPECT_EQ(a.level.cells, puzzleOf("C20x15-12M-7KQ2P9").level.cells);
    EXPECT_NE(a.level.cells, puzzleOf("C20x15-12M-7KQ2P8").level.cells);
}

TEST(PuzzleGenerator, DifficultyFollowsPassesAndSize) {
    using D = PuzzleRequest::Difficulty;
    struct Case {
        std::int32_t passes, width, height;
        D expected;
    } cases[] = {{1, 5, 5, D::Easy},    {2, 5, 5, D::Medium},   {3, 5, 5, D::Hard},
                 {2, 20, 15, D::Easy},  {3, 20, 15, D::Medium}, {4, 20, 15, D::Hard},
                 {11, 20, 15, D::Hard}, {2, 10, 10, D::Easy}};
    for (const Case& c : cases)
        EXPECT_EQ(difficultyOfPasses(c.passes, c.width, c.height), c.expected)
            << c.passes << " passes on " << c.width << "x" << c.height;
}

// Every kind, size class, difficulty and number of colours: each puzzle is
// fair by the level checker (one picture, found by line logic alone), has
// the size and the number of colours asked for, and is named by its code.
// `puzzlegen survey 1000` runs the same check over more seeds.
TEST(PuzzleGenerator, EveryPuzzlePassesTheLevelChecker) {
    std::int32_t ofRequestedDifficulty = 0;
    const auto requests = surveyRequests(360);
    for (const PuzzleRequest& request : requests) {
        const std::string code = formatPuzzleCode(request);
        const GeneratedPuzzle puzzle = generatePuzzle(request);
        const LevelCheck check = checkLevel(puzzle.level);
        ASSERT_TRUE(check.isFair()) << describeLevelCheck(check);
        EXPECT_EQ(check.width, request.width) << code;
        EXPECT_EQ(check.height, request.height) << code;
        EXPECT_EQ(check.isColor, request.isColor) << code;
        EXPECT_EQ(static_cast<std::int32_t>(check.layers.size()), request.colors) << code;
        EXPECT_EQ(puzzle.level.name, code);
        EXPECT_EQ(puzzle.difficulty,
                  difficultyOfPasses(check.lineLogic.passes, request.width, request.height))
            << code;
        if (puzzle.difficulty == request.difficulty) ++ofRequestedDifficulty;
    }
    // Tiny grids with many colours cannot always be made hard; nearly all
    // other requests get the difficulty asked for.
    EXPECT_GE(ofRequestedDifficulty * 100 / static_cast<std::int32_t>(requests.size()), 90);
}

} // namespace
