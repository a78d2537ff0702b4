#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small synthesis kit of the sound generator: a deterministic random
// source, note pitches, envelopes and a few voices written into float
// buffers (mono, or interleaved stereo for the music).
namespace synth {

constexpr double PI = 3.14159265358979323846;

// xorshift64*: the same numbers on every machine and run.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [lo, hi].
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int integer(int lo, int hi);

private:
    std::uint64_t _state;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

// Attack, then exponential decay with `decay` seconds per e-fold.
double pluckEnv(double t, double attack, double decay);
// Attack, sustain level after the decay, release after `length` seconds.
double adsr(double t, double length, double attack, double decay, double sustain, double release);

// A mono buffer at `rate` samples per second.
struct Mono {
    int rate;
    std::vector<float> data;
    Mono(int sample_rate, double seconds)
        : rate(sample_rate), data(static_cast<std::size_t>(seconds * sample_rate) + 1, 0.0f) {}
    void add(double at, double value) {
        const auto i = static_cast<std::size_t>(at * rate);
        if (i < data.size()) data[i] += static_cast<float>(value);
    }
    double seconds() const { return static_cast<double>(data.size()) / rate; }
};

// A bell: a few inharmonic partials, each with its own decay.
void bell(Mono& out, double start, double hz, double amp, double decay);
// A soft sine blip gliding from `hz0` to `hz1`.
void glide(Mono& out, double start, double length, double hz0, double hz1, double amp);
// A short filtered click.
void click(Mono& out, double start, double amp, double brightness, Random& rnd);
// Noise through a resonant band-pass sweeping from `hz0` to `hz1`.
void noiseSweep(Mono& out, double start, double length, double hz0, double hz1, double q,
                double amp, Random& rnd);

// Scales so that the loudest sample is `peak`; soft fade at both ends.
void normalize(std::vector<float>& data, double peak);
void fadeEdges(Mono& out, double in_sec, double out_sec);

// 16-bit PCM WAV, mono. False when the file cannot be written.
bool writeWav(const std::string& path, const Mono& sound);
// Ogg Vorbis at `quality` (-0.1 .. 1) from interleaved stereo.
bool writeOgg(const std::string& path, const std::vector<float>& stereo, int rate, float quality,
              std::uint32_t serial);

} // namespace synth
