/*
 * Tests the level checker. A level is first loaded with loadLevelFile or loadLevelText, then
 * checkLevel counts its solutions and runs line logic on it, and describeLevelCheck turns the
 * result into a text report. A level counts as fair only when it has one solution and line logic
 * alone reaches it. levelFilesIn lists the level files of a folder in name order, leaving out
 * other entries. TT2_SOURCE_DIR and TT2_TEST_DATA name the source folder and the test data folder.
 */
#include "puzzle/LevelCheck.h"

#include "puzzle/LevelText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A failed load marks the test failed but still returns a default LevelCheck. The caller's
// expectations then run and fail, instead of the code dereferencing an empty optional.
LevelCheck checkFile(const std::string& path) {
    auto level = loadLevelFile(path);
    EXPECT_TRUE(level) << path;
    return level ? checkLevel(*level) : LevelCheck{};
}

std::string testLevel(const char* name) {
    return std::string(TT2_TEST_DATA) + "/levels/" + name;
}

} // namespace

// Every level the game ships must have one picture that line logic finds.
TEST(LevelCheck, EveryShippedLevelIsFair) {
    const auto paths = levelFilesIn(std::string(TT2_SOURCE_DIR) + "/levels");
    ASSERT_FALSE(paths.empty());
    // The listing is in name order, so the shipped set begins with level 0001.
    EXPECT_EQ(paths.front(), std::string(TT2_SOURCE_DIR) + "/levels/0001");
    for (const auto& path : paths) {
        auto level = loadLevelFile(path);
        ASSERT_TRUE(level) << path;
        const LevelCheck check = checkLevel(*level);
        EXPECT_TRUE(check.isFair()) << describeLevelCheck(check);
        EXPECT_TRUE(check.hasName) << path;
    }
}

TEST(LevelCheck, Verdicts) {
    const struct {
        const char* file;
        PuzzleSolver::Solutions solutions;
        bool lineLogicSolves;
    } cases[] = {
        {"9001", PuzzleSolver::Solutions::One, true},      // 20 x 15, 12 colours
        {"9002", PuzzleSolver::Solutions::One, true},      // monochrome, short rows
        {"9003", PuzzleSolver::Solutions::One, false},     // needs a guess
        {"9004", PuzzleSolver::Solutions::Several, false}, // two pictures fit
    };
    for (const auto& c : cases) {
        const LevelCheck check = checkFile(testLevel(c.file));
        EXPECT_EQ(check.solutions, c.solutions) << c.file;
        EXPECT_EQ(check.lineLogic.solved, c.lineLogicSolves) << c.file;
        // 9003 has a single solution but needs a guess, so it is not fair. 9004 fails on both
        // counts.
        EXPECT_EQ(check.isFair(), c.solutions == PuzzleSolver::Solutions::One && c.lineLogicSolves);
    }
}

TEST(LevelCheck, ReportOfTheFirstColourLevel) {
    auto level = loadLevelText(1001);
    ASSERT_TRUE(level);
    const std::string report = describeLevelCheck(checkLevel(*level));
    for (const char* line : {
             "levels/1001 \"Tree\": colour, 5 x 10, 4 colours\n",
             "  colour 13 \"=\" (color-tile-011, 00C40D), 25 cells\n",
             "    rows:    3 | 3 1 | 1 3 | 4 | 1 3 | 3 1 | 2 | 0 | 0 | 0\n",
             "    columns: 5 | 2 1 1 | 7 | 1 3 1 | 2 2\n",
             "  colour 12 \"<\" (color-tile-010, 299729), 5 cells\n",
             "  solution: unique\n",
             "  verdict: fair\n",
         }) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin\n" << report;
    }
    // Colours are reported in the order they first appear in the text, not by number: colour 13
    // comes before colour 7.
    EXPECT_LT(report.find("colour 13"), report.find("colour 7"));
}

TEST(LevelCheck, ReportNamesWhatDoesNotFitTheGame) {
    std::string error;
    // The "#x:" header is not a name header. The rows "dd" and " 0" make a 2 x 2 colour level with
    // colours 52 and 0. The level still decodes, and what does not suit the game shows up as notes
    // in the report.
    const std::string text = "#x:unnamed\ndd\n 0\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    auto level = decodeLevelText("odd", std::span(bytes, text.size()), error);
    ASSERT_TRUE(level) << error;
    const std::string report = describeLevelCheck(checkLevel(*level));
    // Colour 52 has no tile image, so the report falls back to the default fill and white clues.
    EXPECT_NE(report.find("odd (no name): colour, 2 x 2, 2 colours"), std::string::npos) << report;
    EXPECT_NE(report.find("colour 52 \"d\" (no tile: default fill, white clues)"),
              std::string::npos);
    EXPECT_NE(report.find("note: size is not a multiple of five"), std::string::npos);
    EXPECT_NE(report.find("note: no \"#n:\" header"), std::string::npos);
}

TEST(LevelCheck, FolderListingSkipsNotesAndHiddenFiles) {
    // The process id in the name keeps parallel runs from sharing a folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("levelcheck-" + std::to_string(::getpid()));
    // The subfolder "sub" must not show up in the listing either.
    std::filesystem::create_directories(folder / "sub");
    for (const char* name : {"0002", "0001", "README.md", ".hidden"})
        std::ofstream(folder / name) << "*";
    const auto paths = levelFilesIn(folder.string());
    // The folder is removed before the assertions, so a failing ASSERT does not leave it behind.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(paths.size(), 2u);
    // The file 0002 was written first, yet 0001 is listed first.
    EXPECT_EQ(paths[0], folder.string() + "/0001");
    EXPECT_EQ(paths[1], folder.string() + "/0002");
    // Listing a folder that no longer exists gives an empty list.
    EXPECT_TRUE(levelFilesIn(folder.string()).empty());
}
