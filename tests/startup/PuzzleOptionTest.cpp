// `--puzzle CODE|FILE` on the command line: what the parser takes, and what
// the game does with a code, a file and something that is neither.
#include "startup/CommandLine.h"
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

struct PuzzleArgs {
    std::vector<const char*> args;
    std::string puzzle;
    std::string error; // a part of the expected error, "" for none
};

class PuzzleOptionParse : public ::testing::TestWithParam<PuzzleArgs> {};

TEST_P(PuzzleOptionParse, TakesACodeOrAFileAndRefusesTheRest) {
    std::vector<const char*> argv = {"thicket-tales-2"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const CommandLine cl = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(cl.puzzle, GetParam().puzzle);
    if (GetParam().error.empty())
        EXPECT_EQ(cl.error, "");
    else
        EXPECT_NE(cl.error.find(GetParam().error), std::string::npos) << cl.error;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, PuzzleOptionParse,
    ::testing::Values(PuzzleArgs{{"--puzzle", "M10x10-E-7KQ2P9"}, "M10x10-E-7KQ2P9", ""},
                      PuzzleArgs{{"--puzzle", "my puzzles/cat.txt"}, "my puzzles/cat.txt", ""},
                      PuzzleArgs{{"--puzzle"}, "", "--puzzle needs a value"},
                      PuzzleArgs{{"--puzzle", ""}, "", "needs a puzzle code or a file"},
                      PuzzleArgs{{"--level", "3", "--puzzle", "M5x5-E-000000"},
                                 "M5x5-E-000000",
                                 "exclude each other"},
                      PuzzleArgs{{"--puzzle", "M5x5-E-000000", "--level", "3"},
                                 "M5x5-E-000000",
                                 "exclude each other"}));

TEST(PuzzleOption, IsInTheHelp) {
    EXPECT_NE(usageText().find("--puzzle CODE|FILE"), std::string::npos);
}

class PuzzleOptionRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = gameTempPath("puzzle-option");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder + "/data");
        std::ofstream(folder + "/data/common.hcd", std::ios::binary)
            << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    GameRun run(const std::string& puzzle, const std::string& script) {
        std::ofstream(folder + "/input", std::ios::binary) << script;
        return runGame("--data-dir '" + folder + "/data' --frames 60 --input-script '" + folder +
                       "/input' --puzzle '" + puzzle + "'");
    }

    std::string folder;
};

TEST_F(PuzzleOptionRun, AMalformedCodeIsReportedAndTheMenuShows) {
    const GameRun result = run("M25x10-E-7KQ2P9", "");
    EXPECT_EQ(result.code, 0) << result.output;
    EXPECT_NE(result.output.find("--puzzle \"M25x10-E-7KQ2P9\" is no file, and as a code:"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("The main menu shows instead."), std::string::npos);
}

TEST_F(PuzzleOptionRun, AFileInTheGamesLevelTextPlaysAsAFreePuzzle) {
    // The first level's Tree from a file of its own, solved as the golden
    // run solves level 1: cell (x, y) at (587 + 38 x, 322 + 38 y).
    std::ofstream(folder + "/tree.txt", std::ios::binary)
        << "#n:Tree\n *** \n*****\n*****\n *** \n  *\n";
    const std::vector<std::string> rows = {" *** ", "*****", "*****", " *** ", "  *  "};
    std::string script = "20 key Esc\n";
    std::int32_t frame = 60;
    for (std::int32_t y = 0; y < 5; ++y)
        for (std::int32_t x = 0; x < 5; ++x) {
            if (rows[y][x] != '*') continue;
            script += std::to_string(frame) + " move " + std::to_string(587 + 38 * x) + " " +
                      std::to_string(322 + 38 * y) + "\n";
            script += std::to_string(frame + 1) + " click left\n";
            frame += 3;
        }
    std::ofstream(folder + "/input", std::ios::binary) << script;
    const GameRun won =
        runGame("--data-dir '" + folder + "/data' --frames " + std::to_string(frame + 40) +
                " --input-script '" + folder + "/input' --puzzle '" + folder + "/tree.txt'");
    EXPECT_EQ(won.code, 0) << won.output;
    EXPECT_NE(won.output.find("/tree.txt\" complete: 3 stars"), std::string::npos) << won.output;
}

} // namespace
