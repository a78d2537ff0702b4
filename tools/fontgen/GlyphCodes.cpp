#include "GlyphCodes.h"

#include <algorithm>

namespace fontgen {

std::vector<char32_t> sizingCodes(bool withTradeMark) {
    std::vector<char32_t> codes;
    // Printable ASCII.
    for (char32_t c = 33; c <= 126; ++c)
        codes.push_back(c);
    // Latin-1 signs: ¡ … ¿ without the soft hyphen, then × and ÷.
    for (char32_t c = 161; c <= 191; ++c)
        if (c != 173) codes.push_back(c);
    codes.push_back(215);
    codes.push_back(247);
    // Cyrillic: the basic alphabet with Ё/ё and the Ukrainian and Belarusian letters
    // (Є І Ї Ў Ґ and their lower-case forms).
    for (char32_t c : {1025, 1028, 1030, 1031, 1038})
        codes.push_back(c);
    for (char32_t c = 1040; c <= 1103; ++c)
        codes.push_back(c);
    for (char32_t c : {1105, 1108, 1110, 1111, 1118, 1168, 1169})
        codes.push_back(c);
    // Typographic punctuation and signs: – — ‘ ’ ‚ “ ” „ † ‡ • … ‰ ′ ″ ‹ › € ₴
    // ₽ №.
    for (char32_t c : {8211, 8212, 8216, 8217, 8218, 8220, 8221, 8222, 8224, 8225, 8226,
                       8230, 8240, 8242, 8243, 8249, 8250, 8364, 8372, 8381, 8470})
        codes.push_back(c);
    if (withTradeMark) codes.push_back(8482);
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<char32_t> glyphCodes(bool withTradeMark) {
    std::vector<char32_t> codes = sizingCodes(withTradeMark);
    // Latin-1 letters À … ÿ and Latin Extended-A Ā … ſ, for player names; not ŉ,
    // a compatibility letter the face does not draw.
    for (char32_t c = 0xC0; c <= 0x17F; ++c)
        if (c != 0x149) codes.push_back(c);
    // Cyrillic: every letter of the living languages (Ѐ … џ and Ҋ … ӿ), and Ѣ ѣ
    // Ѳ ѳ Ѵ ѵ of the old Russian spelling. The other archaic letters, the
    // thousands sign and the combining marks (U+0460 … U+0489) are not in the face.
    for (char32_t c = 0x400; c <= 0x45F; ++c)
        codes.push_back(c);
    for (char32_t c : {0x462, 0x463, 0x472, 0x473, 0x474, 0x475})
        codes.push_back(c);
    for (char32_t c = 0x48A; c <= 0x4FF; ++c)
        codes.push_back(c);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

} // namespace fontgen
