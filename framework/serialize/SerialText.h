#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers shared by the serializers and the typed map.
namespace serial_text {

// Without surrounding white space (space, tab, CR, LF, vertical tab, form feed).
std::string trimmed(std::string_view text);

// The pieces between the separators; "" gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator);

// printf "%#.9g": 0.5 is "0.500000000".
std::string floatText(float value);

// The float check of the text layouts: an optional leading sign, then only
// digits, at most one ".", and "e" and "+"/"-" each at most once after the
// first character.
bool isFloatText(std::string_view text);

// An optional sign, then only digits (an empty remainder passes).
bool isIntText(std::string_view text);

// The value of an int text; nullopt when it has no digit, is not an int text
// or does not fit in an int32.
std::optional<std::int32_t> parseInt32(std::string_view text);

// The value of a text in decimal or exponent notation with nothing left over;
// nullopt otherwise (also when it is out of the float range).
std::optional<float> parseFloat(std::string_view text);

// Text read from a file as UTF-8. Files written by this game hold UTF-8; a
// text that is not valid UTF-8 came from a one-byte-per-character writer and
// is read as Latin-1, so every byte still becomes a character.
std::string utf8FromFileText(std::string text);

} // namespace serial_text
