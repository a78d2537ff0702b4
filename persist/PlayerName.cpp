/*
 * Checks a candidate player name and returns the first rule it breaks, testing in a fixed order:
 * empty, byte length, UTF-8 validity, a leading dot, then each code point, then white space at
 * either end. sameIgnoringCase compares the case-folded forms of two names.
 */
#include "persist/PlayerName.h"

#include "framework/resources/Unicode.h"
#include "framework/resources/Utf8.h"

namespace player_name {

namespace {

bool isWhiteSpace(char32_t code) {
    // Treats as white space: the space, the no-break space, the ideographic space and U+2000
    // through U+200B.
    return code == U' ' || code == 0xA0 || code == 0x3000 || (code >= 0x2000 && code <= 0x200B);
}

bool isControl(char32_t code) {
    // Matches C0 controls, DEL and the C1 range U+0080 to U+009F.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool isFileNameSpecial(char32_t code) {
    switch (code) {
    case U'/':
    case U'\\':
    case U':':
    case U'*':
    case U'?':
    case U'"':
    case U'<':
    case U'>':
    case U'|':
        return true;
    default:
        return false;
    }
}

// The Utf8Reader turns every malformed byte into U+FFFD, so a name is valid
// UTF-8 exactly when encoding its code points again gives the same bytes.
bool isCleanUtf8(std::string_view name) {
    std::string again;
    Utf8Reader reader(name);
    char32_t code = 0;
    while (reader.next(code))
        appendUtf8(again, code);
    return again == name;
}

} // namespace

std::optional<std::string> problem(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name.size() > MAX_PLAYER_NAME_BYTES)
        return "the name is longer than " + std::to_string(MAX_PLAYER_NAME_BYTES) + " bytes";
    if (!isCleanUtf8(name)) return "the name is not valid UTF-8";
    // Checking the first byte is enough because "." is a single ASCII byte.
    if (name.front() == '.') return "the name starts with \".\"";
    Utf8Reader reader(name);
    char32_t code = 0;
    char32_t first = 0, last = 0;
    bool any = false;
    while (reader.next(code)) {
        if (!any) first = code;
        any = true;
        last = code;
        // A name can pass the UTF-8 round-trip check and still hold a properly encoded U+FFFD, so
        // that code point is rejected here separately.
        if (code == Utf8Reader::REPLACEMENT) return "the name holds U+FFFD";
        if (isControl(code)) return "the name holds a control character";
        if (isFileNameSpecial(code)) return "the name holds a character file names cannot hold";
        if (code == U'=') return "the name holds \"=\"";
    }
    // Only the first and last code points are tested, so spaces inside a name are allowed. The
    // earlier checks mean at least one code point was read.
    if (isWhiteSpace(first) || isWhiteSpace(last))
        return "the name starts or ends with white space";
    return std::nullopt;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return unicode::caseFolded(a) == unicode::caseFolded(b);
}

} // namespace player_name
