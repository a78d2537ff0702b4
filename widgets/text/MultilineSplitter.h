#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Breaks a text into words and paragraphs for the box layouts.
//
// Space and carriage return end a word; a line feed ends the word and the
// paragraph; a tab ends the word and is a one-character word of its own.
// A paragraph that a line feed closes without any word (an empty line, or a
// line feed at the very start) gets one empty word, so every paragraph
// holds at least one word and an empty line lays out as an empty line. A
// line feed at the very end adds no paragraph. Other control characters are
// a programming error: "Unknown character: " + the character + " <-> " + its
// code. Text is UTF-8; words keep their bytes as they are.
class MultilineSplitter : public ObjectFree {
public:
    // A splitter from the pool holding the split of `text`.
    static MultilineSplitter* create(std::string_view text);
    // How many times the character (a code point) occurs in the text.
    static std::int32_t num_of_char(std::string_view text, char32_t ch);

    void clear();
    // Clears and goes back to the pool.
    void teardown() override;
    // Replaces the content by the split of `text`.
    void split(std::string_view text);
    // A text for debugging: "Words:\n" and one quoted word a line, then
    // "Lines:\n" and every paragraph's quoted words joined by "," one
    // paragraph a line.
    std::string as_string(std::int32_t with_words, std::int32_t with_lines) const;

    std::vector<std::string> words;
    // The paragraphs: consecutive slices of `words`.
    std::vector<std::vector<std::string>> lines;
    std::int32_t _num_words = 0;
    std::int32_t _num_lines = 0;
    // Index of the first word of the paragraph being built.
    std::int32_t _word_from = 0;

private:
    // Ends the current word (when there is one).
    void _mk_word(std::string& current);
    // Ends the current paragraph; `keep_empty` gives an empty paragraph an
    // empty word instead of dropping it.
    void _mk_line(bool keep_empty);
};

using PoolOfMultilineSplitter = Pool<MultilineSplitter>;
