/*
 * Checks the helpers that turn resource paths into keys, frame geometry and extensions. It also
 * checks the folder listing of embedded and disk resources, and UTF-8 reading and writing. Each
 * table row pairs one input with what the helpers must give for it, and SCOPED_TRACE names the
 * failing row.
 */
#include "framework/resources/ResourceName.h"
#include "framework/resources/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ResourceName, KeyAndFrameGeometryComeFromTheFileName) {
    struct Case {
        const char* path;
        const char* key;
        bool framed;
        int w, h, n;
    };
    // The key is the file name without folders (either slash kind), without its extension and
    // without anything from the first "@"; a dot in a folder name is no extension.
    const Case cases[] = {
        {"assets/images/blink@38x38x16.png", "blink", true, 38, 38, 16},
        {"assets/images/sidebar.png", "sidebar", false, 0, 0, 0},
        {"incbin::assets/images/switch-music@68x38x8.png", "switch-music", true, 68, 38, 8},
        {"incbin::assets/fonts/dlg_22.png", "dlg_22", false, 0, 0, 0},
        {"assets/sfx/click-04-b.wav", "click-04-b", false, 0, 0, 0},
        {"assets\\images\\bgn\\bgn_0.jpg", "bgn_0", false, 0, 0, 0},
        {"no-extension", "no-extension", false, 0, 0, 0},
        {"dir.v2/plain", "plain", false, 0, 0, 0},
        // Keys are cut at the first "@"; the geometry must be exactly WxHxN.
        {"a@2x3x4@5.png", "a", false, 0, 0, 0},
        {"bad@38x38.png", "bad", false, 0, 0, 0},
        {"bad@0x38x2.png", "bad", false, 0, 0, 0},
        {"bad@38x38x2x1.png", "bad", false, 0, 0, 0},
        {"bad@-4x38x2.png", "bad", false, 0, 0, 0},
        {"bad@.png", "bad", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(resourceKey(c.path), c.key);
        const FrameGeometry g = frameGeometry(c.path);
        // Invalid geometry is reported as all zeros, not only as a false flag.
        EXPECT_EQ(g.valid, c.framed);
        EXPECT_EQ(g.width, c.w);
        EXPECT_EQ(g.height, c.h);
        EXPECT_EQ(g.count, c.n);
    }
}

TEST(ResourceName, ExtensionsAreComparedInLowerCaseAndReplacedInTheNameOnly) {
    EXPECT_EQ(resourceExtension("a/B.PNG"), "png");
    // The only dot is in the folder name, so there is no extension, and withExtension below
    // appends one instead of replacing it.
    EXPECT_EQ(resourceExtension("dir.v2/plain"), "");
    EXPECT_EQ(withExtension("incbin::assets/fonts/dlg_22.png", "txt"),
              "incbin::assets/fonts/dlg_22.txt");
    EXPECT_EQ(withExtension("dir.v2/plain", "txt"), "dir.v2/plain.txt");
}

TEST(ResourceName, EmbeddedListingKeepsThePrefixAndWalksSubFoldersOnRequest) {
    const auto fonts = listResourceFiles("incbin::assets/fonts", false);
    // The embedded fonts folder lists 28 files with the "incbin::" prefix kept. The recursive
    // listing of its parent includes them, so it has at least as many.
    ASSERT_EQ(fonts.size(), 28u);
    EXPECT_EQ(fonts.front(), "incbin::assets/fonts/button_18.png");
    EXPECT_GE(listResourceFiles("incbin::assets", true).size(), 28u);
    // Missing folders, embedded or on disk, give an empty list rather than an error.
    EXPECT_TRUE(listResourceFiles("incbin::no-such-folder", true).empty());
    EXPECT_TRUE(listResourceFiles("/no/such/folder", true).empty());
}

TEST(Utf8, DecodesCodePointsAndReplacesMalformedBytesOneByOne) {
    struct Case {
        std::string text;
        std::vector<char32_t> codes;
    };
    const char32_t X = Utf8Reader::REPLACEMENT;
    // Each malformed byte becomes one REPLACEMENT and decoding resumes at the next byte, so a
    // sequence cut short before "A" yields two replacements and then "A".
    const Case cases[] = {
        {"", {}},
        {"Ab 1", {'A', 'b', ' ', '1'}},
        {"\xD0\x81\xD1\x91\xD0\x87", {0x401, 0x451, 0x407}}, // Ё ё Ї
        {"\xE2\x84\x96\xE2\x84\xA2", {0x2116, 0x2122}},      // № ™
        {"\xF0\x9F\x8C\xB2", {0x1F332}},
        {"\xD0", {X}}, // cut short at the end
        {"\xE2\x84"
         "A",
         {X, X, 'A'}},               // cut short before a letter
        {"\xC0\xAF", {X, X}},        // overlong "/"
        {"\xED\xA0\x80", {X, X, X}}, // surrogate
        {"\xFF"
         "a\x80",
         {X, 'a', X}},                      // stray bytes
        {"\xF4\x90\x80\x80", {X, X, X, X}}, // above U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::vector<char32_t> decoded;
        Utf8Reader reader(c.text);
        char32_t code;
        while (reader.next(code))
            decoded.push_back(code);
        EXPECT_EQ(decoded, c.codes);
        // utf8Length must count the same code points the reader yields, replacements included.
        EXPECT_EQ(utf8Length(c.text), static_cast<std::int32_t>(c.codes.size()));
    }
    std::string encoded;
    // The four code points need one, two, three and four bytes, so each UTF-8 length is written
    // once.
    for (char32_t code : {U'A', U'\u0416', U'\u2116', U'\U0001F332'})
        appendUtf8(encoded, code);
    EXPECT_EQ(encoded, "A\xD0\x96\xE2\x84\x96\xF0\x9F\x8C\xB2");
}
