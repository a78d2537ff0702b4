/*
 * Implements the text editor's helpers over UTF-8: conversion to and from code-point strings,
 * blank trimming, cleaning of raw input, the per-mode input filters and word-jump positions. Every
 * function stands alone. The filters read the field text only as context, and the word functions
 * decode the whole text so that positions count code points.
 */
#include "widgets/text/TextEditing.h"

#include "framework/resources/BitmapFont.h"
#include "framework/resources/Unicode.h"
#include "framework/resources/Utf8.h"

#include <algorithm>

namespace text_editing {

namespace {

bool isControl(char32_t code) {
    // Covers the C0 controls (tab and line breaks among them), DEL and the C1 range.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Letters of every script, the digits 0-9 and ' - @ _.
bool isNameChar(char32_t c) {
    return unicode::isLetter(c) || (c >= U'0' && c <= U'9') || c == U'\'' || c == U'-' ||
           c == U'@' || c == U'_';
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string codes;
    Utf8Reader reader(text);
    char32_t code;
    while (reader.next(code))
        codes += code;
    return codes;
}

std::string encode(std::u32string_view codes) {
    std::string text;
    for (char32_t code : codes)
        appendUtf8(text, code);
    return text;
}

std::string trim(std::string_view text) {
    // Compared as unsigned, so the bytes of multi-byte UTF-8 sequences (128 and up) are never
    // trimmed.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t from = 0, to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return std::string(text.substr(from, to - from));
}

std::u32string printable(std::string_view raw, std::size_t max_chars) {
    std::u32string out;
    Utf8Reader reader(raw);
    char32_t code;
    // max_chars counts kept characters, so dropped ones do not use it up; reading stops as soon as
    // it is reached.
    while (out.size() < max_chars && reader.next(code)) {
        // The reader gives U+FFFD for every byte that starts no valid
        // sequence; such bytes are noise, not text.
        if (code == Utf8Reader::REPLACEMENT || isControl(code)) continue;
        out += code;
    }
    return out;
}

std::string showable(std::string_view text, const BitmapFont* font) {
    std::string out;
    Utf8Reader reader(text);
    char32_t code;
    while (reader.next(code)) {
        // A character is kept when the font returns a rectangle for it.
        if (!font || code == U' ' || font->RectOfChar(static_cast<std::int32_t>(code)))
            appendUtf8(out, code);
    }
    return out;
}

std::string filterAny(std::string_view input, std::string_view) {
    return std::string(input);
}

std::string filterInt(std::string_view input, std::string_view) {
    std::size_t n = 0;
    while (n < input.size() && input[n] >= '0' && input[n] <= '9')
        ++n;
    return std::string(input.substr(0, n));
}

std::string filterDecimal(std::string_view input, std::string_view field) {
    // A point already in the field uses up the one allowed. E.g. field "1.5" with input "2.3"
    // gives "2"; field "12" with input "3.4.5" gives "3.4".
    bool point = field.find('.') != std::string_view::npos;
    std::size_t n = 0;
    for (; n < input.size(); ++n) {
        const char c = input[n];
        if (c >= '0' && c <= '9') continue;
        if (c != '.' || point) break;
        point = true;
    }
    return std::string(input.substr(0, n));
}

std::string filterNames(std::string_view input, std::string_view field) {
    // Composed first: a letter typed or pasted as a base letter and a
    // combining mark stays one letter instead of losing its mark.
    const std::string letters = unicode::composed(input);
    std::string out;
    Utf8Reader reader(letters);
    char32_t code;
    while (reader.next(code)) {
        // A space is refused only while both the field and the output so far are empty, so text
        // never starts with one; later runs of spaces are kept.
        if (isNameChar(code))
            appendUtf8(out, code);
        else if (code == U' ' && (!field.empty() || !out.empty()))
            out += ' ';
    }
    return out;
}

std::int32_t prevWord(std::string_view text, std::int32_t i) {
    const std::u32string codes = decode(text);
    const auto length = static_cast<std::int32_t>(codes.size());
    // Positions count code points, so i is checked against the decoded length.
    if (i < 1 || i > length) return -1;
    std::int32_t at = i;
    // E.g. "ab  cd": from 6 the walk stops at 4; from 4 it steps over the two spaces to 2 and then
    // back to 0.
    while (at > 0 && codes[at - 1] == U' ')
        --at;
    if (at == 0) return -1;
    while (at > 0 && codes[at - 1] != U' ')
        --at;
    return at;
}

std::int32_t nextWord(std::string_view text, std::int32_t i) {
    const std::u32string codes = decode(text);
    const auto length = static_cast<std::int32_t>(codes.size());
    if (i >= length) return i;
    // A negative i starts from 0. E.g. "ab  cd" from 0: past "ab" to 2, then past the spaces to 4;
    // from 4 it goes to 6, the end.
    std::int32_t at = std::max(i, 0);
    while (at < length && codes[at] != U' ')
        ++at;
    while (at < length && codes[at] == U' ')
        ++at;
    return at;
}

} // namespace text_editing
