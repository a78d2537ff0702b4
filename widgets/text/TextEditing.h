#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class BitmapFont;

// Helpers of the text editor: text is UTF-8, positions count code points.
namespace text_editing {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codes);
// The text without the characters up to 32 (spaces, control characters) at
// either end.
std::string trim(std::string_view text);

// What an editor accepts from raw text (typed, pasted or stored): well-formed
// UTF-8 only (bytes of a broken sequence are dropped, never shown as
// replacement marks), no control characters (tab, line breaks and the C0 and
// C1 controls); at most `max_chars` characters are kept and the rest of the
// input is not looked at.
std::u32string printable(std::string_view raw, std::size_t max_chars);
// The characters of `text` the font can show (a space always; everything
// without a font to judge by).
std::string showable(std::string_view text, const BitmapFont* font);

// The input filters of the text input: each maps an incoming text to the
// part that is accepted. `field` is the text already in the input.
std::string filterAny(std::string_view input, std::string_view field);
// The leading digits.
std::string filterInt(std::string_view input, std::string_view field);
// Digits and one decimal point (none when the field holds one already).
std::string filterDecimal(std::string_view input, std::string_view field);
// Letters of every script, the digits 0-9 and ' - @ _, and a space only
// after something; every other character is refused (left out, never
// replaced). Decomposed letters are composed first. Whether the font can
// show a letter is judged by the input that shows it.
std::string filterNames(std::string_view input, std::string_view field);

// Start of the word before position i (stepping over spaces first); -1
// when i is outside 1..length or only spaces precede it.
std::int32_t prevWord(std::string_view text, std::int32_t i);
// Start of the word after the one at i (past its spaces); i itself when i
// is at or past the end.
std::int32_t nextWord(std::string_view text, std::int32_t i);

} // namespace text_editing
