#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text is kept as UTF-8; code that lays text out walks it one code point at a
// time. Malformed input never stops the walk: every byte that does not start a
// valid sequence comes out as U+FFFD, so no glyph is found for it.
class Utf8Reader {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    explicit Utf8Reader(std::string_view text) : _text(text) {}

    // The next code point, or false at the end of the text.
    bool next(char32_t& code);

private:
    std::string_view _text;
    std::size_t _at = 0;
};

// Number of code points in the text.
std::int32_t utf8Length(std::string_view text);
// Appends the UTF-8 form of a code point (U+FFFD for values that are not one).
void appendUtf8(std::string& out, char32_t code);
