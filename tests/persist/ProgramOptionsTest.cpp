// The executable reads its settings at start-up and saves them at exit, in
// the folder given by --data-dir.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ProgramOptions, SettingsAreReadAtStartAndSavedAtExit) {
    const auto root = std::filesystem::temp_directory_path() /
                      ("tt2-program-options-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const auto data = root / "data";
    const auto runtime = root / "rt";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(runtime);
    // A damaged settings file: the game starts with the defaults, keeps the
    // file aside and writes a fresh one at exit.
    std::ofstream(data / "common.hcd", std::ios::binary) << "\x01\x02 not settings \x03";

    const std::string command = "THICKET_HEADLESS=1 XDG_RUNTIME_DIR='" + runtime.string() + "' '" +
                                TT2_GAME_EXE + "' --frames 20 --data-dir '" + data.string() +
                                "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    EXPECT_NE(output.find("common.hcd"), std::string::npos) << output;
    EXPECT_EQ(readText(data / "common.hcd.bad"), "\x01\x02 not settings \x03");
    const std::string saved = readText(data / "common.hcd");
    EXPECT_EQ(saved.rfind("player = \r\nplayers = , , , , , , , \r\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("sound_vol = 0.500000000\r\n"), std::string::npos) << saved;
    std::filesystem::remove_all(root);
}

} // namespace
