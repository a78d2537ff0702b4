/*
 * Splits UTF-8 text into words and paragraphs kept in two vectors, each paragraph being the slice
 * of `words` from `_word_from` to `_num_words` at the moment a line feed or the end of the text
 * closes it. split walks the bytes and hands finished words to _mk_word and closed paragraphs to
 * _mk_line. create and teardown tie an instance to its pool, and clear resets the counters so a
 * pooled splitter starts empty.
 */
#include "widgets/text/MultilineSplitter.h"

#include "framework/resources/Utf8.h"

#include <stdexcept>

MultilineSplitter* MultilineSplitter::create(std::string_view text) {
    MultilineSplitter* splitter = PoolOfMultilineSplitter::instance().pop();
    splitter->split(text);
    return splitter;
}

// Counts code points, not bytes, so a multi-byte character is matched whole.
std::int32_t MultilineSplitter::num_of_char(std::string_view text, char32_t ch) {
    std::int32_t count = 0;
    Utf8Reader reader(text);
    char32_t code;
    while (reader.next(code))
        if (code == ch) ++count;
    return count;
}

void MultilineSplitter::clear() {
    words.clear();
    lines.clear();
    _num_words = 0;
    _num_lines = 0;
    _word_from = 0;
}

void MultilineSplitter::teardown() {
    clear();
    // After this push the splitter belongs to the pool again and the caller must not use it.
    PoolOfMultilineSplitter::instance().push(this);
}

void MultilineSplitter::_mk_word(std::string& current) {
    if (current.empty()) return;
    words.push_back(std::move(current));
    current.clear();
    ++_num_words;
}

void MultilineSplitter::_mk_line(bool keep_empty) {
    // No word since the last paragraph: a line feed keeps the empty paragraph by giving it one
    // empty word, while the end of the text drops it.
    if (_word_from == _num_words) {
        if (!keep_empty) return;
        words.emplace_back();
        ++_num_words;
    }
    lines.emplace_back(words.begin() + _word_from, words.begin() + _num_words);
    ++_num_lines;
    _word_from = _num_words;
}

// For example, "a b\n\nc" gives the words a, b, "", c and the paragraphs [a, b], [""], [c]. "a\n"
// gives one paragraph, since the final _mk_line(false) finds no new word.
void MultilineSplitter::split(std::string_view text) {
    clear();
    std::string current;
    // Bytes are walked as they are: every byte of a multi-byte sequence is
    // 128 or above, so only ASCII control characters are special.
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        switch (code) {
        case ' ':
        case '\r':
            _mk_word(current);
            break;
        case '\n':
            _mk_word(current);
            _mk_line(true);
            break;
        case '\t':
            _mk_word(current);
            words.emplace_back(1, '\t');
            ++_num_words;
            break;
        default:
            if (code < 33)
                throw std::runtime_error("Unknown character: " + std::string(1, byte) + " <-> " +
                                         std::to_string(code));
            current += byte;
            break;
        }
    }
    _mk_word(current);
    _mk_line(false);
}

std::string MultilineSplitter::as_string(std::int32_t with_words, std::int32_t with_lines) const {
    std::string out;
    if (with_words) {
        out += "Words:\n";
        for (const std::string& word : words)
            out += "'" + word + "'\n";
    }
    if (with_lines) {
        out += "Lines:\n";
        for (const std::vector<std::string>& paragraph : lines) {
            std::string line;
            for (const std::string& word : paragraph)
                line += "'" + word + "',";
            if (!line.empty()) line.pop_back();
            out += line + "\n";
        }
    }
    return out;
}
