// Every fuzz target replays its committed inputs: the seed corpus it starts
// from and each input that once found a fault (fuzz/regressions/<target>/).
// Each must pass through without a crash, a hang or a sanitizer report.
#include "fuzz/targets/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fuzz_targets {
// Test names and messages show a target by its name.
inline void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}
} // namespace fuzz_targets

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsOf(std::string_view target) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(TT2_SOURCE_DIR) / "fuzz" / kind / std::string(target);
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzInputs : public ::testing::TestWithParam<fuzz_targets::Target> {};

TEST_P(FuzzInputs, CommittedInputsPassThrough) {
    const auto files = inputsOf(GetParam().name);
    ASSERT_FALSE(files.empty()) << "no seed corpus for " << GetParam().name;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        GetParam().body(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(fuzz_targets::all()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
