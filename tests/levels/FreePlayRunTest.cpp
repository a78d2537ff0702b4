// The whole way through Free Play as a player goes it, in a scripted run of
// the game: the main menu's Levels, the Free Play tab, the size and
// difficulty arrows, a typed code and Play, the help closed, every picture
// cell of the generated puzzle clicked (read from the generator with the
// same code), the win reported and counted in the player's free-play
// record; and a .non file dropped in the puzzles folder, played from the
// page and won.
#include "persist/FreePlayProgress.h"
#include "puzzle/freeplay/ImportedPuzzle.h"
#include "puzzle/generator/PuzzleCode.h"
#include "puzzle/generator/PuzzleGenerator.h"
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr const char* CODE = "M5x5-E-0A1B2C";

// Screen positions of the wide window: the dialog's centre is (683, 384).
std::string line(std::int32_t frame, const std::string& command) {
    return std::to_string(frame) + " " + command + "\n";
}

std::string click(std::int32_t frame, std::int32_t x, std::int32_t y) {
    return line(frame, "move " + std::to_string(x) + " " + std::to_string(y)) +
           line(frame + 2, "click left");
}

TEST(FreePlayRun, APuzzleMadeFromTheFreePlayPageIsSolvedAndWon) {
    std::string error;
    const auto request = parsePuzzleCode(CODE, error);
    ASSERT_TRUE(request) << error;
    const GeneratedPuzzle puzzle = generatePuzzle(*request);

    std::string script = "# Levels, Free Play, 5 x 5 and Easy, the code, Play\n";
    script += click(40, 683, 555);
    script += click(70, 871, 159);
    script += click(80, 513, 276) + click(84, 513, 276);
    script += click(90, 513, 380);
    script += click(100, 883, 259);
    script += line(105, std::string("text ") + CODE);
    script += click(110, 995, 312);
    script += "# the help of the first puzzle, then every picture cell\n";
    script += line(140, "key Esc");
    std::int32_t frame = 170;
    for (std::int32_t y = 0; y < puzzle.level.height; ++y)
        for (std::int32_t x = 0; x < puzzle.level.width; ++x) {
            if (!puzzle.level.isPicture(x, y)) continue;
            // As the golden run of level 1 clicks its cells.
            script += line(frame, "move " + std::to_string(587 + 38 * x) + " " +
                                      std::to_string(322 + 38 * y));
            script += line(frame + 1, "click left");
            frame += 3;
        }

    const std::string folder = gameTempPath("free-play-run");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/data");
    std::ofstream(folder + "/data/common.hcd", std::ios::binary)
        << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
    std::ofstream(folder + "/input", std::ios::binary) << script;
    const GameRun run =
        runGame("--data-dir '" + folder + "/data' --frames " + std::to_string(frame + 60) +
                " --input-script '" + folder + "/input'");
    const FreePlayProgress record = FreePlayProgress::loadFrom(folder + "/data/Tester.hfp");
    std::filesystem::remove_all(folder);

    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("Puzzle \"") + CODE + "\" complete: 3 stars"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("no place in the profile"), std::string::npos) << run.output;
    EXPECT_EQ(record.solvedCount(FreePuzzleKind::Monochrome, 5, 5), 1);
    EXPECT_EQ(record.solvedCount(FreePuzzleKind::Monochrome), 1);
    // The choices of a typed code are not the player's own: New Puzzle stores those.
    EXPECT_EQ(record.lastChoices(), SavedFreePlayChoices{});
}

TEST(FreePlayRun, ANonFileInThePuzzlesFolderIsPlayedFromThePageAndWon) {
    const std::string folder = gameTempPath("free-play-file-run");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/data/puzzles");
    std::ofstream(folder + "/data/common.hcd", std::ios::binary)
        << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
    const std::string heart = folder + "/data/puzzles/heart.non";
    std::filesystem::copy_file(std::string(TT2_TEST_DATA) + "/puzzles/heart.non", heart);

    // Levels, Free Play, the first imported puzzle, the help closed, the heart.
    std::string script = click(40, 683, 555) + click(70, 871, 159) + click(100, 793, 444);
    script += line(140, "key Esc");
    const std::vector<std::string> rows = {" * * ", "*****", "*****", " *** ", "  *  "};
    std::int32_t frame = 170;
    for (std::int32_t y = 0; y < 5; ++y)
        for (std::int32_t x = 0; x < 5; ++x) {
            if (rows[y][x] != '*') continue;
            script += line(frame, "move " + std::to_string(587 + 38 * x) + " " +
                                      std::to_string(322 + 38 * y));
            script += line(frame + 1, "click left");
            frame += 3;
        }
    std::ofstream(folder + "/input", std::ios::binary) << script;
    const GameRun run =
        runGame("--data-dir '" + folder + "/data' --frames " + std::to_string(frame + 60) +
                " --input-script '" + folder + "/input'");
    std::ifstream in(heart, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const FreePlayProgress record = FreePlayProgress::loadFrom(folder + "/data/Tester.hfp");
    std::filesystem::remove_all(folder);

    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("/puzzles/heart.non\" complete: 3 stars"), std::string::npos)
        << run.output;
    EXPECT_EQ(record.importedStars(importedPuzzleKey("heart.non", bytes)), 3);
    EXPECT_EQ(record.solvedCount(FreePuzzleKind::Monochrome), 0);
}

} // namespace
