#pragma once

#include <vector>

namespace fontgen {

// The character codes every font sheet holds, in sheet order (ascending).
// The smallest font also carries the trade mark sign.
std::vector<char32_t> glyphCodes(bool withTradeMark);

// The codes of the game's own texts (ASCII, the Latin-1 signs, the basic
// Cyrillic alphabets, typographic punctuation): the face size of a font is the
// largest at which all of these fit its cells. The other codes are the extra
// letters of player names, some with marks taller or deeper than any of these;
// such a letter is drawn a little smaller rather than the whole font.
std::vector<char32_t> sizingCodes(bool withTradeMark);

} // namespace fontgen
