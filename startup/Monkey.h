#pragma once

#include <cstdint>
#include <string>

// The monkey: random but plausible play, fed through the real input path as
// an input script, to shake out crashes and hangs nobody thought of.
namespace monkey {

// An input script of `events` lines made up from `seed`: moves, clicks and
// drags over the whole screen, the wheel, the game's keys (Esc, Enter, F1,
// F5, Space, Tab, digits, arrows, Alt+Enter, Ctrl+Alt+Enter, ...) and typed
// text, a few per frame. The same seed always gives the same script, and
// each line is one event.
std::string script(std::uint64_t seed, std::int64_t events);

// The frame of the script's last event (0 for an empty script).
std::int64_t lastFrame(const std::string& script);

// Monkey runs keep the game's clock in step with its frames (1/60 s each, no
// waiting between them), so that a script replays the same way every time,
// and fail any frame that works longer than `frame_limit_ms` (processor time
// of the process, so a busy machine does not fail a sound run) or waits
// fifteen times as long: the watchdog prints which frame hung and ends the
// process.
void startRun(std::int64_t frame_limit_ms);
// Called once a frame by the frame loop while a monkey run is on.
void frameDone();

} // namespace monkey
