/*
 * Tests the text layouts of Serializer by binding one value of each kind, then saving and loading
 * files. The second argument to Serializer::create picks the layout: these tests use 4 for "key =
 * value" lines, 3 for bare values one per line, and 2 for one that neither reads nor writes. A
 * load first resets every bound value to its default, then takes what the file offers and quietly
 * refuses bad pieces; a save over a longer file pads it to its old length. Masking turns commas,
 * backslashes and control characters into escapes, so each value stays on one line.
 */
#include "framework/serialize/BasicSerializer.h"
#include "framework/serialize/Serializer.h"
#include "tests/serialize/SerializeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One bound value of every type, with the defaults a load resets them to.
struct Settings {
    // The starting values differ from every bound default, so comparing against defaults() shows
    // that a load reset each one.
    std::string player = "?";
    std::vector<std::string> players = std::vector<std::string>(8, "?");
    std::int32_t sound = -7;
    float sound_vol = -7.0f;
    std::vector<std::int32_t> levels = std::vector<std::int32_t>(4, -7);

    static Settings defaults() {
        Settings s;
        s.player = "nobody";
        // The two bound defaults fill the first two of eight slots; the rest are empty strings.
        s.players = {"d0", "d1", "", "", "", "", "", ""};
        s.sound = 1;
        s.sound_vol = 0.5f;
        s.levels = {9, 9, 9, 9};
        return s;
    }

    Serializer* bind(Serializer* s) {
        // The binding order is the order of lines in a saved file.
        return s->bindString(&player, "player", "nobody")
            ->bindStringArray(&players, "players", {"d0", "d1"})
            ->bindInt(&sound, "sound", TIntBox::Create(1))
            ->bindFloat(&sound_vol, "sound_vol", TFloatBox::Create(0.5f))
            ->bindIntArray(&levels, "levels", {9, 9, 9, 9});
    }

    // Compares exactly, float included; the test values are all exactly representable.
    bool operator==(const Settings&) const = default;
};

// gtest finds this through the enclosing namespace and uses it to print Settings in failure
// messages.
void PrintTo(const Settings& s, std::ostream* os) {
    *os << "{player=" << ::testing::PrintToString(s.player)
        << " players=" << ::testing::PrintToString(s.players) << " sound=" << s.sound
        << " sound_vol=" << s.sound_vol << " levels=" << ::testing::PrintToString(s.levels) << "}";
}

using KeyValueLayout = SerializeFolder;
using LineLayout = SerializeFolder;

} // namespace

TEST_F(KeyValueLayout, WritesEveryTypeAndReadsItBack) {
    Settings saved;
    saved.player = "a,b";
    saved.players = {"Bob", "", "", "", "", "", "", ""};
    saved.sound = 0;
    saved.sound_vol = 0.5f;
    saved.levels = {3, 0, -2, 2147483647};
    SerializerHandle writer(saved.bind(Serializer::create(path("common.hcd"), 4)));
    ASSERT_EQ(writer->save(), 1);

    // The comma in "a,b" is written as \c, every line ends in \r\n, and the float keeps nine
    // significant digits.
    EXPECT_EQ(readText(path("common.hcd")), "player = a\\cb\r\n"
                                            "players = Bob, , , , , , , \r\n"
                                            "sound = 0\r\n"
                                            "sound_vol = 0.500000000\r\n"
                                            "levels = 3, 0, -2, 2147483647\r\n");

    Settings loaded;
    SerializerHandle reader(loaded.bind(Serializer::create(path("common.hcd"), 4)));
    ASSERT_EQ(reader->load(), 1);
    EXPECT_EQ(loaded, saved);
}

TEST_F(KeyValueLayout, ReadsWhatItCanAndKeepsDefaultsForTheRest) {
    struct Case {
        const char* what;
        std::string text;
        std::function<void(Settings&)> expect; // applied to the defaults
    };
    // Only the first line with a key counts, and a refused value there still blocks later ones.
    // Out-of-range ints, a lone sign, an empty string and malformed or non-finite floats keep the
    // default. A byte above 127 is read as one character and stored as two bytes. A string list
    // keeps at most eight pieces; an int list stops at its first bad piece and skips an empty one,
    // while a too-large piece leaves the whole list at its defaults.
    const std::vector<Case> cases = {
        {"empty file", "", [](Settings&) {}},
        {"not an int", "sound = yes\r\n", [](Settings&) {}},
        {"first of two keys wins", "sound = 0\r\nsound = 5\r\n", [](Settings& s) { s.sound = 0; }},
        {"a refused first line still counts", "sound = yes\r\nsound = 0\r\n", [](Settings&) {}},
        {"a line without = is no occurrence", "sound\r\nsound = 7\r\n",
         [](Settings& s) { s.sound = 7; }},
        {"white space around key and value", "  sound \t=   +12  \n",
         [](Settings& s) { s.sound = 12; }},
        {"int out of range", "sound = 2147483648\r\n", [](Settings&) {}},
        {"sign alone", "sound = -\r\n", [](Settings&) {}},
        {"unknown key, blank lines and filler", "\r\nvolume = 3\r\n\n\r\n\r\n\r", [](Settings&) {}},
        {"value cut at a second =", "player = a=b\r\n", [](Settings& s) { s.player = "a"; }},
        {"empty string keeps the default", "player = \r\n", [](Settings&) {}},
        {"one-byte-per-character name", "player = Jos\xE9\r\n",
         [](Settings& s) { s.player = "Jos\xC3\xA9"; }},
        {"short string list", "players = x\r\n", [](Settings& s) { s.players[0] = "x"; }},
        {"long string list", "players = 0,1,2,3,4,5,6,7,8,9\r\n",
         [](Settings& s) { s.players = {"0", "1", "2", "3", "4", "5", "6", "7"}; }},
        {"int list stops at a bad piece", "levels = 1, 2, x, 4\r\n",
         [](Settings& s) {
             // "x" stops the list, so the 4 after it is not read either.
             s.levels = {1, 2, 9, 9};
         }},
        {"int list empty piece", "levels = 1, , 3\r\n",
         [](Settings& s) {
             // The empty piece keeps its slot's default, and reading goes on past it.
             s.levels = {1, 9, 3, 9};
         }},
        {"int list piece too large", "levels = 99999999999, 1\r\n", [](Settings&) {}},
        {"exponent float", "sound_vol = -2.5e+2\r\n", [](Settings& s) { s.sound_vol = -250.0f; }},
        {"two dots", "sound_vol = 0.5.5\r\n", [](Settings&) {}},
        {"capital E", "sound_vol = 1E5\r\n", [](Settings&) {}},
        {"two exponents", "sound_vol = 1e5e3\r\n", [](Settings&) {}},
        {"passes the check but is no number", "sound_vol = 1e\r\n", [](Settings&) {}},
        {"infinity", "sound_vol = inf\r\n", [](Settings&) {}},
        {"float out of range", "sound_vol = 1e99\r\n", [](Settings&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(path("common.hcd"), c.text);
        Settings loaded;
        SerializerHandle reader(loaded.bind(Serializer::create(path("common.hcd"), 4)));
        // load returns 1 whenever the file exists, even if it refused every value.
        ASSERT_EQ(reader->load(), 1);
        Settings expected = Settings::defaults();
        c.expect(expected);
        EXPECT_EQ(loaded, expected);
    }
}

TEST_F(KeyValueLayout, ShorterContentOverALongerFileKeepsItsLengthWithBlankLines) {
    // Old tails of even and odd length: the last two-byte filler may add a byte.
    for (const std::size_t tail : {40u, 41u}) {
        SCOPED_TRACE(tail);
        Settings saved = Settings::defaults();
        saved.sound = 0;
        const std::string fresh = "player = nobody\r\n"
                                  "players = d0, d1, , , , , , \r\n"
                                  "sound = 0\r\n"
                                  "sound_vol = 0.500000000\r\n"
                                  "levels = 9, 9, 9, 9\r\n";
        // The old file is the fresh text plus tail bytes of x, all of which the save overwrites.
        writeText(path("common.hcd"), std::string(fresh.size() + tail, 'x'));
        SerializerHandle writer(saved.bind(Serializer::create(path("common.hcd"), 4)));
        ASSERT_EQ(writer->save(), 1);

        const std::string text = readText(path("common.hcd"));
        // The tail is filled with "\n\r" pairs: 40 bytes take twenty pairs and 41 take twenty-one,
        // so the odd tail grows the file by one byte.
        ASSERT_EQ(text.size(), fresh.size() + tail + tail % 2);
        EXPECT_EQ(text.substr(0, fresh.size()), fresh);
        std::string filler;
        while (filler.size() < tail)
            filler += "\n\r";
        EXPECT_EQ(text.substr(fresh.size()), filler);

        Settings loaded;
        SerializerHandle reader(loaded.bind(Serializer::create(path("common.hcd"), 4)));
        // The filler reads as blank lines, so the values come back unchanged.
        reader->load();
        EXPECT_EQ(loaded, saved);
    }
}

TEST_F(KeyValueLayout, MissingFileGivesDefaultsAndSaveCreatesTheFolders) {
    Settings values;
    const std::string file = path("holmvard/Thicket Tales 2/common.hcd");
    SerializerHandle s(values.bind(Serializer::create(file, 4)));
    // A missing file returns 0 but still resets every value to its default.
    EXPECT_EQ(s->load(), 0);
    EXPECT_EQ(values, Settings::defaults());
    // save creates both missing folders, including the one whose name has spaces.
    EXPECT_EQ(s->save(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(KeyValueLayout, UnknownLayoutTouchesNothing) {
    writeText(path("common.hcd"), "sound = 0\r\n");
    Settings values;
    SerializerHandle s(values.bind(Serializer::create(path("common.hcd"), 2)));
    // An unknown layout returns 0 from both load and save and leaves the file as it was, yet load
    // still resets the values to their defaults.
    EXPECT_EQ(s->load(), 0);
    EXPECT_EQ(values, Settings::defaults());
    EXPECT_EQ(s->save(), 0);
    EXPECT_EQ(readText(path("common.hcd")), "sound = 0\r\n");
}

TEST_F(KeyValueLayout, SaveToAndLoadFromKeepTheSerializersOwnTarget) {
    Settings values = Settings::defaults();
    values.sound = 3;
    SerializerHandle s(values.bind(Serializer::create(path("own.hcd"), 4)));
    ASSERT_EQ(s->save_to(path("other.hcd")), 1);
    // save_to writes only the other file: the serializer keeps its own path, and own.hcd is never
    // created.
    EXPECT_EQ(s->url.path, path("own.hcd"));
    EXPECT_FALSE(std::filesystem::exists(path("own.hcd")));
    values.sound = 0;
    ASSERT_EQ(s->load_from(path("other.hcd")), 1);
    // load_from reads the other file and leaves the path as it was.
    EXPECT_EQ(values.sound, 3);
    EXPECT_EQ(s->url.path, path("own.hcd"));
}

TEST(Masking, EveryEscapeComesBackAsItWas) {
    struct Case {
        std::string plain;
        std::string masked;
    };
    // A backslash is doubled, a comma becomes \c, NUL becomes \0, and CR, LF and tab take their
    // usual escapes; "=" and spaces stay as they are.
    const std::vector<Case> cases = {
        {"a,b", "a\\cb"},
        {"C:\\new", "C:\\\\new"}, // a backslash before a letter that names an escape
        {"\\c\\0\\\\", "\\\\c\\\\0\\\\\\\\"},
        {"\r\n\t", "\\r\\n\\t"},
        {std::string("a\0b", 3), "a\\0b"},
        {"x = y", "x = y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masked);
        EXPECT_EQ(BasicSerializer::_mask_str(c.plain), c.masked);
        EXPECT_EQ(BasicSerializer::_unmask_str(c.masked), c.plain);
    }
    // Texts no mask produces: unknown escapes and a lone backslash stay.
    EXPECT_EQ(BasicSerializer::_unmask_str("\\x\\"), "\\x\\");
}

TEST_F(LineLayout, OneValuePerLineAndAShortFileEndsInDefaults) {
    Settings saved = Settings::defaults();
    saved.player = "C:\\new,\tx";
    saved.levels = {1, 2, 3, 4};
    SerializerHandle writer(saved.bind(Serializer::create(path("lines.txt"), 3)));
    ASSERT_EQ(writer->save(), 1);
    // No keys: values follow the binding order, and the player string is masked as in the key
    // layout.
    EXPECT_EQ(readText(path("lines.txt")), "C:\\\\new\\c\\tx\r\n"
                                           "d0, d1, , , , , , \r\n"
                                           "1\r\n"
                                           "0.500000000\r\n"
                                           "1, 2, 3, 4\r\n");
    Settings loaded;
    SerializerHandle reader(loaded.bind(Serializer::create(path("lines.txt"), 3)));
    ASSERT_EQ(reader->load(), 1);
    EXPECT_EQ(loaded, saved);

    // Lines are taken in order; past the end every value reads an empty text.
    writeText(path("lines.txt"), "Ann\r\nx, y");
    // player gets "Ann" and players get "x" and "y"; sound, sound_vol and levels read empty texts
    // and keep their defaults.
    reader->load();
    Settings expected = Settings::defaults();
    expected.player = "Ann";
    expected.players[0] = "x";
    expected.players[1] = "y";
    EXPECT_EQ(loaded, expected);
}
