/*
 * Seeded, repeatable randomness for procedural art. Random is a counter-based 64-bit mixer: each
 * call advances the state by a fixed step and scrambles it, so two generators with the same seed
 * yield the same sequence. The noise functions hash integer lattice corners into [0, 1] and blend
 * them with a smoothstep curve. fbm stacks octaves of that value noise, and periodicNoise wraps
 * the x lattice index so the result repeats along x.
 */
#include "Noise.h"

#include <cmath>

namespace art {

std::uint64_t Random::next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::unit() {
    // Keeps the top 24 bits and divides by 2^24, so the largest result is 16777215/16777216 and 1
    // is never returned.
    return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24);
}

int Random::between(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
}

namespace {

float lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                      static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // Keeps 24 hash bits over 0xFFFFFF, so both 0 and 1 are reachable.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

float interpolate(float x, float y, std::uint32_t seed, int period) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = smooth(x - fx), ty = smooth(y - fy);
    // Only x is wrapped. With period 4, cells -1 and 3 read the same corners.
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    int x0 = wrap(ix), x1 = wrap(ix + 1);
    float a = lattice(x0, iy, seed), b = lattice(x1, iy, seed);
    float c = lattice(x0, iy + 1, seed), d = lattice(x1, iy + 1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

} // namespace

float valueNoise(float x, float y, std::uint32_t seed) {
    return interpolate(x, y, seed, 0);
}

float fbm(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + 101u * static_cast<std::uint32_t>(i));
        total += amplitude;
        amplitude *= 0.5f;
        // Each octave roughly doubles the frequency, and the offsets keep octaves from sharing a
        // lattice origin.
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1]. For three octaves the total is
    // 1.75.
    return sum / total;
}

float periodicNoise(float x, float y, int period, std::uint32_t seed) {
    return interpolate(x, y, seed, period);
}

} // namespace art
