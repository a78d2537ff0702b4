// Splitting text into words and paragraphs.
#include "widgets/text/MultilineSplitter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Paragraphs = std::vector<std::vector<std::string>>;

TEST(MultilineSplitter, WordsAndParagraphs) {
    struct Case {
        const char* text;
        Paragraphs lines;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"one", {{"one"}}},
        {"  two   words ", {{"two", "words"}}},
        {"a b\nc", {{"a", "b"}, {"c"}}},
        // An empty line is an empty paragraph holding one empty word.
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"\nb", {{""}, {"b"}}},
        // A final line feed ends the paragraph; it adds none.
        {"a\n", {{"a"}}},
        // A tab is a word of its own.
        {"a\tb", {{"a", "\t", "b"}}},
        // Multi-byte characters stay inside their words.
        {"Привет, мир", {{"Привет,", "мир"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        MultilineSplitter* splitter = MultilineSplitter::create(c.text);
        EXPECT_EQ(splitter->lines, c.lines);
        std::vector<std::string> words;
        for (const auto& paragraph : c.lines)
            words.insert(words.end(), paragraph.begin(), paragraph.end());
        EXPECT_EQ(splitter->words, words);
        splitter->free();
    }
}

TEST(MultilineSplitter, OtherControlCharactersAreAnError) {
    MultilineSplitter* splitter = PoolOfMultilineSplitter::instance().pop();
    try {
        splitter->split(std::string("ab\x01", 3));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), std::string("Unknown character: \x01 <-> 1"));
    }
    splitter->free();
}

TEST(MultilineSplitter, DebugTextAndCounting) {
    MultilineSplitter* splitter = MultilineSplitter::create("a bc\nd");
    EXPECT_EQ(splitter->as_string(1, 1), "Words:\n'a'\n'bc'\n'd'\nLines:\n'a','bc'\n'd'\n");
    EXPECT_EQ(splitter->as_string(0, 1), "Lines:\n'a','bc'\n'd'\n");
    // A splitter reused from the pool starts empty.
    splitter->free();
    MultilineSplitter* again = MultilineSplitter::create("x");
    EXPECT_EQ(again->words, std::vector<std::string>{"x"});
    again->free();

    EXPECT_EQ(MultilineSplitter::num_of_char("a\nb\n\nc", U'\n'), 3);
    EXPECT_EQ(MultilineSplitter::num_of_char("ёлка ёж", U'ё'), 2);
    EXPECT_EQ(MultilineSplitter::num_of_char("", U'a'), 0);
}

} // namespace
