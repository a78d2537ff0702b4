/*
 * Exercises FMap, a keyed store whose values can be ints, floats, strings, int lists or pooled
 * objects, through its typed getters, its replacement rules and its text and file round trips.
 * MapHandle frees the map when a test ends. errorOf turns a thrown runtime_error into its message,
 * so each failure text can be compared exactly.
 */
#include "framework/serialize/FMap.h"
#include "framework/pools/PArray.h"
#include "framework/serialize/OptionalFloat.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TIntBox.h"
#include "tests/serialize/SerializeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Owns one map for the scope of a test; copying is deleted so the map is freed exactly once.
struct MapHandle {
    MapHandle() : map(FMap::create()) {}
    ~MapHandle() { map->free(); }
    MapHandle(const MapHandle&) = delete;
    MapHandle& operator=(const MapHandle&) = delete;
    FMap* operator->() const { return map; }
    FMap* map;
};

FMapValue object(ObjectFree* o) {
    return FMapValue{o};
}

// Returns the message of a runtime_error thrown by the call, or "(no error)" when the call returns
// normally; other exception types are not caught.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no error)";
}

using FMapFiles = SerializeFolder;

} // namespace

TEST(FMapValues, GettersCheckPresenceAndType) {
    MapHandle m;
    m->set_int("lives", 5);
    m->set_float("volume", 0.5f);
    m->insert("colour", object(OptionalInt::newSome(13)));
    m->insert("none", object(OptionalInt::newNone()));
    m->insert("gain", object(OptionalFloat::newSome(2.0f)));
    m->insert("name", FMapValue{std::string("Ann")});

    EXPECT_EQ(m->get_int("lives"), 5);
    EXPECT_EQ(m->get_int("colour"), 13);
    EXPECT_EQ(m->get_float("volume"), 0.5f);
    EXPECT_EQ(m->get_float("gain"), 2.0f);
    // Each getter error names the key and the reason: the key is missing, its optional is empty,
    // or its value is the wrong kind for that getter.
    EXPECT_EQ(errorOf([&] { m->get_int("missing"); }), "No value for key: missing");
    EXPECT_EQ(errorOf([&] { m->get_int("none"); }), "Empty value for key: none");
    EXPECT_EQ(errorOf([&] { m->get_int("volume"); }), "Wrong type (Int) for key: volume");
    EXPECT_EQ(errorOf([&] { m->get_float("name"); }), "Wrong type (Float) for key: name");
    EXPECT_EQ(errorOf([&] { m->get_as_string("none"); }), "Wrong type (as String) for key: none");
}

TEST(FMapValues, ReplacingFreesTheOldBoxAndAnEmptyValueRemovesTheKey) {
    auto& pool = PoolOfTIntBox::instance();
    // Pool created() minus count(); the test only compares this against its starting value, so
    // boxes held by other tests do not matter.
    auto inUse = [&] { return pool.created() - static_cast<std::size_t>(pool.count()); };
    MapHandle m;
    const auto before = inUse();
    m->set_int("a", 1);
    m->set_int("a", 2);
    // Replacing "a" gives its first box back, so two set_int calls leave one box more than before,
    // not two.
    EXPECT_EQ(inUse(), before + 1);
    EXPECT_EQ(m->get_int("a"), 2);
    TIntBox* same = TIntBox::Create(3);
    m->insert("b", object(same));
    m->insert("b", object(same)); // storing it again keeps it alive
    EXPECT_TRUE(same->inUse());
    m->insert("a", FMapValue{std::string()});
    EXPECT_FALSE(m->has("a"));
    // After "b" the count stood at before + 2; the empty string removed "a" and released its box,
    // leaving before + 1 for the box "b" still holds.
    EXPECT_EQ(inUse(), before + 1);
}

TEST(FMapText, WritesEveryKindAndLoadsItBack) {
    MapHandle m;
    m->set_int("count", -3);
    m->set_float("volume", 0.5f);
    m->insert("name", FMapValue{std::string("Ann Lee")});
    m->insert("levels", FMapValue{std::vector<std::int32_t>{3, 0, 2}});
    PArray* boxes = PArray::Strong();
    boxes->add(TIntBox::Create(1));
    boxes->add(TIntBox::Create(2));
    m->insert("boxes", object(boxes));
    const std::string text = m->to_str();
    // Keys come out in sorted order, one "key = value" line each, with lists in brackets and
    // floats to nine significant digits.
    EXPECT_EQ(text, "boxes = [ 1, 2 ]\n"
                    "count = -3\n"
                    "levels = [ 3, 0, 2 ]\n"
                    "name = Ann Lee\n"
                    "volume = 0.500000000\n");

    MapHandle loaded;
    // The appended text adds a nested list, a blank line and a line without "=", which is skipped:
    // the five saved keys plus "nested" give a size of 6.
    loaded->load_str(text + "nested = [ [ 1, 2.5 ], x ]\n\nno value here\n");
    EXPECT_EQ(loaded->get_int("count"), -3);
    EXPECT_EQ(loaded->get_float("volume"), 0.5f);
    EXPECT_EQ(loaded->get_as_string("levels"), "[ 3, 0, 2 ]");
    // 2.5 inside a list comes back as 2.50000000, nine significant digits, like the top-level 0.5.
    EXPECT_EQ(loaded->get_as_string("nested"), "[ [ 1, 2.50000000 ], x ]");
    EXPECT_EQ(loaded->size(), 6u);
}

TEST(FMapText, AValueThatIsNothingAddsNothing) {
    MapHandle m;
    m->set_int("kept", 1);
    // The tab in the second value makes the whole string fail, so "a", read before it, is not
    // kept, while keys already in the map survive.
    EXPECT_EQ(errorOf([&] { m->load_str("a = 1\nb = tab\there\n"); }), "Can't load from string");
    EXPECT_FALSE(m->has("a"));
    EXPECT_EQ(m->get_int("kept"), 1);
}

TEST_F(FMapFiles, SaveReplacesTheWholeFileAndABadFileLoadsEmpty) {
    writeText(path("map.txt"), std::string(200, 'x'));
    MapHandle m;
    m->set_int("a", 1);
    // Saving into a folder that does not exist yet succeeds.
    ASSERT_TRUE(m->save_file(path("sub/map.txt")));
    ASSERT_TRUE(m->save_file(path("map.txt")));
    // The old 200-byte file is replaced entirely; nothing of its tail is left.
    EXPECT_EQ(readText(path("map.txt")), "a = 1\n");
    ASSERT_TRUE(m->load_file(path("sub/map.txt")));
    EXPECT_EQ(m->get_int("a"), 1);

    writeText(path("bad.txt"), std::string("a = \x01\n"));
    ::testing::internal::CaptureStdout();
    // A refused file and a missing one both return false and print a message; the map ends empty,
    // so the earlier "a" is gone too.
    EXPECT_FALSE(m->load_file(path("bad.txt")));
    EXPECT_FALSE(m->load_file(path("missing.txt")));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Can't load"), std::string::npos);
    EXPECT_NE(out.find("Can't read"), std::string::npos);
    EXPECT_EQ(m->size(), 0u);
}
