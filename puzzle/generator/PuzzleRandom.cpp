/*
 * Gives deterministic integer random numbers. next moves a 64-bit state by a fixed step and
 * scrambles it, and below, between, chance and mix all draw from next.
 */
#include "puzzle/generator/PuzzleRandom.h"

std::uint64_t PuzzleRandom::next() {
    _state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int32_t PuzzleRandom::below(std::int32_t bound) {
    if (bound <= 1) return 0;
    const auto n = static_cast<std::uint64_t>(bound);
    // Draws from the top partial block are thrown away, so every value is
    // equally likely.
    const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % n);
    // For bound 3, the maximum % 3 is 0, so limit is the maximum itself and only that single value
    // is ever redrawn.
    std::uint64_t v = next();
    while (v >= limit)
        v = next();
    return static_cast<std::int32_t>(v % n);
}

std::int32_t PuzzleRandom::between(std::int32_t low, std::int32_t high) {
    return low + below(high - low + 1);
}

bool PuzzleRandom::chance(std::int32_t numerator, std::int32_t denominator) {
    return below(denominator) < numerator;
}

std::uint64_t PuzzleRandom::mix(std::uint64_t seed, std::uint64_t value) {
    // Seeds a fresh generator from the seed mixed with the scaled value and returns its first
    // output; chained calls fold in each input.
    PuzzleRandom r(seed ^ (value * 0xD6E8FEB86659FD93ull));
    return r.next();
}
