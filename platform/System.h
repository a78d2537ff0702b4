#pragma once

#include <cstdint>
#include <string>

// Process-wide services: clock, sleep, random numbers, diagnostics output,
// clipboard and the single-instance guard.
namespace platform {

// Milliseconds of a monotonic clock (wraps like a 32-bit counter).
std::int32_t millis();
// From now on millis() counts pumped frames at 60 a second instead of real
// time, so a scripted run behaves the same however fast the machine is.
void useFrameClock(bool on);
void sleepMs(std::int32_t ms);

// Uniform random numbers from one process-wide generator.
void seedRandom(std::uint32_t seed);
// [0, 1)
float randomFloat();
// lo .. hi inclusive; lo when hi < lo.
std::int32_t randomInt(std::int32_t lo, std::int32_t hi);

// A line of text on standard output (flushed at once).
void printLine(const std::string& text);

// Clipboard text; "" when empty or unavailable.
std::string clipboardText();
void setClipboardText(const std::string& text);

enum class InstanceGuard { Acquired, AlreadyRunning, Failed };
// Takes an advisory lock on the file "running.lock" in `folder` (the data
// folder it protects) for the life of the process. The system drops the lock
// when the process ends, even after a crash or a kill, so a lock file left
// behind never blocks a later start.
InstanceGuard acquireSingleInstance(const std::string& folder);
void releaseSingleInstance();
// Asks the instance that holds the lock on `folder` to bring its window to
// the front.
void signalOtherInstance(const std::string& folder);
// True (once) when another instance asked us to come to the front.
bool takeRaiseRequest();

} // namespace platform
