/*
 * Decodes UTF-8 one code point at a time and encodes code points back. The reader advances by the
 * whole sequence on success and by one byte on any error, so each byte that starts no valid
 * sequence yields one U+FFFD and decoding resumes at the next byte.
 */
#include "framework/resources/Utf8.h"

namespace {

// Continuation bytes have the bit pattern 10xxxxxx.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

bool Utf8Reader::next(char32_t& code) {
    if (_at >= _text.size()) return false;
    const auto lead = static_cast<unsigned char>(_text[_at]);
    if (lead < 0x80) {
        code = lead;
        ++_at;
        return true;
    }
    // The high bits of the lead byte give the number of continuation bytes, and its low bits give
    // the first payload bits. smallest is the least value that needs this length, and it is used
    // to refuse overlong forms such as C0 80 for U+0000.
    int extra;
    char32_t value;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, smallest = 0x10000;
    } else {
        code = REPLACEMENT;
        ++_at;
        return true;
    }
    if (_at + extra >= _text.size()) {
        // Not enough bytes left for the sequence.
        code = REPLACEMENT;
        ++_at;
        return true;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(_text[_at + i]);
        if (!isContinuation(byte)) {
            code = REPLACEMENT;
            ++_at;
            return true;
        }
        // Example: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, which is "é".
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // Values above U+10FFFF and UTF-16 surrogates are not code points, so they are refused like
    // overlong forms.
    if (value < smallest || value > 0x10FFFF || surrogate) {
        code = REPLACEMENT;
        ++_at;
        return true;
    }
    code = value;
    _at += extra + 1;
    return true;
}

std::int32_t utf8Length(std::string_view text) {
    Utf8Reader reader(text);
    std::int32_t count = 0;
    char32_t code;
    while (reader.next(code))
        ++count;
    return count;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = Utf8Reader::REPLACEMENT;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
