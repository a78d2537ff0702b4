// puzzlegen: the free-play generator from the command line.
//
//   puzzlegen write FOLDER CODE...   each code's puzzle as a level text in
//                                    FOLDER (files 0001, 0002, ...), for
//                                    levelsheet and levelcheck
//   puzzlegen survey [SEEDS]         SEEDS puzzles (default 1000) spread over
//                                    both kinds, every size class and every
//                                    difficulty: each is put through the level
//                                    checker; prints the unfair ones, the
//                                    difficulty spread and the time taken
//
// The exit status is 1 when a code is malformed, a file cannot be written or
// a surveyed puzzle is unfair, 2 on wrong usage.

#include "puzzle/LevelCheck.h"
#include "puzzle/generator/PuzzleCode.h"
#include "puzzle/generator/PuzzleGenerator.h"
#include "puzzle/generator/SurveyRequests.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

int write(const std::string& folder, int count, char** codes) {
    int status = 0;
    for (int i = 0; i < count; ++i) {
        std::string error;
        const auto request = parsePuzzleCode(codes[i], error);
        if (!request) {
            std::printf("%s: %s\n", codes[i], error.c_str());
            status = 1;
            continue;
        }
        char name[16];
        std::snprintf(name, sizeof name, "/%04d", i + 1);
        std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
        out << encodePuzzleText(generatePuzzle(*request));
        out.close();
        if (!out) {
            std::printf("cannot write %s%s\n", folder.c_str(), name);
            status = 1;
        }
    }
    return status;
}

int survey(int seeds) {
    using Clock = std::chrono::steady_clock;
    int unfair = 0;
    std::map<std::string, std::array<int, 3>> spread; // per kind: easy, medium, hard
    std::array<int, 3> total{};
    std::map<int, int> passes;
    double slowest = 0, seconds = 0;
    int missed = 0;
    for (const PuzzleRequest& request : surveyRequests(seeds)) {
        const auto start = Clock::now();
        const GeneratedPuzzle puzzle = generatePuzzle(request);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += took;
        if (took > slowest) slowest = took;
        const LevelCheck check = checkLevel(puzzle.level);
        if (!check.isFair()) {
            ++unfair;
            std::printf("UNFAIR %s\n%s", formatPuzzleCode(request).c_str(),
                        describeLevelCheck(check).c_str());
        }
        const auto d = static_cast<std::size_t>(puzzle.difficulty);
        ++spread[request.isColor ? "colour" : "monochrome"][d];
        ++total[d];
        ++passes[puzzle.passes];
        if (puzzle.difficulty != request.difficulty) ++missed;
    }
    std::printf("%d puzzles, %d unfair, %d not of the requested difficulty\n", seeds, unfair,
                missed);
    for (const auto& [kind, counts] : spread)
        std::printf("  %-10s easy %4d  medium %4d  hard %4d\n", kind.c_str(), counts[0], counts[1],
                    counts[2]);
    std::printf("  %-10s easy %4d  medium %4d  hard %4d\n", "all", total[0], total[1], total[2]);
    std::printf("line-solver passes:");
    for (const auto& [p, n] : passes)
        std::printf(" %d:%d", p, n);
    std::printf("\nmean %.2f ms, slowest %.2f ms per puzzle\n", seconds * 1000 / seeds,
                slowest * 1000);
    return unfair > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" && argc >= 4) return write(argv[2], argc - 3, argv + 3);
    if (mode == "survey" && argc <= 3) {
        const int seeds = argc == 3 ? std::atoi(argv[2]) : 1000;
        if (seeds > 0) return survey(seeds);
    }
    std::printf("usage: %s write FOLDER CODE... | survey [SEEDS]\n", argv[0]);
    return 2;
}
