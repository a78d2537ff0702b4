#include "startup/Monkey.h"

#include "framework/shell/APP.h"
#include "platform/System.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

namespace monkey {

namespace {

// The wide layout's back buffer; moves go a little past every edge too.
constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr int kMargin = 20;

// Keys a player presses, by their script names (the digit keys by their
// virtual-key numbers, 48 for "0" to 57 for "9").
constexpr std::array<std::string_view, 30> kKeys = {
    "Esc",       "Enter",  "F1",   "F5",  "Space", "Tab", "Left", "Up",     "Right",    "Down",
    "Backspace", "Delete", "Home", "End", "48",    "49",  "50",   "51",     "52",       "53",
    "54",        "55",     "56",   "57",  "A",     "N",   "Z",    "PageUp", "PageDown", "Insert"};

// Text a player types into a name: letters of several scripts, digits,
// signs the name rules refuse, and white space.
constexpr std::array<std::string_view, 16> kTextPieces = {
    "Ann", "bob", "Zoë", "Łukasz",           "Ёжик",     "李", "42", " ", "-", "_", "@",
    "/",   ".",   "=",   "\xF0\x9F\x8C\xB2", "e\xCC\x88"};

class Writer {
public:
    Writer(std::uint64_t seed, std::int64_t limit) : _rng(seed), _limit(limit) {}

    std::int64_t pick(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(_rng);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(_rng); }

    // Lines past the limit are left out, so a script is exactly as long as
    // asked even when it ends in the middle of a drag.
    void line(const std::string& command) {
        if (_lines >= _limit) return;
        _out << _frame << ' ' << command << '\n';
        ++_lines;
    }
    void nextFrame(std::int64_t frames) { _frame += frames; }
    void moveTo(int x, int y) {
        _x = x, _y = y;
        line("move " + std::to_string(x) + ' ' + std::to_string(y));
    }
    void moveAnywhere() {
        moveTo(static_cast<int>(pick(-kMargin, kWidth + kMargin)),
               static_cast<int>(pick(-kMargin, kHeight + kMargin)));
    }
    int x() const { return _x; }
    int y() const { return _y; }
    std::int64_t lines() const { return _lines; }
    std::string text() const { return _out.str(); }

private:
    std::mt19937_64 _rng;
    std::int64_t _limit;
    std::ostringstream _out;
    std::int64_t _frame = 1;
    std::int64_t _lines = 0;
    int _x = kWidth / 2, _y = kHeight / 2;
};

void click(Writer& w, const char* button) {
    w.moveAnywhere();
    w.nextFrame(1);
    w.line(std::string("down ") + button);
    w.nextFrame(w.pick(1, 3));
    w.line(std::string("up ") + button);
}

void drag(Writer& w) {
    w.moveAnywhere();
    w.nextFrame(1);
    const char* button = w.chance(0.8) ? "left" : "right";
    w.line(std::string("down ") + button);
    for (std::int64_t i = w.pick(2, 8); i > 0; --i) {
        w.nextFrame(1);
        w.moveTo(w.x() + static_cast<int>(w.pick(-60, 60)),
                 w.y() + static_cast<int>(w.pick(-60, 60)));
    }
    w.nextFrame(1);
    w.line(std::string("up ") + button);
}

void press(Writer& w, std::string_view key) {
    w.line("keydown " + std::string(key));
    w.nextFrame(1);
    w.line("keyup " + std::string(key));
}

// Alt+Enter or Ctrl+Alt+Enter.
void chord(Writer& w) {
    const bool ctrl = w.chance(0.5);
    if (ctrl) w.line("keydown LCtrl");
    w.line("keydown LAlt");
    press(w, "Enter");
    w.line("keyup LAlt");
    if (ctrl) w.line("keyup LCtrl");
}

void type(Writer& w) {
    std::string text;
    for (std::int64_t i = w.pick(1, 4); i > 0; --i)
        text += kTextPieces[static_cast<std::size_t>(w.pick(0, kTextPieces.size() - 1))];
    w.line("text " + text);
}

std::atomic<std::int64_t> g_frames{0};
std::atomic<std::int64_t> g_frame_started_ms{0};
std::atomic<std::int64_t> g_frame_started_cpu_ms{0};

// A frame that waits (a read that never returns) burns no processor time, so
// it is also failed after this many times the limit in wall-clock time.
constexpr std::int64_t kWaitFactor = 15;

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Processor time of the whole process (every thread, so a puzzle made on a
// worker counts too). On a busy machine a frame's wall-clock time grows with
// the load; the work it does does not.
std::int64_t processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void markFrameStart() {
    g_frame_started_ms = steadyMs();
    g_frame_started_cpu_ms = processCpuMs();
}

[[noreturn]] void reportHang(std::int64_t frame, const char* what, std::int64_t limit_ms) {
    std::fprintf(stdout, "monkey: frame %lld %s %lld ms: the game hangs\n",
                 static_cast<long long>(frame), what, static_cast<long long>(limit_ms));
    std::fflush(stdout);
    std::_Exit(4);
}

} // namespace

std::string script(std::uint64_t seed, std::int64_t events) {
    Writer w(seed, events);
    while (w.lines() < events) {
        const std::int64_t roll = w.pick(0, 99);
        if (roll < 28)
            w.moveAnywhere();
        else if (roll < 55)
            click(w, "left");
        else if (roll < 60)
            click(w, "right");
        else if (roll < 67)
            drag(w);
        else if (roll < 71)
            w.line("wheel " + std::to_string(w.chance(0.5) ? w.pick(1, 3) : -w.pick(1, 3)));
        else if (roll < 90)
            press(w, kKeys[static_cast<std::size_t>(w.pick(0, kKeys.size() - 1))]);
        else if (roll < 92)
            chord(w);
        else
            type(w);
        // A frame or two between things, sometimes two at once.
        w.nextFrame(w.pick(0, 2));
    }
    return w.text();
}

std::int64_t lastFrame(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::int64_t last = 0;
    while (std::getline(lines, line)) {
        std::int64_t frame = 0;
        if (std::sscanf(line.c_str(), "%lld", reinterpret_cast<long long*>(&frame)) == 1 &&
            frame > last)
            last = frame;
    }
    return last;
}

void startRun(std::int64_t frame_limit_ms) {
    platform::useFrameClock(60);
    markFrameStart();
    std::thread([frame_limit_ms] {
        std::int64_t seen = -1;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::int64_t frames = g_frames.load();
            // The first frame loads every resource; the watch starts after it.
            if (frames < 1 || frames != seen) {
                seen = frames;
                continue;
            }
            const std::int64_t worked = processCpuMs() - g_frame_started_cpu_ms.load();
            const std::int64_t waited = steadyMs() - g_frame_started_ms.load();
            if (worked > frame_limit_ms) reportHang(frames + 1, "took over", frame_limit_ms);
            if (waited > kWaitFactor * frame_limit_ms)
                reportHang(frames + 1, "waited over", kWaitFactor * frame_limit_ms);
        }
    }).detach();
}

void frameDone() {
    markFrameStart();
    g_frames.fetch_add(1);
}

} // namespace monkey
