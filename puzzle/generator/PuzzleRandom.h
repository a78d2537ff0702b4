#pragma once

#include <cstdint>

// The generator's own random numbers: a SplitMix64 stream and an integer
// mapping onto ranges, so that one seed gives the same puzzle with every
// compiler, standard library and machine (the standard distributions may
// differ between library implementations).
class PuzzleRandom {
public:
    explicit PuzzleRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next();
    // Uniform in [0, bound); bound must be positive.
    std::int32_t below(std::int32_t bound);
    // Uniform in [low, high].
    std::int32_t between(std::int32_t low, std::int32_t high);
    // True `numerator` times in `denominator`.
    bool chance(std::int32_t numerator, std::int32_t denominator);

    // Mixes a value into a seed; used to derive streams from several inputs.
    static std::uint64_t mix(std::uint64_t seed, std::uint64_t value);

private:
    std::uint64_t _state;
};
