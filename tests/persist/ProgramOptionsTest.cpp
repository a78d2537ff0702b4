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

// The window opens at the size kept in the settings and that size is saved
// again at exit; a size that cannot be used gives the normal window, with a
// line saying so.
TEST(ProgramOptions, WindowSizeIsKeptAcrossRuns) {
    struct Case {
        const char* what;
        std::string stored;
        std::string saved;
        bool complains;
    };
    const Case cases[] = {
        {"enlarged", "window_width = 1600\r\nwindow_height = 1000\r\n",
         "window_width = 1600\r\nwindow_height = 1000\r\n", false},
        {"not kept yet", "", "window_width = 1366\r\nwindow_height = 768\r\n", false},
        {"nonsense", "window_width = -3\r\nwindow_height = 99999\r\n",
         "window_width = 1366\r\nwindow_height = 768\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path data = gameTempPath("window-data");
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream(data / "common.hcd", std::ios::binary)
            << "fullscreen = 0\r\nwidewin = 1\r\n" + c.stored;
        const GameRun run = runGame("--frames 3 --data-dir '" + data.string() + "'");
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_EQ(run.output.find("window size") != std::string::npos, c.complains) << run.output;
        const std::string saved = readText(data / "common.hcd");
        EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;
        std::filesystem::remove_all(data);
    }
}

} // namespace
