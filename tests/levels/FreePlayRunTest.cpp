// The whole way through Free Play as a player goes it, in a scripted run of
// the game: the main menu's Levels, the Free Play tab, the size and
// difficulty arrows, a typed code and Play, the help closed, every picture
// cell of the generated puzzle clicked (read from the generator with the
// same code), and the win reported.
#include "puzzle/generator/PuzzleCode.h"
#include "puzzle/generator/PuzzleGenerator.h"
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <fstream>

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
    std::filesystem::remove_all(folder);

    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("Puzzle \"") + CODE + "\" complete: 3 stars"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("no place in the profile"), std::string::npos) << run.output;
}

} // namespace
