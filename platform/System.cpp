/*
 * Holds process-wide state behind free functions: one seeded Mersenne Twister for all random
 * numbers, an optional frame-counted clock that replaces real time in millis(), and a lock
 * descriptor with a raise-marker path for the single-instance guard. takeRaiseRequest reports
 * nothing until acquireSingleInstance has succeeded, and the lock lasts until
 * releaseSingleInstance or the end of the process. The clipboard calls do nothing unless SDL video
 * has been initialised.
 */
#include "platform/System.h"

#include "platform/Input.h"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

std::mt19937& generator() {
    // A fixed default seed makes runs repeat until seedRandom is called.
    static std::mt19937 gen(5489u);
    return gen;
}

// Set while millis() counts frames; the count is kept whole so that the
// clock never drifts from frames * 1000 / hertz.
struct FrameClock {
    bool on = false;
    std::int32_t hertz = 60;
    std::int64_t frames = 0;
};
FrameClock g_frame_clock;

int g_lock_fd = -1;
std::string g_raise_marker;

std::string inFolder(const std::string& folder, const char* name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The running instance polls for this marker beside its lock file; making it
// asks that instance to raise its window.
std::string raiseMarker(const std::string& folder) {
    return inFolder(folder, "raise.request");
}

} // namespace

std::int32_t millis() {
    // The whole frame count is scaled on each call instead of adding a rounded step: at 60 Hz
    // frame 3 gives 50 ms and frame 61 gives 1016, with no rounding error piling up.
    if (g_frame_clock.on)
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(g_frame_clock.frames * 1000 / g_frame_clock.hertz));
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Narrowing through uint32 keeps the low 32 bits, so the value wraps like a 32-bit counter.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void useFrameClock(std::int32_t hertz) {
    // A zero or negative rate falls back to 60 Hz, and the frame count restarts at zero.
    g_frame_clock = FrameClock{true, hertz > 0 ? hertz : 60, 0};
}

void advanceFrameClock() {
    if (g_frame_clock.on) ++g_frame_clock.frames;
}

void sleepMs(std::int32_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

// Shifting keeps the top 24 of the generator's 32 bits, so the largest result is 16777215 /
// 16777216, just under 1.
float randomFloat() {
    // 24 random bits give every float in [0, 1) with a step of 2^-24.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

std::int32_t randomInt(std::int32_t lo, std::int32_t hi) {
    // Also returns lo when the range holds a single value, without drawing from the generator.
    if (hi <= lo) return lo;
    std::uniform_int_distribution<std::int32_t> dist(lo, hi);
    return dist(generator());
}

void printLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string clipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result(text);
    SDL_free(text);
    return result;
}

void setClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

InstanceGuard acquireSingleInstance(const std::string& folder) {
    // A second call in the same process reports success without opening the file again.
    if (g_lock_fd >= 0) return InstanceGuard::Acquired;
    const std::string path = inFolder(folder, "running.lock");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return InstanceGuard::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another process holds the lock; any other error counts as Failed.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? InstanceGuard::AlreadyRunning : InstanceGuard::Failed;
    }
    // The descriptor is kept open because the lock lasts only while it stays open.
    g_lock_fd = fd;
    g_raise_marker = raiseMarker(folder);
    // A request addressed to a game that has ended meanwhile is void.
    std::remove(g_raise_marker.c_str());
    return InstanceGuard::Acquired;
}

void releaseSingleInstance() {
    if (g_lock_fd < 0) return;
    ::flock(g_lock_fd, LOCK_UN);
    ::close(g_lock_fd);
    g_lock_fd = -1;
}

void signalOtherInstance(const std::string& folder) {
    // Creating the empty file is the whole request; a failure to create it goes unreported.
    if (FILE* f = std::fopen(raiseMarker(folder).c_str(), "w")) std::fclose(f);
}

bool takeRaiseRequest() {
    // Only the process holding the lock answers requests.
    if (g_lock_fd < 0) return false;
    if (::access(g_raise_marker.c_str(), F_OK) != 0) return false;
    // Removing the marker makes each request count only once.
    std::remove(g_raise_marker.c_str());
    return true;
}

} // namespace platform
