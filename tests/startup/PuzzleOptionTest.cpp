// `--puzzle CODE|FILE` on the command line: what the parser takes, and what
// the game does with a code, a file and something that is neither.
#include "startup/CommandLine.h"
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

// One parse case: the words that follow the program name, the puzzle value the parser must keep,
// and a piece of the expected error.
struct PuzzleArgs {
    std::vector<const char*> args;
    std::string puzzle;
    std::string error; // a part of the expected error, "" for none
};

class PuzzleOptionParse : public ::testing::TestWithParam<PuzzleArgs> {};

// Puts a program name in front so the first real word is not taken as argv[0], then checks the
// kept puzzle text and the error; on a failed search the whole error is printed.
TEST_P(PuzzleOptionParse, TakesACodeOrAFileAndRefusesTheRest) {
    std::vector<const char*> argv = {"thicket-tales-2"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const CommandLine cl = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(cl.puzzle, GetParam().puzzle);
    // An empty expected piece demands no error at all, because find("") would match any error
    // text.
    if (GetParam().error.empty())
        EXPECT_EQ(cl.error, "");
    else
        EXPECT_NE(cl.error.find(GetParam().error), std::string::npos) << cl.error;
}

// The parser keeps a code and a path with a space verbatim, without telling them apart; a missing
// value and an empty one give different errors; --level and --puzzle are refused in either order,
// yet the puzzle value is still kept.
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

// The help text must name the option with both kinds of value it takes.
TEST(PuzzleOption, IsInTheHelp) {
    EXPECT_NE(usageText().find("--puzzle CODE|FILE"), std::string::npos);
}

// Runs the real game in a scratch folder whose data folder holds a small CRLF settings file that
// lists one player, Tester.
class PuzzleOptionRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = gameTempPath("puzzle-option");
        // The folder name depends only on the process id, so every test of this fixture in one
        // process reuses it; clearing it first drops a previous test's files.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder + "/data");
        std::ofstream(folder + "/data/common.hcd", std::ios::binary)
            << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes the input script, then runs the game for 60 frames; every path is put in single
    // quotes because runGame hands the line to a shell, so a path with a space stays one word.
    GameRun run(const std::string& puzzle, const std::string& script) {
        std::ofstream(folder + "/input", std::ios::binary) << script;
        return runGame("--data-dir '" + folder + "/data' --frames 60 --input-script '" + folder +
                       "/input' --puzzle '" + puzzle + "'");
    }

    std::string folder;
};

// An empty script means no input during the 60 frames; the game must still exit with 0, say the
// value is neither a file nor a usable code, and show the main menu.
TEST_F(PuzzleOptionRun, AMalformedCodeIsReportedAndTheMenuShows) {
    const GameRun result = run("M25x10-E-7KQ2P9", "");
    EXPECT_EQ(result.code, 0) << result.output;
    EXPECT_NE(result.output.find("--puzzle \"M25x10-E-7KQ2P9\" is no file, and as a code:"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("The main menu shows instead."), std::string::npos);
}

// The clicks that fill `rows` ('*' filled) on a 5 x 5 board, as the golden
// run solves level 1: cell (x, y) at (587 + 38 x, 322 + 38 y). Starts by
// closing the help of the first puzzle; `frame` ends after the last click.
std::string solveFiveByFive(const std::vector<std::string>& rows, std::int32_t& frame) {
    // Escape at frame 20 closes the help; the clicks start at frame 60.
    std::string script = "20 key Esc\n";
    frame = 60;
    for (std::int32_t y = 0; y < 5; ++y)
        for (std::int32_t x = 0; x < 5; ++x) {
            // Only filled cells are clicked: a move at frame f, a left click at f + 1, and the
            // next cell at f + 3. Example: row 0 " *** " gives moves to x = 625, 663 and 701 at y
            // = 322 on frames 60, 63 and 66.
            if (rows[y][x] != '*') continue;
            script += std::to_string(frame) + " move " + std::to_string(587 + 38 * x) + " " +
                      std::to_string(322 + 38 * y) + "\n";
            script += std::to_string(frame + 1) + " click left\n";
            frame += 3;
        }
    return script;
}

// A puzzle file to play: its name, the text to write, and the rows solveFiveByFive clicks to solve
// it.
struct PlayableFile {
    std::string name;
    std::string text; // "" for the heart of the test data
    std::vector<std::string> rows;
};

class PuzzleOptionPlays : public PuzzleOptionRun,
                          public ::testing::WithParamInterface<PlayableFile> {};

// Puts the file in the fixture folder, runs the game for 40 frames past the last click, and
// expects a completion line with three stars. The search starts with "/" so the printed path must
// end in the file name and a quote. Example: the tree has 17 filled cells, so frame = 60 + 3 * 17
// = 111 and the run lasts 151 frames.
TEST_P(PuzzleOptionPlays, AndIsWonAsAFreePuzzle) {
    const PlayableFile& file = GetParam();
    const std::string path = folder + "/" + file.name;
    // copy_file fails if the target exists; SetUp's fresh folder keeps it absent.
    if (file.text.empty())
        std::filesystem::copy_file(std::string(TT2_TEST_DATA) + "/puzzles/heart.non", path);
    else
        std::ofstream(path, std::ios::binary) << file.text;
    std::int32_t frame = 0;
    std::ofstream(folder + "/input", std::ios::binary) << solveFiveByFive(file.rows, frame);
    const GameRun won =
        runGame("--data-dir '" + folder + "/data' --frames " + std::to_string(frame + 40) +
                " --input-script '" + folder + "/input' --puzzle '" + path + "'");
    EXPECT_EQ(won.code, 0) << won.output;
    EXPECT_NE(won.output.find("/" + file.name + "\" complete: 3 stars"), std::string::npos)
        << won.output;
}

// The tree's last text line stops after its '*'; the clicked rows still give all five columns,
// with the two right cells left empty.
INSTANTIATE_TEST_SUITE_P(
    AFile, PuzzleOptionPlays,
    ::testing::Values(
        // The first level's Tree from a file of its own, in the game's level text.
        PlayableFile{"tree.txt",
                     "#n:Tree\n *** \n*****\n*****\n *** \n  *\n",
                     {" *** ", "*****", "*****", " *** ", "  *  "}},
        PlayableFile{"heart.non", "", {" * * ", "*****", "*****", " *** ", "  *  "}}));

// A puzzle file the game must refuse: its name, its content and a piece of the printed reason.
struct RefusedFile {
    std::string name;
    std::string text;
    std::string reason; // a part of the printed reason
};

class PuzzleOptionRefuses : public PuzzleOptionRun,
                            public ::testing::WithParamInterface<RefusedFile> {};

// No input script is given, so the game gets no input during its 40 frames; it must still exit
// with 0, print that the file at its full quoted path cannot be used, and give the reason.
TEST_P(PuzzleOptionRefuses, WithItsReasonAndTheMenuShows) {
    const RefusedFile& file = GetParam();
    const std::string path = folder + "/" + file.name;
    std::ofstream(path, std::ios::binary) << file.text;
    const GameRun result =
        runGame("--data-dir '" + folder + "/data' --frames 40 --puzzle '" + path + "'");
    EXPECT_EQ(result.code, 0) << result.output;
    EXPECT_NE(result.output.find("Puzzle file \"" + path + "\" cannot"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find(file.reason), std::string::npos) << result.output;
}

// Besides the grid with two answers, a height that is not a number is reported with its line, a
// width of 40 exceeds the board, and 70 KiB of '#' is refused by size.
INSTANTIATE_TEST_SUITE_P(
    AHostileFile, PuzzleOptionRefuses,
    ::testing::Values(
        // Two pictures fit: the diagonals of a 2 x 2 grid.
        RefusedFile{"two.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n", "more than one"},
        RefusedFile{"bad.non", "width 5\nheight five\n", "line 2: "},
        RefusedFile{"wide.non", "width 40\nheight 5\n", "larger than the board"},
        RefusedFile{"huge.non", std::string(70 * 1024, '#'), "larger than"}));

} // namespace
