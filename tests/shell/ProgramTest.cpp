// The executable end to end: command line, timed headless runs, scripted
// input and the single-instance guard.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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
}

TEST(Program, SecondInstanceExitsAtOnce) {
    std::string runtime = tempPath("runtime");
    std::filesystem::create_directories(runtime);
    std::string env =
        "THICKET_HEADLESS=1 XDG_RUNTIME_DIR='" + runtime + "' XDG_DATA_HOME='" + runtime + "' ";
    std::string exe = std::string("'") + TT2_GAME_EXE + "'";
    ASSERT_EQ(std::system((env + exe + " --frames 200 >/dev/null 2>&1 &").c_str()), 0);
    // Wait until the first instance holds its lock.
    for (int i = 0; i < 100 && std::filesystem::is_empty(runtime); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    FILE* pipe = popen((env + exe + " --frames 100000 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(output.find("already running"), std::string::npos) << output;
}

} // namespace
