// The executable reads its settings at start-up and saves them at exit, in
// the folder given by --data-dir.
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ProgramOptions, SettingsAreReadAtStartAndSavedAtExit) {
    const std::filesystem::path data = gameTempPath("options-data");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // A damaged settings file: the game starts with the defaults, keeps the
    // file aside and writes a fresh one at exit.
    std::ofstream(data / "common.hcd", std::ios::binary) << "\x01\x02 not settings \x03";

    const GameRun run = runGame("--frames 20 --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("common.hcd"), std::string::npos) << run.output;
    EXPECT_EQ(readText(data / "common.hcd.bad"), "\x01\x02 not settings \x03");
    const std::string saved = readText(data / "common.hcd");
    EXPECT_EQ(saved.rfind("player = \r\nplayers = , , , , , , , \r\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("sound_vol = 0.500000000\r\n"), std::string::npos) << saved;
    std::filesystem::remove_all(data);
}

} // namespace
