// The executable straight into a level: `--level 1` with scripted clicks
// solves the Tree, prints the result and the profile keeps the stars; a first
// start plays as "Player" and an unfinished level comes back in the next run;
// a level of the player's own is read from the data folder; a level without
// text is reported and nothing is played.
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The Tree's picture cells, row by row.
const std::vector<std::vector<int>> TREE = {
    {1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3}, {2}};

// The first fairy of the full panel.
constexpr int FAIRY_X = 1366 - 110 + 90;
constexpr int FAIRY_Y = 470 - 64;

// A fresh profile meets the monochrome help on its first level; Esc closes it.
const std::string CLOSE_FIRST_HELP = "20 key Esc\n";

// Level 1 on the wide screen: cell (0, 0) has its middle at (587, 322) and
// cells are 38 px apart.
std::string clickCell(int frame, int x, int y, const char* button = "left") {
    return std::to_string(frame) + " move " + std::to_string(587 + 38 * x) + " " +
           std::to_string(322 + 38 * y) + "\n" + std::to_string(frame + 1) + " click " + button +
           "\n";
}

std::int32_t readInt(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = gameTempPath("level-run");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder + "/data");
        std::ofstream(folder + "/data/common.hcd", std::ios::binary)
            << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Clicks every cell of the Tree from `frame` on; returns the frame after.
    static int solveTree(std::string& script, int frame) {
        for (int y = 0; y < static_cast<int>(TREE.size()); ++y)
            for (int x : TREE[static_cast<std::size_t>(y)]) {
                script += clickCell(frame, x, y);
                frame += 3;
            }
        return frame;
    }

    std::vector<char> profileBytes(const std::string& player) const {
        std::ifstream profile(folder + "/data/" + player + ".hgp", std::ios::binary);
        return {std::istreambuf_iterator<char>(profile), std::istreambuf_iterator<char>()};
    }

    // The stars of level 1 in Tester's profile; -1 when the profile does not
    // hold the whole star table.
    std::int32_t levelOneStarsOfTester() const {
        const std::vector<char> bytes = profileBytes("Tester");
        // Five option flags, the level count, then the stars of level 1.
        if (bytes.size() < 28u || readInt(bytes, 20) != 160) return -1;
        return readInt(bytes, 24);
    }

    ::GameRun run(const std::string& level, const std::string& script, int frames) {
        const std::string path = folder + "/input.txt";
        std::ofstream(path) << script;
        return runGame("--headless --data-dir '" + folder + "/data' --level " + level +
                       " --frames " + std::to_string(frames) + " --input-script '" + path + "'");
    }

    std::string folder;
};

TEST_F(GameRun, SolvingLevelOnePrintsThreeStarsAndTheProfileKeepsThem) {
    std::string script = CLOSE_FIRST_HELP;
    const int end = solveTree(script, 60);
    const ::GameRun result = run("1", script, end + 40);
    EXPECT_EQ(result.code, 0) << result.output;
    EXPECT_NE(result.output.find("Level 1 \"Tree\" complete: 3 stars"), std::string::npos)
        << result.output;

    EXPECT_EQ(levelOneStarsOfTester(), 3);
}

TEST_F(GameRun, AMistakeCostsAStar) {
    std::string script = CLOSE_FIRST_HELP + clickCell(60, 0, 0); // (0, 0) is not in the Tree
    const int end = solveTree(script, 66);
    const ::GameRun result = run("1", script, end + 40);
    EXPECT_NE(result.output.find("Level 1 \"Tree\" complete: 2 stars"), std::string::npos)
        << result.output;
}

TEST_F(GameRun, TwoMistakesAndAFairyLeaveOneStar) {
    std::string script = CLOSE_FIRST_HELP + clickCell(60, 0, 0) + clickCell(63, 4, 0);
    script +=
        "66 move " + std::to_string(FAIRY_X) + " " + std::to_string(FAIRY_Y) + "\n67 click left\n";
    // The fairy's flight ends well before the picture is finished.
    const int end = solveTree(script, 160);
    const ::GameRun result = run("1", script, end + 40);
    EXPECT_EQ(result.code, 0) << result.output;
    EXPECT_NE(result.output.find("Level 1 \"Tree\" complete: 1 star"), std::string::npos)
        << result.output;
    EXPECT_EQ(levelOneStarsOfTester(), 1);
}

TEST_F(GameRun, FirstStartPlaysAsPlayerAndAnUnfinishedLevelComesBack) {
    std::filesystem::remove(folder + "/data/common.hcd");
    // Three mistakes, then quit in the middle of the level.
    const ::GameRun first =
        run("1", CLOSE_FIRST_HELP + clickCell(60, 0, 0) + clickCell(63, 4, 0) + clickCell(66, 0, 3),
            90);
    EXPECT_EQ(first.code, 0) << first.output;
    EXPECT_NE(first.output.find("No player yet: playing as \"Player\"."), std::string::npos)
        << first.output;
    EXPECT_FALSE(profileBytes("Player").empty());

    // Three more in the next run lose the level only when the first three
    // came back with it (the help has been seen: no Esc this time).
    const ::GameRun second =
        run("1", clickCell(60, 4, 3) + clickCell(63, 0, 4) + clickCell(66, 1, 4), 100);
    EXPECT_EQ(second.code, 0) << second.output;
    EXPECT_EQ(second.output.find("No player yet"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Level 1 \"Tree\" lost: 0 stars"), std::string::npos)
        << second.output;
}

TEST_F(GameRun, ALevelOfThePlayersOwnIsReadFromTheDataFolder) {
    std::filesystem::create_directories(folder + "/data/levels");
    std::ofstream(folder + "/data/levels/0999") << "#n:Own tree\n *** \n*****\n*****\n *** \n  *\n";
    std::string script = CLOSE_FIRST_HELP;
    const int end = solveTree(script, 60);
    const ::GameRun result = run("999", script, end + 40);
    EXPECT_EQ(result.code, 0) << result.output;
    EXPECT_NE(result.output.find("Level 999 \"Own tree\" complete: 3 stars"), std::string::npos)
        << result.output;
}

TEST_F(GameRun, MissingLevelIsReportedAndNothingIsPlayed) {
    const ::GameRun result = run("999", "", 30);
    EXPECT_EQ(result.code, 0) << result.output;
    EXPECT_NE(result.output.find("levels/0999: no such level text"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Level 999 cannot be played; nothing was started"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("complete"), std::string::npos) << result.output;
}

} // namespace
