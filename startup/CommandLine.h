#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the command line asks for.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string data_dir;          // settings and profiles here instead of the user folder
    std::int64_t frames = -1;      // quit after this many frames (-1: run until closed)
    std::string screenshot;        // save the last frame as PNG
    std::string input_script;      // frame-stamped input fed through the real input path
    std::vector<std::string> demo; // a visual check: its name and arguments
    std::int32_t level = 0;        // start straight into this level
    std::string puzzle;            // start straight into this free puzzle (code or file)
    std::int64_t monkey = -1;      // the seed of a random-input run (-1: none)
    std::int64_t monkey_events = 5000;
    std::string error; // set when the command line is wrong
};

CommandLine parseCommandLine(int argc, const char* const* argv);
std::string usageText();
