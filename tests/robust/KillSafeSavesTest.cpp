// Saves survive a kill at any moment: the real game is run saving (winning
// a level, closing the options, switching and naming players, quitting) and
// killed with SIGKILL at random moments. After each kill every file holds its
// old content or a whole new one, no listed player lost a profile, and the
// next start leaves no temporary file behind.
#include "tests/support/GameProcess.h"
#include "tests/support/RunGame.h"
#include "tests/support/SavedFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// Kills over all blocks; TT2_KILLS asks for more (the soak run).
int totalKills() {
    const char* asked = std::getenv("TT2_KILLS");
    return asked ? std::atoi(asked) : 100;
}

constexpr int kBlocks = 10;

// Level 1 on the wide screen: the Tree's cells, clicked from frame 60 on.
std::string winLevelOneScript() {
    const std::vector<std::vector<int>> tree = {
        {1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3}, {2}};
    std::string script;
    int frame = 60;
    for (std::size_t y = 0; y < tree.size(); ++y)
        for (int x : tree[y]) {
            script += std::to_string(frame) + " move " + std::to_string(587 + 38 * x) + " " +
                      std::to_string(322 + 38 * static_cast<int>(y)) + "\n" +
                      std::to_string(frame + 1) + " click left\n";
            frame += 3;
        }
    return script;
}

// A profile that has seen the help already (the first level opens no help
// page over the board), with no stars yet.
std::vector<std::uint8_t> freshProfile() {
    std::vector<std::uint8_t> bytes;
    auto put = [&](std::int32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
    };
    for (std::int32_t flag : {0, 0, 1, 1, 0})
        put(flag);
    put(160);
    for (int i = 0; i < 160; ++i)
        put(0);
    return bytes;
}

class KillSafeSaves : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        work = gameTempPath("kill-" + std::to_string(GetParam()));
        data = work + "/data";
        fs::remove_all(work);
        fs::create_directories(data);
        std::ofstream(data + "/common.hcd", std::ios::binary)
            << "player = Tester\r\nplayers = Tester, Ann, , , , , , \r\n";
        const auto profile = freshProfile();
        for (const char* name : {"/Tester.hgp", "/Ann.hgp"})
            std::ofstream(data + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(profile.data()),
                       static_cast<std::streamsize>(profile.size()));
        std::ofstream(work + "/win.txt") << winLevelOneScript();
    }
    void TearDown() override { fs::remove_all(work); }

    // Run k: a won level (then the quit) or a stretch of random play
    // through the menus, the options and the players.
    std::vector<std::string> argsOf(int k) const {
        std::vector<std::string> args = {"--headless", "--data-dir", data};
        if (k % 2 == 0) {
            args.insert(args.end(),
                        {"--level", "1", "--input-script", work + "/win.txt", "--frames", "160"});
        } else {
            args.insert(args.end(), {"--monkey", std::to_string(100 * GetParam() + k),
                                     "--monkey-events", "400"});
        }
        return args;
    }

    // How long run k takes when nobody kills it.
    std::chrono::milliseconds timeRun(int k) {
        const auto start = std::chrono::steady_clock::now();
        GameProcess game(argsOf(k), work);
        EXPECT_TRUE(game.waitFor(std::chrono::minutes(2)));
        EXPECT_EQ(game.code(), 0) << game.output();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    }

    std::string work;
    std::string data;
};

TEST_P(KillSafeSaves, EveryFileIsOldOrNewAfterAKillAndNoTempFileOutlivesTheNextStart) {
    const std::chrono::milliseconds duration[2] = {timeRun(0), timeRun(1)};
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    const int kills = (totalKills() + kBlocks - 1) / kBlocks;
    int killed_running = 0;
    for (int k = 0; k < kills; ++k) {
        const auto before = saved_folder::snapshot(data);
        const auto full = duration[k % 2].count();
        // Half the kills fall anywhere, half near the end where the quit
        // saves the settings and the profile.
        std::uniform_int_distribution<long> anywhere(0, full), late(full * 8 / 10, full);
        const auto delay = std::chrono::milliseconds(k % 4 < 2 ? anywhere(rng) : late(rng));
        {
            GameProcess game(argsOf(k), work);
            std::this_thread::sleep_for(delay);
            if (game.running()) ++killed_running;
            game.kill();
            if (game.code() != -SIGKILL) {
                EXPECT_EQ(game.code(), 0) << game.output();
            }
        }
        const auto problems = saved_folder::problems(before, data);
        ASSERT_TRUE(problems.empty()) << "kill " << k << " after " << delay.count()
                                      << " ms: " << ::testing::PrintToString(problems);
    }
    // The next start sweeps up what the kills left half-written.
    GameProcess last({"--headless", "--data-dir", data, "--frames", "5"}, work);
    ASSERT_TRUE(last.waitFor(std::chrono::minutes(2)));
    EXPECT_EQ(last.code(), 0) << last.output();
    EXPECT_EQ(saved_folder::strays(data), std::vector<std::string>{});
    std::printf("kill block %d: %d kills, %d while the game ran\n", GetParam(), kills,
                killed_running);
}

INSTANTIATE_TEST_SUITE_P(Blocks, KillSafeSaves, ::testing::Range(0, kBlocks));

} // namespace
