/*
 * Times the level text decoder on a level embedded in the program and on a 20 x 15 board held
 * inline, then a single line query (is an opened group's place forced?) and the check of a whole
 * decoded level. Each benchmark builds its input once before the timed loop, so only the decode,
 * the query or the check runs per iteration. DoNotOptimize keeps each result from being discarded.
 * The same error string is handed to every decode.
 */
#include "platform/Embedded.h"
#include "puzzle/GroupPattern.h"
#include "puzzle/LevelCheck.h"
#include "puzzle/LevelText.h"
#include "puzzle/RowPattern.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A full-size board: 20 x 15 cells in 12 colours.
const std::string kLargestLevel = "#n:Cottage By The Lake\r\n"
                                  "FFFFFFFFFFFFFFF878FF\r\n"
                                  "FFFF<<<FFFFFFF87778F\r\n"
                                  "FFF<<=<<FFFFFFF878FF\r\n"
                                  "FF<<===<<FFFFFFFFFFF\r\n"
                                  "FF<=====<FFFFF000FFF\r\n"
                                  "FFF<<=<<FFFF0000000F\r\n"
                                  "FFFFF6FFFFF000000000\r\n"
                                  "FFFFF6FFFFFYYYYYYYYF\r\n"
                                  "aaaaa6aaaaaYWWYYKKYa\r\n"
                                  "aaaa666aaaaYWWYYKKYa\r\n"
                                  "aaaaaaaaaaaYWWYYYYYa\r\n"
                                  "cccccccccccccccccccc\r\n"
                                  "KKKKKKKKaaaaaaaaaaaa\r\n"
                                  "KKKKKKKKKKaaaaaaaaaa\r\n"
                                  "KKKKKKKKKKKKaaaaaaaa";

// A view of the string's bytes, not a copy: it stays valid only while the string lives, which for
// kLargestLevel is the whole run.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void BM_DecodeEmbeddedLevel(benchmark::State& state) {
    // Looked up once outside the loop, so only decoding is timed.
    const auto bytes = platform::findEmbedded("incbin::levels/1001");
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeLevelText("levels/1001", bytes, error));
}
BENCHMARK(BM_DecodeEmbeddedLevel);

void BM_DecodeLargestLevel(benchmark::State& state) {
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeLevelText("largest", bytesOf(kLargestLevel), error));
}
BENCHMARK(BM_DecodeLargestLevel);

// One board question: is the place of an opened group forced? A 20-cell
// line with groups 2, 3, 1, 4, 2; the 4 (cells 10..13) is open.
void matchUnique(benchmark::State& state, const char* knowledge) {
    RowPattern* line = RowPattern::Create();
    // Each character becomes one cell value: '?' gives -1, '*' gives 1 and any other character 0,
    // so "**.?" adds 1, 1, 0, -1.
    for (const char* c = knowledge; *c; ++c)
        line->Add(*c == '?' ? -1 : *c == '*' ? 1 : 0);
    GroupPatterns groups;
    // Every group is created with start 0. The fourth one (index 3) is the length-4 group that the
    // 3 passed to IsGroupPatternMatchUnique refers to, and truth places that group at cell 10.
    for (int len : {2, 3, 1, 4, 2})
        groups.push_back(GroupPattern::Create(len, 0));
    GroupPattern* truth = GroupPattern::Create(4, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(line->IsGroupPatternMatchUnique(*truth, 3, groups));
    // Freed after the loop, each through its own call: the single patterns, the group list and the
    // line.
    truth->free();
    freeGroupPatterns(groups);
    line->free();
}

void BM_GroupMatchUnique_OnlyGroupOpen(benchmark::State& state) {
    // Only cells 10..13 are '*', every other cell is '?'.
    matchUnique(state, "??????????****??????");
}
BENCHMARK(BM_GroupMatchUnique_OnlyGroupOpen);

void BM_GroupMatchUnique_HalfOpen(benchmark::State& state) {
    // A mix of '*', '?' and other characters around the same open run at 10..13.
    matchUnique(state, "**.?*?..?.****.?*?..");
}
BENCHMARK(BM_GroupMatchUnique_HalfOpen);

void BM_CheckLargestLevel(benchmark::State& state) {
    std::string error;
    // Decoded once outside the loop, so only checkLevel is timed.
    const auto level = decodeLevelText("largest", bytesOf(kLargestLevel), error);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkLevel(*level));
}
BENCHMARK(BM_CheckLargestLevel);

} // namespace
