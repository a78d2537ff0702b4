#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Everything the game reads from outside, each as one function that takes
// arbitrary bytes. The fuzzers call them with generated input; the test suite
// replays the committed seed and regression inputs through the same functions.
// A function returns normally for every input: a crash, a hang, a leak or a
// sanitizer report is a fault in the game.
namespace fuzz_targets {

using Body = void (*)(std::span<const std::uint8_t> bytes);

struct Target {
    std::string_view name; // also the folder of its seeds and regression inputs
    Body body;
};

void levelText(std::span<const std::uint8_t> bytes);
void settingsFile(std::span<const std::uint8_t> bytes);
void profileFile(std::span<const std::uint8_t> bytes);
void image(std::span<const std::uint8_t> bytes);
void sound(std::span<const std::uint8_t> bytes);
void music(std::span<const std::uint8_t> bytes);
void bitmapFont(std::span<const std::uint8_t> bytes);
void inputScript(std::span<const std::uint8_t> bytes);
void playerName(std::span<const std::uint8_t> bytes);
void nonFile(std::span<const std::uint8_t> bytes);

const std::vector<Target>& all();
const Target* find(std::string_view name);

// Quietens the game's own report lines (standard output) so a fuzzer spends
// its time decoding; the fuzzer's findings go to standard error.
void silenceReports();

} // namespace fuzz_targets
