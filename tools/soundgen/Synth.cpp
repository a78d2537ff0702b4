/*
 * Implements the synthesis kit: a seeded xorshift generator, pitch and envelope math, voices,
 * level tools and file writers. Each voice turns its start time in seconds into a first sample
 * index and adds its samples onto the Mono buffer, so overlapping voices mix, and output past the
 * buffer end is cut off. Voices that take a Random draw one number per sample, so the order of
 * calls decides which numbers every later sound gets. Normalizing and fading are meant to follow
 * the voices, and writeWav or writeOgg come last.
 */
#include "Synth.h"

#include "OggEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace synth {

// Three xorshift steps advance the state; the final multiply mixes only the returned value and
// leaves the state as it is.
std::uint64_t Random::next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return _state * 0x2545F4914F6CDD1Dull;
}

// The top 53 bits scaled by 1/2^53 fill a double's mantissa exactly, giving [0, 1).
double Random::unit() {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

// The result lies in [lo, hi]; integer(1, 6) takes next() % 6, which is 0..5, and adds 1.
int Random::integer(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
}

// Twelve semitones double the pitch: 81 gives 880 Hz and 57 gives 220 Hz.
double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// The value rises linearly to 1, then falls to 1/e after another `decay` seconds; with attack 0
// the ramp branch never runs, because t < 0 has already returned.
double pluckEnv(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Before `length` the curve rises, falls linearly to `sustain`, then holds; with attack 0.01,
// decay 0.1 and sustain 0.5, t = 0.06 gives 1 - 0.5 * 0.5 = 0.75.
double adsr(double t, double length, double attack, double decay, double sustain, double release) {
    if (t < 0) return 0;
    double level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // Past `length`, the release starts from the level the curve had at `length`, not at t, so a
    // note released during its attack fades from where it stood.
    if (t > length) {
        const double r = (t - length) / release;
        if (r >= 1.0) return 0;
        // The level it had at the release, fading to nothing.
        double at_release = length < attack ? length / attack
                            : length < attack + decay
                                ? 1.0 - (1.0 - sustain) * (length - attack) / decay
                                : sustain;
        // The fade is quadratic: halfway through the release (r = 0.5) a quarter of the release
        // level remains.
        level = at_release * (1.0 - r) * (1.0 - r);
    }
    return level;
}

// Five partials are summed, each with a 2 ms attack and a decay shortened by 1 + 0.8p, so the top
// partial decays 4.2 times faster. The sound lasts 7 decays, where the fundamental is down to
// about e^-7.
void bell(Mono& out, double start, double hz, double amp, double decay) {
    // Partial ratios of a small bar bell, the upper ones dying faster.
    static const double ratio[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static const double level[] = {1.0, 0.45, 0.3, 0.16, 0.08};
    const double length = decay * 7.0;
    const int n = static_cast<int>(length * out.rate);
    const auto first = static_cast<std::size_t>(start * out.rate);
    for (int i = 0; i < n && first + i < out.data.size(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        double v = 0;
        for (int p = 0; p < 5; ++p) {
            const double f = hz * ratio[p];
            // Partials above 0.45 of the rate are skipped to stay under Nyquist; at 22050 Hz a
            // 2000 Hz bell loses its 5.4 partial (10800 Hz).
            if (f > out.rate * 0.45) continue;
            v += level[p] * std::sin(2 * PI * f * t) * pluckEnv(t, 0.002, decay / (1.0 + p * 0.8));
        }
        out.data[first + i] += static_cast<float>(amp * v);
    }
}

// Pitch moves exponentially, hz0 * (hz1/hz0)^x, so equal times cover equal musical intervals.
void glide(Mono& out, double start, double length, double hz0, double hz1, double amp) {
    const int n = static_cast<int>(length * out.rate);
    const auto first = static_cast<std::size_t>(start * out.rate);
    double phase = 0;
    for (int i = 0; i < n && first + i < out.data.size(); ++i) {
        const double x = static_cast<double>(i) / n;
        const double hz = hz0 * std::pow(hz1 / hz0, x);
        // Phase is accumulated rather than computed as hz*t, so the changing frequency never makes
        // the waveform jump.
        phase += 2 * PI * hz / out.rate;
        // Rounded on both ends so it never clicks.
        const double env = std::sin(PI * std::min(1.0, x * 6.0) * 0.5) * (1.0 - x) * (1.0 - x);
        out.data[first + i] +=
            static_cast<float>(amp * env * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
    }
}

// Lasts 30 ms. Low-passed noise plus a sine at 1800*brightness Hz decays with a 4 ms time
// constant, down to about e^-7.5 at the end.
void click(Mono& out, double start, double amp, double brightness, Random& rnd) {
    const int n = static_cast<int>(0.03 * out.rate);
    const auto first = static_cast<std::size_t>(start * out.rate);
    double low = 0;
    for (int i = 0; i < n && first + i < out.data.size(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        // A one-pole low-pass with coefficient `brightness`: at 1 it passes raw noise, and smaller
        // values give a duller click.
        low += brightness * (rnd.range(-1, 1) - low);
        const double tone = std::sin(2 * PI * 1800 * brightness * t);
        out.data[first + i] +=
            static_cast<float>(amp * (0.6 * low + 0.4 * tone) * std::exp(-t / 0.004));
    }
}

// A state-variable filter fed with white noise; its band output is the voice. Larger q means less
// damping (band/q), so the band is narrower and rings more.
void noiseSweep(Mono& out, double start, double length, double hz0, double hz1, double q,
                double amp, Random& rnd) {
    const int n = static_cast<int>(length * out.rate);
    const auto first = static_cast<std::size_t>(start * out.rate);
    // State-variable band-pass.
    double lowpass = 0, band = 0;
    for (int i = 0; i < n && first + i < out.data.size(); ++i) {
        const double x = static_cast<double>(i) / n;
        const double hz = hz0 * std::pow(hz1 / hz0, x);
        // f = 2 sin(pi fc / rate) is this filter's tuning coefficient. The cutoff is capped at a
        // fifth of the rate, because this filter form grows unstable as f rises.
        const double f = 2 * std::sin(PI * std::min(hz, out.rate * 0.2) / out.rate);
        const double high = rnd.range(-1, 1) - lowpass - band / q;
        band += f * high;
        lowpass += f * band;
        out.data[first + i] += static_cast<float>(amp * band);
    }
}

// Scales every sample so the largest magnitude becomes `peak`; with a top of 0.5 and a peak of
// 0.9, k is 1.8. All-zero or empty data is left unchanged.
void normalize(std::vector<float>& data, double peak) {
    float top = 0;
    for (float v : data)
        top = std::max(top, std::fabs(v));
    if (top <= 0) return;
    const auto k = static_cast<float>(peak / top);
    for (float& v : data)
        v *= k;
}

// Linear ramps whose lengths are clipped to the buffer. The last sample gets factor 0 and the
// first gets 0; a zero length skips its loop, so nothing divides by zero.
void fadeEdges(Mono& out, double in_sec, double out_sec) {
    const auto n = out.data.size();
    const auto in = std::min(n, static_cast<std::size_t>(in_sec * out.rate));
    const auto tail = std::min(n, static_cast<std::size_t>(out_sec * out.rate));
    for (std::size_t i = 0; i < in; ++i)
        out.data[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < tail; ++i)
        out.data[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
}

namespace {

// RIFF fields are little-endian, so the low byte is written first.
void put16(std::FILE* f, std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v & 255),
                                static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

// Clamping first keeps the product in range; -1 maps to -32767, so the scale is symmetric.
std::int16_t toPcm(float v) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(c * 32767.0f));
}

} // namespace

// Writes the 44-byte canonical header: RIFF size 36 + data, a 16-byte fmt chunk, a byte rate of
// rate*2 and a block align of 2 for 16-bit mono. Success is reported by fclose.
bool writeWav(const std::string& path, const Mono& sound) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const auto bytes = static_cast<std::uint32_t>(sound.data.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, static_cast<std::uint32_t>(sound.rate));
    put32(f, static_cast<std::uint32_t>(sound.rate * 2));
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (float v : sound.data)
        put16(f, static_cast<std::uint16_t>(toPcm(v)));
    return std::fclose(f) == 0;
}

bool writeOgg(const std::string& path, const std::vector<float>& stereo, int rate, float quality,
              std::uint32_t serial) {
    // The whole stream is encoded before the file opens, so a refused format leaves no file
    // behind.
    const std::vector<std::uint8_t> bytes = encodeOgg(stereo, 2, rate, quality, serial);
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

} // namespace synth
