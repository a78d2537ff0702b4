// The executable end to end: command line, timed headless runs, scripted
// input and the one-game-per-data-folder guard.
#include "platform/System.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Result {
    int code = -1;
    std::string output;
};

std::string tempPath(const std::string& name);

// Each run gets its own runtime folder, so the single-instance lock of a
// game running elsewhere on the machine does not get in the way.
Result run(const std::string& args) {
    std::string runtime = tempPath("rt");
    std::filesystem::create_directories(runtime);
    std::string command = "THICKET_HEADLESS=1 XDG_RUNTIME_DIR='" + runtime + "' XDG_DATA_HOME='" +
                          runtime + "' '" + TT2_GAME_EXE + "' " + args + " 2>&1";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        r.output += buffer.data();
    int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("tt2-program-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

TEST(Program, CommandLine) {
    Result help = run("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--data-dir", "--frames", "--screenshot", "--input-script"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    Result version = run("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_NE(version.output.find("1.0.2"), std::string::npos);
    for (const char* bad : {"--frames", "--frames 0", "--frames x", "--bogus"})
        EXPECT_EQ(run(bad).code, 2) << bad;
}

TEST(Program, TimedHeadlessRunSavesTheLastFrame) {
    std::string shot = tempPath("shot.png");
    Result r = run("--frames 120 --screenshot '" + shot + "'");
    EXPECT_EQ(r.code, 0) << r.output;
    std::ifstream png(shot, std::ios::binary);
    ASSERT_TRUE(png) << r.output;
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::filesystem::remove(shot);
}

TEST(Program, ScriptedQuitEndsTheRunAndBadScriptsAreRefused) {
    std::string script = tempPath("quit.txt");
    std::ofstream(script) << "# close the window on frame 5\n3 move 10 10\n5 quit\n";
    auto start = std::chrono::steady_clock::now();
    Result r = run("--frames 100000 --input-script '" + script + "'");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    std::ofstream(script) << "1 jump\n";
    Result bad = run("--frames 10 --input-script '" + script + "'");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("line 1"), std::string::npos) << bad.output;
    std::filesystem::remove(script);
    // A folder where the script should be is reported, not an abort.
    std::filesystem::create_directories(script);
    Result folder = run("--frames 10 --input-script '" + script + "'");
    EXPECT_EQ(folder.code, 2);
    EXPECT_NE(folder.output.find("it is a folder"), std::string::npos) << folder.output;
    std::filesystem::remove(script);
}

// The lock guards one data folder: a start on a folder in use is refused
// with its own exit status after asking the running game to come forward; a
// start on another folder, or on a folder whose game has ended (its lock file
// left behind), runs normally.
TEST(Program, OneGamePerDataFolder) {
    const std::string busy = tempPath("busy-data");
    std::filesystem::create_directories(busy);
    // This test process plays the running game on `busy`.
    ASSERT_EQ(platform::acquireSingleInstance(busy), platform::InstanceGuard::Acquired);
    const std::string stale = tempPath("stale-data");
    std::filesystem::create_directories(stale);
    std::ofstream(stale + "/running.lock") << "";
    std::ofstream(stale + "/raise.request") << "";

    struct Case {
        const char* what;
        std::string folder;
        bool runs;
    };
    const Case cases[] = {
        {"folder in use", busy, false},
        {"another folder", tempPath("free-data"), true},
        {"lock left by a game that ended", stale, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shot = tempPath("instance-shot.png");
        std::filesystem::remove(shot);
        Result r = run("--data-dir '" + c.folder + "' --frames 3 --screenshot '" + shot + "'");
        EXPECT_EQ(r.code, c.runs ? 0 : 3) << r.output;
        EXPECT_EQ(std::filesystem::exists(shot), c.runs) << r.output;
        EXPECT_EQ(r.output.find("already running") != std::string::npos, !c.runs) << r.output;
        std::filesystem::remove(shot);
    }
    EXPECT_TRUE(platform::takeRaiseRequest()) << "the running game was not asked to come forward";
    EXPECT_FALSE(platform::takeRaiseRequest());
    platform::releaseSingleInstance();
    std::filesystem::remove_all(busy);
    std::filesystem::remove_all(stale);
    std::filesystem::remove_all(tempPath("free-data"));
}

} // namespace
