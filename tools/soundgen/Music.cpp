/*
 * Renders the game's music tracks as interleaved stereo from four fixed Song descriptions. render
 * lays out the song's form bar by bar, mixing pad chords, bass, bell arpeggios and a shaker into a
 * Stereo buffer. Over these it plays melodies that phrase generates from the song's seeded Random.
 * It then adds reverb, normalises the result and, for one-shot tracks, fades both ends. A looping
 * buffer wraps any write past its end back to the start, and reverb runs twice over it, so the
 * loop point carries the sound of the track's end.
 */
#include "Music.h"

#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using synth::noteHz;
using synth::PI;
using synth::Random;

// Semitone offsets of the seven degrees of a major scale.
constexpr int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};

int degreeMidi(int root, int degree) {
    // The octave uses floor division, so negative degrees go downward. Degree -1 gives octave -1
    // and offset 11, one semitone below the root; degree 9 gives the root plus 12 + 4.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return root + 12 * octave + MAJOR[((degree % 7) + 7) % 7];
}

// A stereo buffer; a looping one wraps every write around its length, so
// notes ringing over the end sound again at the start.
struct Stereo {
    // Samples are interleaved left then right, so frame f occupies indices 2f and 2f + 1.
    std::vector<float> data;
    bool wrap;
    explicit Stereo(double seconds, bool loop)
        : data(static_cast<std::size_t>(seconds * MUSIC_RATE) * 2, 0.0f), wrap(loop) {}
    std::size_t frames() const { return data.size() / 2; }
    void add(std::size_t frame, double left, double right) {
        // A one-shot buffer drops writes past its end; a looping one takes the frame modulo its
        // length.
        if (frame >= frames()) {
            if (!wrap) return;
            frame %= frames();
        }
        data[2 * frame] += static_cast<float>(left);
        data[2 * frame + 1] += static_cast<float>(right);
    }
};

std::size_t frameAt(double seconds) {
    return static_cast<std::size_t>(seconds * MUSIC_RATE);
}

// pan: -1 left .. 1 right, equal power.
void panned(Stereo& out, std::size_t frame, double v, double pan) {
    // The angle runs from 0 to a quarter turn. Pan 0 gives about 0.707 on each side, and the
    // summed power stays constant across the pan range.
    const double a = (pan + 1) * PI / 4;
    out.add(frame, v * std::cos(a), v * std::sin(a));
}

// A soft, flute-like lead with a little vibrato.
void lead(Stereo& out, double start, double length, int midi, double amp, double pan) {
    const double hz = noteHz(midi);
    const double release = 0.3;
    // The note is rendered for its length plus the release tail.
    const std::size_t n = frameAt(length + release);
    const std::size_t first = frameAt(start);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / MUSIC_RATE;
        const double vib =
            1.0 + 0.004 * std::min(1.0, std::max(0.0, t - 0.25) * 3) * std::sin(2 * PI * 5.2 * t);
        // The phase is accumulated rather than computed from t, so the changing vibrato pitch
        // never makes the wave jump.
        phase += 2 * PI * hz * vib / MUSIC_RATE;
        const double env = synth::adsr(t, length, 0.035, 0.25, 0.7, release);
        const double v = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        panned(out, first + i, amp * env * v, pan);
    }
}

// A warm pad note: two slightly detuned soft triangles, one each side.
void pad(Stereo& out, double start, double length, int midi, double amp) {
    const double hz = noteHz(midi);
    const double release = 0.9;
    const std::size_t n = frameAt(length + release);
    const std::size_t first = frameAt(start);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / MUSIC_RATE;
        const double env = synth::adsr(t, length, 0.5, 0.4, 0.8, release);
        auto tri = [t](double f) {
            const double p = 2 * PI * f * t;
            // Odd harmonics at a ninth and a twenty-fifth of the fundamental's level.
            return std::sin(p) + std::sin(3 * p) / 9.0 + std::sin(5 * p) / 25.0;
        };
        // The two sides sit 0.35 % below and above the pitch. At 440 Hz that is about 438.5 and
        // 441.5 Hz, a slow beat between the ears.
        const double l = tri(hz * 0.9965);
        const double r = tri(hz * 1.0035);
        out.add(first + i, amp * env * l, amp * env * r);
    }
}

void bass(Stereo& out, double start, double length, int midi, double amp) {
    const double hz = noteHz(midi);
    const std::size_t n = frameAt(length + 0.2);
    const std::size_t first = frameAt(start);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / MUSIC_RATE;
        const double env = synth::adsr(t, length, 0.01, 0.3, 0.55, 0.2);
        const double p = 2 * PI * hz * t;
        const double v = std::sin(p) + 0.3 * std::sin(2 * p) + 0.05 * std::sin(3 * p);
        // The same value goes to both sides, so the bass stays centred.
        out.add(first + i, amp * env * v, amp * env * v);
    }
}

void bellNote(Stereo& out, double start, int midi, double amp, double pan) {
    static const double ratio[] = {1.0, 2.0, 3.0, 4.2};
    static const double level[] = {1.0, 0.35, 0.12, 0.05};
    const double hz = noteHz(midi);
    const double decay = 0.35;
    // Rendered for six times the decay, 2.1 s, after which the partials are treated as silent.
    const std::size_t n = frameAt(decay * 6);
    const std::size_t first = frameAt(start);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / MUSIC_RATE;
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += level[k] * std::sin(2 * PI * hz * ratio[k] * t) *
                 synth::pluckEnv(t, 0.003, decay / (1 + k));
        panned(out, first + i, amp * v, pan);
    }
}

// A soft shaker: a breath of high noise.
void shaker(Stereo& out, double start, double amp, Random& rnd) {
    const std::size_t n = frameAt(0.08);
    const std::size_t first = frameAt(start);
    double prev = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / MUSIC_RATE;
        const double noise = rnd.range(-1, 1);
        // The difference of successive noise samples keeps mostly the high frequencies.
        const double high = noise - prev;
        prev = noise;
        // Rises over 10 ms, then decays with a 25 ms time constant across the 80 ms burst.
        const double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.025);
        panned(out, first + i, amp * env * high, 0.35);
    }
}

// A small room: four feedback delays a side. A looping track is run round
// twice so that its start hears the echoes of its end.
void reverb(Stereo& out, double wet) {
    const std::array<double, 4> left{0.0297, 0.0371, 0.0411, 0.0437};
    const std::array<double, 4> right{0.0311, 0.0353, 0.0427, 0.0459};
    const std::size_t frames = out.frames();
    // Both sides read their input from this copy, taken before any output is written.
    std::vector<float> dry = out.data;
    for (int side = 0; side < 2; ++side) {
        const auto& times = side == 0 ? left : right;
        std::array<std::vector<float>, 4> lines;
        std::array<std::size_t, 4> pos{};
        std::array<float, 4> damp{};
        for (int k = 0; k < 4; ++k)
            lines[k].assign(static_cast<std::size_t>(times[k] * 3.1 * MUSIC_RATE), 0.0f);
        const int passes = out.wrap ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t f = 0; f < frames; ++f) {
                const float in = dry[2 * f + side];
                float sum = 0;
                for (int k = 0; k < 4; ++k) {
                    float& cell = lines[k][pos[k]];
                    const float delayed = cell;
                    // The fed-back signal passes through a one-pole low-pass, so echoes lose
                    // treble as they circulate, and the 0.72 gain keeps them dying away.
                    damp[k] += 0.45f * (delayed - damp[k]);
                    cell = in + 0.72f * damp[k];
                    pos[k] = (pos[k] + 1) % lines[k].size();
                    sum += delayed;
                }
                // Only the last pass writes output. On a looping track the first pass only fills
                // the lines with the echoes of the end.
                if (pass == passes - 1)
                    out.data[2 * f + side] = in + static_cast<float>(wet) * sum * 0.25f;
            }
    }
}

// A melody note: its start beat counted from the phrase's first bar, its length in beats, and the
// scale degree that is passed to degreeMidi.
struct Note {
    double beat;
    double beats;
    int degree;
};

// A four-bar melody over `chords` (scale degrees of the chord roots).
std::vector<Note> phrase(const std::array<int, 4>& chords, Random& rnd, bool final_cadence) {
    // Every rhythm adds up to four beats, one bar.
    static const std::vector<std::vector<double>> rhythms = {
        {1, 1, 2}, {0.5, 0.5, 1, 2}, {1.5, 0.5, 2}, {1, 1, 1, 1},
        {2, 1, 1}, {1, 0.5, 0.5, 2}, {3, 1}};
    std::vector<Note> notes;
    // The melody starts around degree 9.
    int degree = 9 + rnd.integer(-1, 1);
    for (int bar = 0; bar < 4; ++bar) {
        const int root = chords[static_cast<std::size_t>(bar)];
        const bool last = bar == 3;
        std::vector<double> rhythm = last ? std::vector<double>{2, 2}
                                          : rhythms[static_cast<std::size_t>(rnd.integer(
                                                0, static_cast<int>(rhythms.size()) - 1))];
        // A closing phrase ends its last bar with a one-beat note followed by a note held for
        // three beats.
        if (last && final_cadence) rhythm = {1, 3};
        double beat = 0;
        for (std::size_t k = 0; k < rhythm.size(); ++k) {
            // Beats are always multiples of 0.5, so the exact comparison is reliable; beats 0 and
            // 2 count as strong.
            const bool strong = std::fmod(beat, 2.0) == 0.0;
            if (strong) {
                // The chord tone nearest to a small step from here.
                const int wish = degree + rnd.integer(-2, 2);
                int best = wish;
                int best_dist = 99;
                // Candidates run every second degree from a full scale below the bar's root up to
                // three above it, skipping those more than four degrees above the root within
                // their octave. The strict < keeps the first of two equally near candidates, so
                // with root 0 and wish 10, degree 9 beats 11.
                for (int c = root - 7; c <= root + 21; c += 2) {
                    if ((((c - root) % 7) + 7) % 7 > 4) continue;
                    const int d = std::abs(c - wish);
                    if (d < best_dist) {
                        best_dist = d;
                        best = c;
                    }
                }
                degree = best;
            } else {
                const double r = rnd.unit();
                // Weak beats take a random step: 40 % up one, 40 % down one, 10 % up two, 10 %
                // down two.
                degree += r < 0.4 ? 1 : r < 0.8 ? -1 : (r < 0.9 ? 2 : -2);
            }
            // Keeps the line between degrees 5 and 15; the last-note override below may still move
            // it outside this range.
            degree = std::clamp(degree, 5, 15);
            if (last && k + 1 == rhythm.size()) {
                // Rest on the chord's root (the key's root at the very end).
                const int target = final_cadence ? 7 : root + 7;
                degree = target;
            }
            // Bars are four beats long, so bar 2 at beat 1.5 starts at beat 9.5.
            notes.push_back({bar * 4 + beat, rhythm[k], degree});
            beat += rhythm[k];
        }
    }
    return notes;
}

// A song: tempo, root note, chord roots of the A and B sections, form, seed, whether it loops, and
// the lead's pan.
struct Song {
    double bpm;
    int root;
    std::array<int, 4> a;
    std::array<int, 4> b;
    // 'I' two bars of introduction, 'A' / 'B' four-bar sections, 'O' the
    // closing two bars on the key's chord.
    std::string form;
    std::uint64_t seed;
    bool loops;
    double lead_pan;
};

Track render(const Song& song) {
    const double beat_sec = 60.0 / song.bpm;
    int bars = 0;
    for (char c : song.form)
        bars += c == 'A' || c == 'B' ? 4 : 2;
    // A one-shot track gets 3 s beyond its last bar, so the closing chord and the reverb can ring
    // out.
    const double closing = song.loops ? 0.0 : 3.0;
    Stereo out(bars * 4 * beat_sec + closing, song.loops);
    Random rnd(song.seed);
    // The order of the phrase calls on rnd fixes every melody; moving one call changes the notes
    // of every call after it.
    const std::vector<Note> mel_a = phrase(song.a, rnd, false);
    // The closing variant keeps the first two bars of the theme and ends on
    // the key's root.
    std::vector<Note> mel_a_end;
    for (const Note& n : mel_a)
        if (n.beat < 8) mel_a_end.push_back(n);
    for (const Note& n : phrase(song.a, rnd, true))
        if (n.beat >= 8) mel_a_end.push_back(n);
    const std::vector<Note> mel_b = phrase(song.b, rnd, false);
    // The shaker uses its own generator, so its noise draws do not shift the melodies.
    Random hats(song.seed + 100);

    int bar = 0;
    int section = 0;
    // Position of the last A section, the one that can take the closing melody.
    const int last_a = static_cast<int>(song.form.find_last_of('A'));
    for (std::size_t s = 0; s < song.form.size(); ++s) {
        const char part = song.form[s];
        const std::array<int, 4>& chords = part == 'B' ? song.b : song.a;
        const int length = part == 'A' || part == 'B' ? 4 : 2;
        for (int k = 0; k < length; ++k) {
            // The closing section always plays the key's chord, degree 0.
            const int degree = part == 'O' ? 0 : chords[static_cast<std::size_t>(k)];
            const double t = (bar + k) * 4 * beat_sec;
            const double bar_sec = 4 * beat_sec;
            const bool ending = part == 'O';
            if (ending && k == 1) continue; // the closing chord rings over both bars
            // The closing chord lasts both bars plus half of the extra time.
            const double chord_len = ending ? bar_sec * 2 + closing * 0.5 : bar_sec;
            // Chord: root position triad around the middle of the keyboard.
            for (int v = 0; v < 3; ++v)
                pad(out, t, chord_len - 0.05, degreeMidi(song.root - 12, degree + 2 * v), 0.05);
            // Bass on one and three.
            const int bass_note = degreeMidi(song.root - 24, degree);
            if (ending) {
                bass(out, t, chord_len * 0.7, bass_note, 0.2);
            } else {
                // Bass on beats one and three, then a short note four degrees higher on the last
                // half-beat.
                bass(out, t, 2 * beat_sec - 0.05, bass_note, 0.2);
                bass(out, t + 2 * beat_sec, 1.5 * beat_sec - 0.05, bass_note, 0.17);
                bass(out, t + 3.5 * beat_sec, 0.5 * beat_sec - 0.02,
                     degreeMidi(song.root - 24, degree + 4), 0.12);
            }
            // Bells on the eighths outside the quiet parts.
            if (part == 'I' || part == 'B' || (part == 'A' && section % 2 == 1)) {
                // Arpeggio offsets in degrees, one per eighth note, played in the introduction, in
                // every B and in A sections whose section count is odd.
                static const int arp[8] = {0, 2, 4, 7, 4, 2, 4, 7};
                for (int e = 0; e < 8; ++e)
                    bellNote(out, t + e * beat_sec * 0.5, degreeMidi(song.root, degree + arp[e]),
                             part == 'I' ? 0.07 : 0.05, -0.45);
            }
            if (ending) bellNote(out, t, degreeMidi(song.root + 12, 0), 0.08, -0.3);
            // A soft shaker on the off-beats in the middle of the song.
            if ((part == 'A' || part == 'B') && section > 0)
                for (int e = 0; e < 4; ++e)
                    shaker(out, t + (e + 0.5) * beat_sec, 0.035, hats);
        }
        if (part == 'A' || part == 'B') {
            // The closing melody is used only on the last A of a track that does not loop.
            const bool closing_a = part == 'A' && static_cast<int>(s) == last_a && !song.loops;
            const std::vector<Note>& mel = part == 'B' ? mel_b : closing_a ? mel_a_end : mel_a;
            for (const Note& n : mel)
                lead(out, (bar * 4 + n.beat) * beat_sec, n.beats * beat_sec * 0.92,
                     degreeMidi(song.root, n.degree), 0.13, song.lead_pan);
            // Counts the finished A and B sections; the shaker starts from the second one, and the
            // A bells follow odd counts.
            ++section;
        }
        bar += length;
    }
    // Reverb comes before normalising, so the peak includes the echoes.
    reverb(out, 0.55);
    synth::normalize(out.data, 0.85);
    if (!song.loops) {
        // A gentle start and a tail that dies away to silence.
        const std::size_t frames = out.frames();
        const std::size_t in = frameAt(0.02);
        const std::size_t tail = frameAt(2.5);
        for (std::size_t f = 0; f < in; ++f)
            for (int c = 0; c < 2; ++c)
                out.data[2 * f + c] *= static_cast<float>(f) / static_cast<float>(in);
        // The fade-out reaches zero exactly at the last frame, where f is 0.
        for (std::size_t f = 0; f < tail; ++f)
            for (int c = 0; c < 2; ++c)
                out.data[2 * (frames - 1 - f) + c] *=
                    static_cast<float>(f) / static_cast<float>(tail);
    }
    return {std::move(out.data), song.loops};
}

} // namespace

Track makeTrack(int index) {
    // The first song loops with form AABA and has no ending; the other three open with an
    // introduction and end with a closing section.
    static const Song songs[4] = {
        // Menu: calm, round and round.
        {84, 62, {0, 5, 3, 4}, {3, 0, 1, 4}, "AABA", 1001, true, 0.1},
        {88, 60, {0, 4, 5, 3}, {3, 4, 2, 5}, "IAABABAO", 1002, false, 0.15},
        {96, 65, {0, 3, 4, 0}, {5, 3, 1, 4}, "IABABBAO", 1003, false, 0.05},
        {76, 55, {5, 3, 0, 4}, {3, 4, 5, 0}, "IAABABAO", 1004, false, 0.2},
    };
    // Out-of-range indices clamp to the nearest song, so index 7 renders the fourth.
    return render(songs[std::clamp(index, 0, 3)]);
}
