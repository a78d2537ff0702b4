/*
 * Checks the UTF-8 helpers: utf8Pieces splits text into pieces without breaking a sequence, and
 * utf8SequenceLength with utf8CodePoint walk text one code point at a time.
 */
#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

const std::string FFFD = "\xEF\xBF\xBD";

// Pieces are whole sequences of at most the given size, and a byte that
// starts no valid sequence becomes U+FFFD however many there are in a row.
TEST(Utf8Text, PiecesAreWholeSequencesAndBadBytesAreReplaced) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"ascii", "abcdefgh", {"abcd", "efgh"}},
        {"a sequence is never split", "abc\xD0\x96\xD0\x96", {"abc", "\xD0\x96\xD0\x96"}},
        {"stray continuation bytes", std::string(6, '\x80'), {FFFD, FFFD, FFFD, FFFD, FFFD, FFFD}},
        {"a cut sequence at the end", "ab\xE2\x82", {"ab", FFFD, FFFD}},
        {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", {FFFD, FFFD, FFFD, FFFD, FFFD}},
        {"four-byte sequence", "\xF0\x9F\x8C\xB2", {"\xF0\x9F\x8C\xB2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a limit of 4 bytes, a two-byte sequence that would end past the limit starts the
        // next piece, as in the second case.
        EXPECT_EQ(utf8Pieces(c.text, 4), c.pieces);
    }
}

TEST(Utf8Text, CodePoints) {
    const std::string text = "a\xD0\x96\xE2\x82\xAC\xF0\x9F\x8C\xB2";
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        // A length of 0 would leave at unchanged and loop forever, so the assert ends the test
        // there.
        ASSERT_GT(length, 0u);
        codes.push_back(utf8CodePoint(text, at, length));
        at += length;
    }
    EXPECT_EQ(codes, (std::vector<char32_t>{U'a', U'\u0416', U'\u20AC', U'\U0001F332'}));
}

} // namespace
