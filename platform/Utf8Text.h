#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 as the input path needs it: text from a script or the system is
// walked one whole sequence at a time, and a byte that starts no valid
// sequence is one step of its own, so every walk reaches the end.
namespace platform {

// The length (1 to 4) of the valid UTF-8 sequence that starts at `at`, or 0
// when the byte there starts none (a stray continuation byte, a cut or
// overlong sequence, a surrogate, a value past U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

// The code point of the valid sequence of `length` bytes at `at`.
char32_t utf8CodePoint(std::string_view text, std::size_t at, std::size_t length);

// The text cut into pieces of at most `max_bytes` (at least 4) bytes, never
// inside a sequence; each byte that starts no valid sequence becomes U+FFFD.
std::vector<std::string> utf8Pieces(std::string_view text, std::size_t max_bytes);

} // namespace platform
