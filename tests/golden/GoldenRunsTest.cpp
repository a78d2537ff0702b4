// Scripted runs of the whole game whose last frame and standard output are
// kept in tests/golden/runs: every run must give the same pixels and the same
// lines again. Scripted runs count time in frames, so they replay exactly.
//
// The kept pictures come from a gcc build, which the first test pass uses.
// clang places a few scaled images a fraction of a pixel apart (edges shade
// one step differently), so a clang build (the sanitizer pass) checks that
// every run ends well with the same output, and leaves the pixels to gcc.
//
// A run that legitimately changes is recorded again with
//   TT2_RECORD_GOLDEN=1 ./tests/tt2_tests --gtest_filter='GoldenRuns*'
// which writes the new picture and output over the kept ones.
#include "platform/Pixmap.h"
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

#if defined(__clang__)
constexpr bool kKeptPicturesComeFromThisCompiler = false;
#else
constexpr bool kKeptPicturesComeFromThisCompiler = true;
#endif

struct GoldenRun {
    const char* name;
    // The script in tests/golden/runs, without its ".script".
    const char* script;
    // Extra command-line options.
    const char* options;
    int frames;
};

// The first frames of every run load the game; a level's help closes at
// frame 20.
const GoldenRun RUNS[] = {
    {"menu", "menu", "", 120},
    {"levels", "levels", "", 160},
    {"options", "options", "", 160},
    {"profile-added", "profile", "", 160},
    // Two mistakes, a fairy's cells, then the rest of the Tree: mid-way and won.
    {"mono-play", "level-1", "--level 1", 190},
    {"mono-won", "level-1", "--level 1", 260},
    // One right mark and six wrong ones on the first colour: mid-way and lost.
    {"colour-play", "level-1001", "--level 1001", 175},
    {"colour-lost", "level-1001", "--level 1001", 300},
};

// Names the run in gtest's messages.
void PrintTo(const GoldenRun& run, std::ostream* out) {
    *out << run.name;
}

const std::string FOLDER = std::string(TT2_SOURCE_DIR) + "/tests/golden/runs/";
// Stands for the screenshot's path, which differs from run to run.
const std::string SHOT_MARK = "<screenshot>";

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string withShotMarked(std::string output, const std::string& shot) {
    for (std::size_t at = output.find(shot); at != std::string::npos;
         at = output.find(shot, at + SHOT_MARK.size()))
        output.replace(at, shot.size(), SHOT_MARK);
    return output;
}

// Pixels that differ between two pictures of the same size; -1 when the
// sizes differ or either is missing.
std::int64_t differingPixels(const platform::Pixmap& a, const platform::Pixmap& b) {
    if (a.empty() || b.empty() || a.width() != b.width() || a.height() != b.height()) return -1;
    std::int64_t n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.readPixel(x, y) != b.readPixel(x, y) ? 1 : 0;
    return n;
}

class GoldenRuns : public ::testing::TestWithParam<GoldenRun> {
protected:
    void SetUp() override {
        folder = gameTempPath(std::string("golden-") + GetParam().name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder + "/data");
        // One player who has played nothing yet.
        std::ofstream(folder + "/data/common.hcd", std::ios::binary)
            << "player = Tester\r\nplayers = Tester, , , , , , , \r\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

TEST_P(GoldenRuns, GiveTheKeptPictureAndOutput) {
    const GoldenRun& run = GetParam();
    const std::string shot = folder + "/last.png";
    const GameRun result =
        runGame("--data-dir '" + folder + "/data' --frames " + std::to_string(run.frames) +
                " --input-script '" + FOLDER + run.script + ".script' --screenshot '" + shot +
                "' " + run.options);
    ASSERT_EQ(result.code, 0) << result.output;
    const std::string output = withShotMarked(result.output, shot);
    const std::string kept_shot = FOLDER + run.name + ".png";
    const std::string kept_output = FOLDER + run.name + ".out";
    if (std::getenv("TT2_RECORD_GOLDEN")) {
        std::filesystem::copy_file(shot, kept_shot,
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(kept_output, std::ios::binary) << output;
        GTEST_SKIP() << "recorded " << run.name;
    }

    EXPECT_EQ(output, readText(kept_output)) << "golden run " << run.name << ": output differs";
    if (!kKeptPicturesComeFromThisCompiler) return;
    const std::int64_t differing =
        differingPixels(platform::loadPixmap(shot), platform::loadPixmap(kept_shot));
    if (differing != 0) {
        const std::string kept_aside = gameTempPath(std::string(run.name) + "-actual.png");
        std::filesystem::copy_file(shot, kept_aside,
                                   std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << "golden run " << run.name << ": "
                      << (differing < 0 ? std::string("picture missing or of another size")
                                        : std::to_string(differing) + " pixels differ")
                      << " (this run's picture: " << kept_aside << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Game, GoldenRuns, ::testing::ValuesIn(RUNS),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
