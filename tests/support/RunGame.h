#pragma once

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

// Runs the game executable headless with `args` and collects its output. Each
// run gets its own runtime folder, so the single-instance guard never sees
// another test's (or another checkout's) run.
struct GameRun {
    int code = -1;
    std::string output;
};

inline std::string gameTempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("tt2-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

inline GameRun runGame(const std::string& args) {
    const std::string runtime = gameTempPath("runtime");
    std::filesystem::create_directories(runtime);
    const std::string command = "THICKET_HEADLESS=1 XDG_RUNTIME_DIR='" + runtime +
                                "' XDG_DATA_HOME='" + runtime + "' '" + TT2_GAME_EXE + "' " + args +
                                " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(runtime);
    return run;
}
