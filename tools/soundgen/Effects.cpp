/*
 * Synthesises every game sound effect as a mono buffer at RATE samples per second. Most effects
 * are built by mixing synth primitives (click, bell, glide, noiseSweep) into a Mono of fixed
 * length. Others come from the firework and roar generators. Each sound then passes through
 * finish, which fades its edges and normalises it with a chosen peak. makeEffects collects the
 * results in a fixed order under their keys, and every noisy effect draws from its own seeded
 * Random.
 */
#include "Effects.h"

#include <cmath>

namespace {

using synth::Mono;
using synth::noteHz;
using synth::PI;
using synth::Random;

// Sample rate shared by every buffer and by the per-sample filter arithmetic in roar.
constexpr int RATE = 22050;

Mono finish(Mono sound, double peak) {
    // Fading comes before normalising, so the peak is measured on the sound as it will be written.
    synth::fadeEdges(sound, 0.001, 0.01);
    synth::normalize(sound.data, peak);
    return sound;
}

// A firework: a low thump, then a hiss and crackles that fade out.
Mono firework(std::uint64_t seed, double pitch, double length) {
    Random rnd(seed);
    Mono s(RATE, length);
    synth::glide(s, 0.0, 0.25, 140 * pitch, 45 * pitch, 0.9);
    synth::noiseSweep(s, 0.0, 0.5, 2400 * pitch, 500, 1.2, 0.35, rnd);
    for (int i = 0; i < 46; ++i) {
        // Raising the uniform draw to the power 1.6 packs the crackles toward the start. With
        // length 1.3 and a draw of 0.5, at is about 0.08 + 0.33 * 1.1 = 0.44 s and fade is about
        // 0.66, so later crackles are quieter. The latest possible crackle still lands 0.12 s
        // before the end.
        const double at = 0.08 + std::pow(rnd.unit(), 1.6) * (length - 0.2);
        const double fade = 1.0 - at / length;
        synth::click(s, at, 0.35 * fade * rnd.range(0.4, 1.0), rnd.range(0.3, 0.9), rnd);
    }
    // Sparkles ringing in the air.
    for (int i = 0; i < 5; ++i)
        synth::bell(s, 0.1 + 0.1 * i + rnd.range(0, 0.05), noteHz(rnd.integer(88, 100)), 0.05,
                    0.08);
    return finish(std::move(s), 0.7);
}

// The dragon's roar: breathy noise through a slowly moving band with a low
// growl under it.
Mono roar(std::uint64_t seed, double pitch, double length) {
    Random rnd(seed);
    Mono s(RATE, length);
    double lowpass = 0, band = 0, phase = 0;
    const std::size_t n = s.data.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double x = t / length;
        // Swells up fast, dies away slowly.
        const double env = std::min(1.0, t / 0.18) * std::pow(1.0 - x, 1.4);
        // Band centre in hertz: at the middle of the sound with pitch 1 it is about 800 Hz,
        // swinging 60 Hz either way at 5.5 Hz.
        const double centre =
            (420 + 380 * std::sin(PI * x) + 60 * std::sin(2 * PI * 5.5 * t)) * pitch;
        // Coefficient of a state-variable filter. The next three lines run that filter on white
        // noise with 2.2 as the damping divisor, and only its band output reaches the sound.
        const double f = 2 * std::sin(PI * centre / RATE);
        const double high = rnd.range(-1, 1) - lowpass - band / 2.2;
        band += f * high;
        lowpass += f * band;
        const double growl_hz = (62 + 18 * std::sin(PI * x)) * pitch;
        phase += 2 * PI * growl_hz / RATE;
        // A rough saw, wobbling like a throat.
        const double saw = std::fmod(phase / (2 * PI), 1.0) * 2 - 1;
        const double flutter = 0.6 + 0.4 * std::sin(2 * PI * 23 * t);
        s.data[i] += static_cast<float>(env * (0.9 * band + 0.35 * saw * flutter));
    }
    // Soften the growl's edges.
    float prev = 0;
    for (float& v : s.data) {
        // One-pole low-pass: each output moves 35 % of the way toward its input.
        prev += 0.35f * (v - prev);
        v = prev;
    }
    return finish(std::move(s), 0.75);
}

Mono chime(double midi, double amp, double decay, double length) {
    Mono s(RATE, length);
    synth::bell(s, 0.0, noteHz(midi), amp, decay);
    return finish(std::move(s), amp);
}

Mono starScore(double midi) {
    Mono s(RATE, 1.1);
    synth::bell(s, 0.0, noteHz(midi), 0.8, 0.22);
    synth::bell(s, 0.05, noteHz(midi + 12), 0.35, 0.16);
    synth::bell(s, 0.11, noteHz(midi + 19), 0.2, 0.12);
    // Seeded from the note, so each of the three score sounds gets different noise.
    Random rnd(static_cast<std::uint64_t>(midi));
    synth::noiseSweep(s, 0.0, 0.5, 6000, 9000, 8.0, 0.05, rnd);
    return finish(std::move(s), 0.6);
}

} // namespace

std::vector<Effect> makeEffects() {
    std::vector<Effect> fx;
    // Moves each finished sound into the list, so the list order is the order of the calls below.
    auto add = [&fx](const char* key, Mono sound) { fx.push_back({key, std::move(sound)}); };

    // Silent, but a proper file.
    add("empty", Mono(RATE, 0.01));
    {
        Random rnd(2);
        Mono s(RATE, 0.12);
        synth::click(s, 0.0, 0.5, 0.7, rnd);
        synth::bell(s, 0.0, noteHz(81), 0.25, 0.03);
        add("mark-filled-1", finish(std::move(s), 0.45));
    }
    {
        Random rnd(3);
        Mono s(RATE, 0.1);
        synth::click(s, 0.0, 0.5, 0.45, rnd);
        synth::bell(s, 0.0, noteHz(74), 0.12, 0.02);
        add("mark-empty-1", finish(std::move(s), 0.35));
    }
    {
        Mono s(RATE, 0.4);
        synth::glide(s, 0.0, 0.35, 196, 150, 0.8);
        synth::glide(s, 0.0, 0.35, 207, 158, 0.6);
        add("wrong-05-a", finish(std::move(s), 0.55));
    }
    {
        Random rnd(5);
        Mono s(RATE, 0.1);
        synth::click(s, 0.0, 0.6, 0.55, rnd);
        synth::click(s, 0.025, 0.45, 0.8, rnd);
        add("switch", finish(std::move(s), 0.45));
    }
    const double star_notes[] = {84, 88, 91};
    // Picks the key by index, pairing over-star-1, over-star-2 and over-star-3 with the three
    // notes in turn.
    for (int i = 0; i < 3; ++i)
        add(i == 0   ? "over-star-1"
            : i == 1 ? "over-star-2"
                     : "over-star-3",
            chime(star_notes[i], 0.3, 0.07, 0.35));
    {
        Mono s(RATE, 1.0);
        const double notes[] = {79, 83, 86, 91, 95};
        for (int i = 0; i < 5; ++i)
            synth::bell(s, 0.06 * i, noteHz(notes[i]), 0.5 - 0.05 * i, 0.12);
        Random rnd(9);
        synth::noiseSweep(s, 0.05, 0.6, 5000, 9500, 10.0, 0.06, rnd);
        add("hint-3", finish(std::move(s), 0.55));
    }
    {
        Mono s(RATE, 0.35);
        synth::bell(s, 0.0, noteHz(96), 0.3, 0.05);
        synth::bell(s, 0.04, noteHz(100), 0.2, 0.05);
        add("over-fairy", finish(std::move(s), 0.3));
    }
    {
        Mono s(RATE, 0.25);
        synth::glide(s, 0.0, 0.2, 330, 370, 0.6);
        add("over-lamp", finish(std::move(s), 0.3));
    }
    {
        Mono s(RATE, 0.9);
        const double notes[] = {88, 84, 79};
        for (int i = 0; i < 3; ++i)
            synth::bell(s, 0.12 * i, noteHz(notes[i]), 0.5, 0.14);
        synth::glide(s, 0.0, 0.6, 900, 420, 0.15);
        add("lose-star-a2", finish(std::move(s), 0.5));
    }
    {
        // A soft sad line: G, E flat, C, then a low C under it.
        Mono s(RATE, 2.0);
        const double notes[] = {67, 63, 60};
        for (int i = 0; i < 3; ++i) {
            synth::bell(s, 0.28 * i, noteHz(notes[i]), 0.5, 0.3);
            // Each bell is paired with a slow glide that falls one per cent from the same pitch.
            synth::glide(s, 0.28 * i, 0.5, noteHz(notes[i]), noteHz(notes[i]) * 0.99, 0.25);
        }
        synth::glide(s, 0.84, 1.1, noteHz(48), noteHz(47.7), 0.35);
        add("level-failed-2", finish(std::move(s), 0.55));
    }
    add("fw-01", firework(11, 1.0, 1.3));
    add("fw-02", firework(12, 0.85, 1.5));
    add("fw-03", firework(13, 1.15, 1.2));
    {
        // A little fanfare: up the major chord, the last note held.
        Mono s(RATE, 1.3);
        const double notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            const double at = 0.1 * i;
            synth::bell(s, at, noteHz(notes[i]), i == 3 ? 0.6 : 0.45, i == 3 ? 0.3 : 0.12);
            // The start and end frequencies are equal, so this glide is a steady tone under each
            // bell, held longer for the last note.
            synth::glide(s, at, i == 3 ? 0.8 : 0.18, noteHz(notes[i]), noteHz(notes[i]),
                         i == 3 ? 0.3 : 0.2);
        }
        add("play_02-a", finish(std::move(s), 0.55));
    }
    {
        Mono s(RATE, 0.3);
        synth::glide(s, 0.0, 0.22, 420, 840, 0.5);
        synth::bell(s, 0.08, noteHz(86), 0.15, 0.05);
        add("select_layer", finish(std::move(s), 0.4));
    }
    add("score-star-08-1-a", starScore(84));
    add("score-star-08-1-c", starScore(88));
    add("score-star-08-1-d", starScore(91));
    {
        Random rnd(22);
        Mono s(RATE, 0.06);
        synth::click(s, 0.0, 0.3, 0.9, rnd);
        add("over-01", finish(std::move(s), 0.18));
    }
    {
        Random rnd(23);
        Mono s(RATE, 0.09);
        synth::click(s, 0.0, 0.6, 0.6, rnd);
        synth::bell(s, 0.0, noteHz(77), 0.15, 0.02);
        add("click-04-b", finish(std::move(s), 0.4));
    }
    // Four roars, each with its own seed, pitch and length.
    add("ds-02", roar(31, 1.0, 1.5));
    add("ds-03", roar(32, 0.85, 1.8));
    add("ds-04", roar(33, 1.15, 1.3));
    add("ds-05", roar(34, 0.95, 1.6));
    {
        Mono s(RATE, 0.18);
        synth::glide(s, 0.0, 0.14, 620, 700, 0.4);
        add("over-layer", finish(std::move(s), 0.25));
    }
    return fx;
}
