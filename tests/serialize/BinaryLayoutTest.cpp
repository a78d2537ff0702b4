/*
 * Checks the binary form the Serializer writes and reads for one value of each bound type.
 * `Record` binds an int, a float, a string, a string array, an int array and a trailing int, and
 * `kFullRecord` is the exact byte image its saved values must produce. The tests write and reload
 * that record, save over a longer old file and over an interrupted write, and load damaged byte
 * streams. Damaged input must fall back to defaults from the broken value onward and must not read
 * past the end. The last tests cover the per-type reset rules and the return of serializers and
 * their default boxes to their pools.
 */
#include "framework/serialize/Serializer.h"
#include "tests/serialize/SerializeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One bound value of every type; `tail` is bound last and shows whether the
// records before it were read past correctly.
struct Record {
    // The starting values (-7 and "?") differ from every default and every value in the test
    // bytes, so a field that neither the reset nor the load touched would show up in a comparison.
    std::int32_t number = -7;
    float ratio = -7.0f;
    std::string word = "?";
    std::vector<std::string> words = std::vector<std::string>(2, "?");
    std::vector<std::int32_t> numbers = std::vector<std::int32_t>(2, -7);
    std::int32_t tail = -7;

    // Matches the defaults passed in `bind` one for one, so damaged-input cases can build their
    // expected records from it.
    static Record defaults() { return {11, 0.25f, "def", {"w0", "w1"}, {5, 6}, 99}; }

    // The binding order is the order of the values in the file, and `tail` is last so a wrong skip
    // anywhere before it shows in its value.
    Serializer* bind(Serializer* s) {
        return s->bindInt(&number, "number", TIntBox::Create(11))
            ->bindFloat(&ratio, "ratio", TFloatBox::Create(0.25f))
            ->bindString(&word, "word", "def")
            ->bindStringArray(&words, "words", {"w0", "w1"})
            ->bindIntArray(&numbers, "numbers", {5, 6})
            ->bindInt(&tail, "tail", TIntBox::Create(99));
    }

    // Compares all six fields, which lets a whole loaded record be checked in one expectation.
    bool operator==(const Record&) const = default;
};

// Gives gtest a readable form of a Record for failure messages, with strings and arrays quoted by
// gtest's own printer.
void PrintTo(const Record& r, std::ostream* os) {
    *os << "{" << r.number << " " << r.ratio << " " << ::testing::PrintToString(r.word) << " "
        << ::testing::PrintToString(r.words) << " " << ::testing::PrintToString(r.numbers) << " "
        << r.tail << "}";
}

using BinaryLayout = SerializeFolder;

// The layout, read from the saved record {7, 0.5, "Ann", {"x", ""}, {1, -2}, 42}: each string is
// an i32 length and then its bytes, and each array is an i32 entry count and then its entries.
// That makes 44 bytes: 4 for the number, 4 for the float, 4+3 for the word, 4+(4+1)+(4+0) for the
// words, 4+4+4 for the numbers and 4 for the tail.
const std::vector<std::uint8_t> kFullRecord = Bytes()
                                                  .i32(7)
                                                  .i32(0x3F000000) // 0.5f
                                                  .i32(3)
                                                  .text("Ann")
                                                  .i32(2)
                                                  .i32(1)
                                                  .text("x")
                                                  .i32(0)
                                                  .i32(2)
                                                  .i32(1)
                                                  .i32(-2)
                                                  .i32(42);

} // namespace

TEST_F(BinaryLayout, WritesEveryTypeAndReadsItBack) {
    Record saved{7, 0.5f, "Ann", {"x", ""}, {1, -2}, 42};
    SerializerHandle writer(saved.bind(Serializer::create(path("p.hgp"), 1)));
    ASSERT_EQ(writer->save(), 1);
    // Checks that the written file matches the byte image exactly.
    EXPECT_EQ(readBytes(path("p.hgp")), kFullRecord);

    Record loaded;
    SerializerHandle reader(loaded.bind(Serializer::create(path("p.hgp"), 1)));
    ASSERT_EQ(reader->load(), 1);
    EXPECT_EQ(loaded, saved);
}

TEST_F(BinaryLayout, ShorterContentZeroesTheOldTail) {
    // The old file is 49 bytes of 0xEE, five longer than the new content.
    std::vector<std::uint8_t> old(kFullRecord.size() + 5, 0xEE);
    writeBytes(path("p.hgp"), old);
    Record saved{7, 0.5f, "Ann", {"x", ""}, {1, -2}, 42};
    SerializerHandle writer(saved.bind(Serializer::create(path("p.hgp"), 1)));
    ASSERT_EQ(writer->save(), 1);
    std::vector<std::uint8_t> expected = kFullRecord;
    expected.resize(kFullRecord.size() + 6, 0); // five old bytes, the last filler adds one
    // The file is not cut to 44 bytes: it comes out 50 bytes long, and every byte after the
    // content is zero instead of the old 0xEE.
    EXPECT_EQ(readBytes(path("p.hgp")), expected);
}

TEST_F(BinaryLayout, ASaveInterruptedHalfwayLeavesTheOldFile) {
    Record first = Record::defaults();
    SerializerHandle s(first.bind(Serializer::create(path("p.hgp"), 1)));
    ASSERT_EQ(s->save(), 1);
    const auto old = readBytes(path("p.hgp"));

    first.word = "a much longer word than before";
    // Stops the write after half the old file's size in bytes, so the longer new content cannot be
    // written in full.
    platform::Stream::simulateCrashAfter(static_cast<std::int64_t>(old.size()) / 2);
    EXPECT_EQ(s->save(), 0);
    // A failed save must leave the previous file byte for byte.
    EXPECT_EQ(readBytes(path("p.hgp")), old);

    // With -1 the simulated crash is off, and the same serializer saves the longer word on the
    // next try.
    platform::Stream::simulateCrashAfter(-1);
    ASSERT_EQ(s->save(), 1);
    Record loaded;
    SerializerHandle reader(loaded.bind(Serializer::create(path("p.hgp"), 1)));
    reader->load();
    EXPECT_EQ(loaded.word, "a much longer word than before");
}

TEST_F(BinaryLayout, DamagedRecordsGiveDefaultsWithoutReadingPastTheEnd) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        Record expected;
    };
    const Record d = Record::defaults();
    // Builds an expected record from the defaults with only the values that were read before the
    // damage changed.
    auto with = [&](auto change) {
        Record r = d;
        change(r);
        return r;
    };
    // Takes the first n bytes of the full image, which cuts the stream at a chosen byte inside a
    // value.
    auto firstBytes = [](std::size_t n) {
        return std::vector<std::uint8_t>(kFullRecord.begin(), kFullRecord.begin() + n);
    };
    // Loading starts from the defaults, and the first value that cannot be read whole stops the
    // load, so it and every later value keep their defaults. A count of 0 leaves an array at its
    // defaults. An array keeps its size: entries past the stored count keep their defaults, and
    // extra stored entries are read past. For example, count 3 of "a", "b", "c" gives {"a","b"},
    // then count 1 of 8 gives {8, 6}, and the tail still reads 77.
    const std::vector<Case> cases = {
        {"empty file", {}, d},
        {"int cut short", {7, 0}, d},
        {"float cut short", firstBytes(6), with([](Record& r) { r.number = 7; })},
        {"negative string length", Bytes().i32(7).i32(0).i32(-1).text("Ann").i32(0).i32(0).i32(0),
         with([](Record& r) {
             // The length -1 is rejected, so only the number and the float (i32 0 read as 0.0) are
             // taken, even though "Ann" and further bytes follow.
             r.number = 7;
             r.ratio = 0;
         })},
        {"string length past the end", Bytes().i32(7).i32(0).i32(0x7FFFFFFF).text("Ann"),
         with([](Record& r) {
             // A length of 0x7FFFFFFF cannot fit in the three bytes left, so the word is treated
             // as damaged and not read.
             r.number = 7;
             r.ratio = 0;
         })},
        {"string one byte short", firstBytes(14), with([](Record& r) {
             // 14 bytes hold the number (4), the float (4), the length 3 (4) and only "An" (2),
             // one byte short of 15.
             r.number = 7;
             r.ratio = 0.5f;
         })},
        {"entry count past the end", Bytes().i32(7).i32(0).i32(0).i32(1000).i32(1).text("x"),
         with([](Record& r) {
             // Length 0 gives an empty word, then the count 1000 is more than the stream holds, so
             // the words and everything after them keep their defaults.
             r.number = 7;
             r.ratio = 0;
             r.word = "";
         })},
        {"second entry cut short: the array keeps both defaults", firstBytes(26),
         with([](Record& r) {
             // 26 bytes run through the word (15), the count (4), the first entry (4+1) and half
             // of the second length. "x" was already read, yet the whole array stays {"w0","w1"}.
             r.number = 7;
             r.ratio = 0.5f;
             r.word = "Ann";
         })},
        {"negative int count", Bytes().i32(7).i32(0).i32(0).i32(0).i32(-3).i32(1).i32(2).i32(3),
         with([](Record& r) {
             // The words count 0 leaves that array at its defaults, and the int count -3 is
             // rejected, so numbers and tail keep theirs.
             r.number = 7;
             r.ratio = 0;
             r.word = "";
         })},
        {"int entries cut short", firstBytes(kFullRecord.size() - 6), with([](Record& r) {
             // 44 - 6 = 38 bytes end two bytes into -2, so the numbers keep {5, 6} although the
             // entry 1 was already read.
             r.number = 7;
             r.ratio = 0.5f;
             r.word = "Ann";
             r.words = {"x", ""};
         })},
        {"more strings than the array holds are read past",
         Bytes()
             .i32(1)
             .i32(0)
             .i32(0)
             .i32(3)
             .i32(1)
             .text("a")
             .i32(1)
             .text("b")
             .i32(1)
             .text("c")
             .i32(1)
             .i32(8)
             .i32(77),
         {1, 0, "", {"a", "b"}, {8, 6}, 77}},
        {"more ints than the array holds are read past",
         Bytes().i32(1).i32(0).i32(0).i32(0).i32(3).i32(4).i32(5).i32(6).i32(77),
         {1, 0, "", {"w0", "w1"}, {4, 5}, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record loaded;
        auto stream = platform::Stream::fromBytes(c.bytes);
        SerializerHandle reader(loaded.bind(Serializer::create(stream.get(), 1)));
        ::testing::internal::CaptureStdout();
        // A damaged stream still counts as a successful load; stdout is captured only to keep the
        // damage report out of the test output.
        ASSERT_EQ(reader->load(), 1);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(loaded, c.expected);
        // The stream must not record a failed read, so no read went past the end.
        EXPECT_FALSE(stream->failed());
    }
}

TEST_F(BinaryLayout, ACutRecordIsReportedOnce) {
    Record loaded;
    // The length 50 is past the end of "Ann", so the load stops at "word".
    auto stream = platform::Stream::fromBytes(Bytes().i32(7).i32(0).i32(50).text("Ann"));
    SerializerHandle reader(loaded.bind(Serializer::create(stream.get(), 1)));
    ::testing::internal::CaptureStdout();
    reader->load();
    const std::string out = ::testing::internal::GetCapturedStdout();
    // One line names only the first damaged value, "word", and nothing more is printed for the
    // values after it.
    EXPECT_EQ(out, "The saved value \"word\" ends too early; it and the values after it keep "
                   "their defaults\n");
}

TEST(SerializerReset, DefaultsFollowTheirTypesRules) {
    std::string kept = "old";
    std::string replaced = "old";
    std::int32_t no_default = 5;
    std::vector<std::string> names = {"a", "b", "c"};
    std::vector<std::int32_t> untouched = {1, 2};
    std::vector<std::int32_t> longer_default = {1, 2};
    // Created with an empty path, so `load` has nothing to read and only resets the bound values.
    SerializerHandle s(Serializer::create("", 1));
    s->bindString(&kept, "kept", "")
        ->bindString(&replaced, "replaced", "new")
        ->bindInt(&no_default, "no_default")
        ->bindStringArray(&names, "names", {"x"})
        ->bindIntArray(&untouched, "untouched", {})
        ->bindIntArray(&longer_default, "longer", {7, 8, 9});
    EXPECT_EQ(s->load(), 0); // no target: only the reset happens
    // An empty string default leaves the string unchanged.
    EXPECT_EQ(kept, "old");
    EXPECT_EQ(replaced, "new");
    // An int bound without a default box keeps its value through the reset.
    EXPECT_EQ(no_default, 5);
    // A default shorter than the string array fills the array's remaining entries with empty
    // strings and keeps its size of three.
    EXPECT_EQ(names, (std::vector<std::string>{"x", "", ""}));
    // An empty int array default leaves the array unchanged, unlike the string array above.
    EXPECT_EQ(untouched, (std::vector<std::int32_t>{1, 2}));
    // A longer default is cut to the array's size of two.
    EXPECT_EQ(longer_default, (std::vector<std::int32_t>{7, 8}));
}

TEST(SerializerPools, FreeingGivesBackTheSerializersAndTheirDefaults) {
    auto& boxes = PoolOfTIntBox::instance();
    auto& serializers = PoolOfSerializer::instance();
    // Counts objects a pool has created that are not back in it.
    auto inUse = [](auto& pool) { return pool.created() - static_cast<std::size_t>(pool.count()); };
    const auto boxes_before = inUse(boxes);
    const auto serializers_before = inUse(serializers);
    std::int32_t a = 0;
    std::int32_t b = 0;
    Serializer* s = Serializer::create("", 1);
    s->bindInt(&a, "a", TIntBox::Create(1))->bindInt(&b, "b", TIntBox::Create(2));
    // Freeing the serializer must also return both `TIntBox` defaults it was given, which puts
    // both pools back at their earlier counts.
    s->free();
    EXPECT_EQ(inUse(boxes), boxes_before);
    EXPECT_EQ(inUse(serializers), serializers_before);
}
