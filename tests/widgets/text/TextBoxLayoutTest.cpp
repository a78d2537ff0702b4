// Breaking text into lines inside a box, checked on hand-computed widths of
// the test font (n lower-case letters: 6n - 1 px; 5 px between words).
#include "widgets/text/TextBoxLayout.h"
#include "tests/widgets/text/TextTestFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using text_test::TestFont;

// A line as "x:word word" with every word's x, e.g. "0:aa@0 bb@16".
std::vector<std::string> describe(const TextBoxLayout& layout) {
    std::vector<std::string> lines;
    for (const TextBoxLine& line : layout.lines) {
        std::string text;
        for (std::int32_t k = 0; k < line.count; ++k) {
            const std::int32_t word = line.first + k;
            if (k > 0) text += " ";
            text += layout.words[word] + "@" + std::to_string(layout.xs[word]);
        }
        lines.push_back(text);
    }
    return lines;
}

struct Case {
    const char* name;
    const char* text;
    std::int32_t box, align, indent;
    float ratio;
    std::int32_t width;
    std::vector<std::string> lines;
};

TEST(TextBoxLayout, WrapsAlignsJustifiesIndentsAndCompresses) {
    auto font = TestFont::make();
    const Case cases[] = {
        // aa bb = 27 fits in 30; cc would overflow by 13 of 10 px of space.
        {"left", "aa bb cc", 30, 1, 0, 0.25f, 30, {"aa@0 bb@16", "cc@0"}},
        {"centre", "aa bb cc", 30, 0, 0, 0.25f, 30, {"aa@1 bb@17", "cc@9"}},
        {"right", "aa bb cc", 30, 2, 0, 0.25f, 30, {"aa@3 bb@19", "cc@19"}},
        // The first line is stretched to the box, the paragraph's last is not.
        {"justified", "aa bb cc", 30, 3, 0, 0.25f, 30, {"aa@0 bb@19", "cc@0"}},
        {"justified three words", "aa bb cc dd", 45, 3, 0, 0.25f, 45, {"aa@0 bb@17 cc@34", "dd@0"}},
        // Overflow 1 of 5 px of space (0.2): the spaces shrink to 4 px.
        {"compressed", "aaaa bbbb cccc", 50, 1, 0, 0.25f, 50, {"aaaa@0 bbbb@27", "cccc@0"}},
        // The same overflow with a smaller ratio moves the word instead.
        {"not compressed", "aaaa bbbb cccc", 50, 1, 0, 0.1f, 50, {"aaaa@0", "bbbb@0", "cccc@0"}},
        // The indent starts the paragraph's first line (left and justified).
        {"indent", "aa bb cc dd", 50, 1, 10, 0.25f, 50, {"aa@10 bb@26", "cc@0 dd@16"}},
        {"indent ignored when centred",
         "aa bb cc dd",
         50,
         0,
         10,
         0.25f,
         50,
         {"aa@3 bb@19 cc@35", "dd@19"}},
        {"indent per paragraph", "aa bb\ncc", 50, 1, 10, 0.25f, 50, {"aa@10 bb@26", "cc@10"}},
        // A first word wider than the room beside the indent keeps the line.
        {"indent gives way", "aaaa bb", 50, 1, 45, 0.25f, 50, {"aaaa@27", "bb@0"}},
        // An empty line between two paragraphs is a line of its own.
        {"empty paragraph", "aa\n\nbb", 50, 1, 0, 0.25f, 50, {"aa@0", "@0", "bb@0"}},
        // Narrower than every word: a word a line, in a box as wide as the
        // widest word.
        {"narrow centred", "aaa bb cccc", 5, 0, 0, 0.25f, 23, {"aaa@3", "bb@6", "cccc@0"}},
        {"narrow right", "aaa bb cccc", 5, 2, 0, 0.25f, 23, {"aaa@6", "bb@12", "cccc@0"}},
        // A word wider than the box widens it.
        {"widened", "aaaaaaa b", 30, 1, 0, 0.25f, 41, {"aaaaaaa@0", "b@0"}},
        // Without a box width every paragraph is one line.
        {"no box", "aa bb\nc", 0, 2, 0, 0.25f, 27, {"aa@0 bb@16", "c@22"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextBoxLayout layout =
            TextBoxLayout::make(*font, c.text, c.box, c.align, c.indent, c.ratio);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(describe(layout), c.lines);
    }
}

TEST(TextBoxLayout, EveryWordIsPlacedOnceAndStaysInsideTheBox) {
    auto font = TestFont::make();
    const std::string text = "the quick brown fox jumps over the lazy dog\n\n"
                             "pack my box with five dozen liquor jugs";
    for (std::int32_t box = 1; box <= 140; ++box) {
        for (std::int32_t align = 0; align <= 3; ++align) {
            const TextBoxLayout layout = TextBoxLayout::make(*font, text, box, align, 12, 0.25f);
            std::int32_t next = 0;
            for (const TextBoxLine& line : layout.lines) {
                ASSERT_EQ(line.first, next) << "box " << box << " align " << align;
                ASSERT_GE(line.count, 1);
                next += line.count;
                for (std::int32_t k = 0; k < line.count; ++k) {
                    const std::int32_t word = line.first + k;
                    EXPECT_GE(layout.xs[word], 0);
                    EXPECT_LE(layout.xs[word] + layout.widths[word], layout.width)
                        << "box " << box << " align " << align << " word " << layout.words[word];
                }
            }
            EXPECT_EQ(next, static_cast<std::int32_t>(layout.words.size()));
        }
    }
}

} // namespace
