// Random play through the real input path: chains of monkey runs over one
// data folder (later runs meet the players and progress the earlier ones
// made) must end without a crash, a sanitizer report or a hung frame, and
// leave every profile whole. A failing run is made as short as it can be and
// printed as an input script that replays it.
#include "startup/Monkey.h"
#include "tests/robust/ScriptShrink.h"
#include "tests/support/GameProcess.h"
#include "tests/support/RunGame.h"
#include "tests/support/SavedFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Events over all chains; TT2_MONKEY_EVENTS asks for more (the soak run).
std::int64_t totalEvents() {
    const char* asked = std::getenv("TT2_MONKEY_EVENTS");
    return asked ? std::atoll(asked) : 30000;
}

constexpr int kChains = 6;
constexpr std::int64_t kEventsPerRun = 2500;

struct Outcome {
    bool failed = false;
    std::string why;
    std::int64_t fed = 0;
};

// One run of the game on `data`; `script` replays a script instead of the
// seed's own.
Outcome runMonkey(const std::string& work, const std::string& data, std::uint64_t seed,
                  std::int64_t events, const std::string& script = "") {
    std::vector<std::string> args = {
        "--headless",      "--data-dir",          data, "--monkey", std::to_string(seed),
        "--monkey-events", std::to_string(events)};
    if (!script.empty()) args.insert(args.end(), {"--input-script", script});
    const auto before = saved_folder::snapshot(data);
    GameProcess game(args, work);
    Outcome out;
    if (!game.waitFor(std::chrono::minutes(10))) {
        out.failed = true;
        out.why = "the run did not end";
        return out;
    }
    const std::string output = game.output();
    std::smatch fed;
    if (std::regex_search(output, fed, std::regex("monkey: seed \\d+, (\\d+) of")))
        out.fed = std::stoll(fed[1]);
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        if (output.find(report) != std::string::npos) out.why = std::string(report) + " report";
    if (game.code() != 0) out.why = "exit status " + std::to_string(game.code());
    for (const std::string& problem : saved_folder::problems(before, data))
        out.why += (out.why.empty() ? "" : "; ") + problem;
    for (const std::string& stray : saved_folder::strays(data))
        out.why += (out.why.empty() ? "" : "; ") + stray + " was left behind";
    out.failed = !out.why.empty();
    if (out.failed)
        out.why += "\n" + output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
    return out;
}

void copyFolder(const std::string& from, const std::string& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), fs::path(to) / entry.path().filename());
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The shortest script found that still fails from the folder as it was
// before the failing run.
std::string shortestFailingScript(const std::string& work, const std::string& start,
                                  std::uint64_t seed, std::int64_t events) {
    const std::string script_path = work + "/candidate.txt";
    const std::string data = work + "/replay-data";
    auto fails = [&](const std::vector<std::string>& lines) {
        std::ofstream out(script_path);
        for (const std::string& line : lines)
            out << line << '\n';
        out.close();
        copyFolder(start, data);
        return runMonkey(work, data, seed, events, script_path).failed;
    };
    const auto lines =
        shrinkScript(linesOf(monkey::script(seed, events)), fails, std::chrono::minutes(10));
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class MonkeyChain : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        work = gameTempPath("monkey-" + std::to_string(GetParam()));
        fs::remove_all(work);
        fs::create_directories(work + "/data");
    }
    void TearDown() override { fs::remove_all(work); }
    std::string work;
};

TEST_P(MonkeyChain, RandomPlayNeitherCrashesNorHangsAndKeepsEveryProfileWhole) {
    const std::int64_t budget = (totalEvents() + kChains - 1) / kChains;
    const std::string data = work + "/data";
    std::int64_t fed = 0;
    for (std::uint64_t run = 0; fed < budget; ++run) {
        const std::uint64_t seed = 1000u * static_cast<std::uint64_t>(GetParam()) + run;
        const std::int64_t events = std::min(kEventsPerRun, budget - fed);
        copyFolder(data, work + "/before");
        const Outcome outcome = runMonkey(work, data, seed, events);
        if (outcome.failed) {
            const std::string shortest =
                shortestFailingScript(work, work + "/before", seed, events);
            FAIL() << "seed " << seed << " (" << events << " events) failed: " << outcome.why
                   << "\nShortest input script that fails the same way, from the data folder as "
                      "it was before the run (replay with --monkey "
                   << seed << " --input-script FILE):\n"
                   << shortest;
        }
        // A run the monkey itself ended early (it found the way out) still
        // counts what it fed; a run that fed nothing would never finish.
        ASSERT_GT(outcome.fed, 0) << "seed " << seed << " fed no events";
        fed += outcome.fed;
    }
    std::printf("monkey chain %d: %lld events survived\n", GetParam(), static_cast<long long>(fed));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyChain, ::testing::Range(0, kChains));

TEST(MonkeyScript, TheSameSeedGivesTheSameScriptAndEveryLineIsOneEvent) {
    const std::string script = monkey::script(7, 500);
    EXPECT_EQ(script, monkey::script(7, 500));
    EXPECT_NE(script, monkey::script(8, 500));
    EXPECT_EQ(linesOf(script).size(), 500u);
    EXPECT_GT(monkey::lastFrame(script), 100);
}

// The failing run's script shrinks to the few lines that make it fail.
TEST(ScriptShrink, KeepsOnlyTheLinesThatTheFailureNeeds) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back(std::to_string(i + 1) + " move 1 1");
    auto has = [](const std::vector<std::string>& l, const std::string& line) {
        return std::find(l.begin(), l.end(), line) != l.end();
    };
    auto fails = [&](const std::vector<std::string>& l) {
        return has(l, "17 move 1 1") && has(l, "230 move 1 1");
    };
    EXPECT_EQ(shrinkScript(lines, fails, std::chrono::seconds(30)),
              (std::vector<std::string>{"17 move 1 1", "230 move 1 1"}));
}

} // namespace
