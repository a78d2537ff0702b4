#pragma once

#include <cstdint>

// Deterministic pseudo-random helpers for procedural art: a seeded generator
// for scattering things and smooth value noise for painterly variation.
namespace art {

// A small, fast generator (SplitMix64) so that every image is reproducible.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    float unit();
    // Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // Uniform integer in [lo, hi].
    int between(int lo, int hi);

private:
    std::uint64_t _state;
};

// Smooth value noise in [0, 1] with a period-free lattice, seeded.
float valueNoise(float x, float y, std::uint32_t seed);
// Fractal sum of value noise octaves, normalised to [0, 1].
float fbm(float x, float y, int octaves, std::uint32_t seed);
// Noise that repeats every `period` units along x (and not along y): for loops
// in time, where x is the phase.
float periodicNoise(float x, float y, int period, std::uint32_t seed);

} // namespace art
