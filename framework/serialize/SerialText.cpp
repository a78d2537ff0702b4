/*
 * Text helpers for the serializers: trimming, splitting, float formatting, int and float shape
 * checks with their parsers, and reading file text as UTF-8. The checks only judge the shape of a
 * text, while the parsers also refuse leftovers and out-of-range values. utf8FromFileText runs the
 * UTF-8 validator to choose between keeping the bytes and widening them as Latin-1.
 */
#include "framework/serialize/SerialText.h"

#include <charconv>
#include <cstdio>

namespace serial_text {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not a
// valid (shortest-form, non-surrogate) sequence.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
    // Bytes below 0x80 are one-byte sequences. Bare continuation bytes 0x80 to 0xBF, the leads
    // 0xC0 and 0xC1, and leads above 0xF4 are refused, since they cannot start a shortest-form
    // sequence in range.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    std::size_t length;
    std::uint32_t code;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Example: ED A0 80 gives ((0xD << 6) | 0x20) << 6 = 0xD800, a surrogate, so the sequence is
    // refused.
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
    if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
    return length;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

} // namespace

std::string trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpace(text[first]))
        ++first;
    while (last > first && isSpace(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

// The views point into text, so the caller must keep it alive while using them; "a,,b," gives "a",
// "", "b" and "".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string floatText(float value) {
    char buffer[64];
    // The "#" keeps the decimal point, and nine significant digits bring a float back exactly; a
    // failed snprintf gives "".
    const int length = std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool isFloatText(std::string_view text) {
    std::size_t start = 0;
    if (!text.empty() && isSign(text[0])) start = 1;
    bool dot = false;
    // A later "e" or sign is refused once one has been seen at index 1 or
    // beyond; one at index 0 does not count.
    bool exponent = false;
    bool sign = false;
    // Example: "-1.5e-3" passes, since the sign moves start to 1 and then there is one dot, one e
    // and one inner sign. "1.2.3" fails at the second dot.
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) continue;
        if (c == '.') {
            if (dot) return false;
            dot = true;
        } else if (c == 'e') {
            if (exponent) return false;
            if (i >= 1) exponent = true;
        } else if (isSign(c)) {
            if (sign) return false;
            if (i >= 1) sign = true;
        } else {
            return false;
        }
    }
    return true;
}

bool isIntText(std::string_view text) {
    std::size_t start = 0;
    if (!text.empty() && isSign(text[0])) start = 1;
    for (std::size_t i = start; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    // The plus is dropped because from_chars does not take one. "+" or "-" alone has no digit and
    // gives nullopt, as does the out-of-range "2147483648".
    if (!isIntText(text)) return std::nullopt;
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text == "-") return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    // Only one plus is stripped, so a second one, as in "++1", is refused here.
    if (text.empty() || text[0] == '+') return std::nullopt;
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string utf8FromFileText(std::string text) {
    // Valid UTF-8 comes back unchanged. Otherwise each byte of 0x80 or more becomes two bytes,
    // e.g. 0xE9 gives 0xC3 0xA9, so the output is at most twice the input length reserved below.
    if (isValidUtf8(text)) return text;
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

} // namespace serial_text
