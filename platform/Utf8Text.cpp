/*
 * Validates and decodes UTF-8 sequences and splits text into pieces of limited byte size without
 * cutting a character. utf8SequenceLength rejects a sequence by returning 0, and utf8Pieces then
 * puts the three-byte replacement character in place of that single byte.
 */
#include "platform/Utf8Text.h"

namespace platform {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

} // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length;
    char32_t smallest;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, smallest = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, smallest = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, smallest = 0x10000;
    else
        return 0;
    // A lead such as 0xE2 with only two bytes left is a truncated sequence and is rejected.
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
    const char32_t code = utf8CodePoint(text, at, length);
    // Overlong forms fail the smallest-value check: C0 80 decodes to 0, below 0x80. Surrogates and
    // values above 0x10FFFF are refused as well.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

char32_t utf8CodePoint(std::string_view text, std::size_t at, std::size_t length) {
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The table gives the payload bits of the lead byte by sequence length, so length must be 1 to
    // 4. Each continuation byte adds its low six bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
    char32_t code = static_cast<unsigned char>(text[at]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return code;
}

std::vector<std::string> utf8Pieces(std::string_view text, std::size_t max_bytes) {
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        const std::string_view sequence =
            length > 0 ? text.substr(at, length) : std::string_view(kReplacement);
        // The current piece is closed before a sequence that would take it past max_bytes, so no
        // sequence is split across two pieces.
        if (piece.size() + sequence.size() > max_bytes) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
        piece += sequence;
        // An invalid byte advances by one, so each bad byte becomes its own replacement character.
        at += length > 0 ? length : 1;
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

} // namespace platform
