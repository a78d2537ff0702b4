#pragma once

#include <string>
#include <string_view>

// Character properties and the text forms that make two spellings of a name
// compare equal, from ICU. Text is UTF-8; malformed bytes count as U+FFFD.
namespace unicode {

// True for a letter of any script (general category L: upper, lower, title
// case, modifier and other letters).
bool isLetter(char32_t code);

// The text with every decomposed letter and mark sequence composed (NFC), so
// "e" followed by a combining diaeresis becomes the one letter "ë".
std::string composed(std::string_view text);

// The composed text with letter case folded away, one letter for one letter
// ("ZOË", "Zoë" and "zoë" all give "zoë"; "ẞ" gives "ß", which stays apart
// from "ss"): two texts that differ only in the case of their letters have
// the same folded form.
std::string caseFolded(std::string_view text);

} // namespace unicode
