/*
 * Tests LevelSerializer, the binary record of a level in progress that a profile Serializer stores
 * after its other values. A record built over a LevelStateSource captures the game when it is
 * written or when load_game_state is called; one built with nullptr only reads. The tests check
 * write and read round trips, that a cut or nonsensical record is dropped whole with a printed
 * message, that freed records come back from their pool reset, and that a profile saved from the
 * menus keeps the record it loaded. Records are compared through recordBytes against byte lists
 * built with Bytes.
 */
#include "puzzle/LevelSerializer.h"
#include "framework/serialize/Serializer.h"
#include "framework/serialize/TIntBox.h"
#include "tests/serialize/SerializeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The running game as the record queries it.
struct FakeGame : LevelStateSource {
    // The defaults describe level 12 being played with level 13 next; kLevel12 is what they write.
    std::int32_t level_num = 12;
    std::int32_t next_level = 13;
    std::int32_t level_end = 0;
    std::int32_t is_shown = 1;
    std::vector<std::int32_t> stars = {1, 0, 0};
    std::vector<std::int32_t> mistakes = {1, 1, 0, 0, 0}; // two lanterns out
    std::vector<std::int32_t> hints = {1, 1, 1, 0, 1};    // one fairy called
    // Cells opened per layer, as OpenedCell triples; the second layer has none.
    std::vector<std::vector<OpenedCell>> layers = {{{3, 4, 1}, {0, 0, 0}, {19, 14, 1}}, {}};
    std::int32_t layer_index = 1;

    std::int32_t levelNum() const override { return level_num; }
    std::int32_t nextLevel() const override { return next_level; }
    std::int32_t levelEnd() const override { return level_end; }
    std::int32_t isShown() const override { return is_shown; }
    std::int32_t isStarExist(std::int32_t i) const override { return stars.at(i); }
    std::int32_t mistakes_capacity() const override {
        return static_cast<std::int32_t>(mistakes.size());
    }
    std::int32_t isMistake(std::int32_t i) const override { return mistakes.at(i); }
    std::int32_t hints_capacity() const override { return static_cast<std::int32_t>(hints.size()); }
    std::int32_t isHintAvailable(std::int32_t i) const override { return hints.at(i); }
    std::int32_t layerCount() const override { return static_cast<std::int32_t>(layers.size()); }
    std::vector<OpenedCell> openedCells(std::int32_t layer) const override {
        return layers.at(layer);
    }
    std::int32_t layerIndex() const override { return layer_index; }
};

// The same game after a restart: nothing in play, nothing ended.
FakeGame inMenus() {
    // Zero level number and nothing shown; every other field keeps its default.
    FakeGame game;
    game.is_shown = 0;
    game.level_end = 0;
    game.level_num = 0;
    return game;
}

// The exact little-endian bytes the default FakeGame writes; every round-trip test compares
// against it, so a change to the record layout must change this list too.
const std::vector<std::uint8_t> kLevel12 = Bytes()
                                               .i32(LevelSerializer::MAGIC)
                                               .i32(12)
                                               .i32(3)
                                               .u8(1)
                                               .u8(0)
                                               .u8(0)
                                               .i32(5)
                                               .u8(1)
                                               .u8(1)
                                               .u8(0)
                                               .u8(0)
                                               .u8(0)
                                               .i32(5)
                                               .u8(1)
                                               .u8(1)
                                               .u8(1)
                                               .u8(0)
                                               .u8(1)
                                               .u8(2)
                                               .i32(3)
                                               .u8(3)
                                               .u8(4)
                                               .u8(1)
                                               .u8(0)
                                               .u8(0)
                                               .u8(0)
                                               .u8(19)
                                               .u8(14)
                                               .u8(1)
                                               .i32(0)
                                               .u8(1);

// What a record holds, compared through the bytes it would store.
void expectEmpty(const LevelSerializer& record) {
    EXPECT_TRUE(record.isEmpty());
}

void expectLevel12(const LevelSerializer& record) {
    EXPECT_FALSE(record.isEmpty());
    // Comparing the whole byte list checks every stored field at once, opened cells included.
    EXPECT_EQ(record.recordBytes(), kLevel12);
}

// Writes the record into an empty memory stream and returns what the stream holds; kept, when
// given, receives the return value of write_bin.
std::vector<std::uint8_t> written(LevelSerializer& record, std::int32_t* kept = nullptr) {
    auto stream = platform::Stream::fromBytes({});
    const std::int32_t result = record.write_bin(stream.get());
    if (kept) *kept = result;
    return stream->bytes();
}

std::string readCapturingOutput(LevelSerializer& record, const std::vector<std::uint8_t>& bytes) {
    auto stream = platform::Stream::fromBytes(bytes);
    ::testing::internal::CaptureStdout();
    record.read_bin(stream.get());
    // read_bin reports bad data through printed text rather than by leaving the stream failed; the
    // tests rely on this to check what was printed.
    EXPECT_FALSE(stream->failed());
    return ::testing::internal::GetCapturedStdout();
}

// A profile in the shape of the real one: option ints, the stars per
// level, then the level record last.
struct Profile {
    std::int32_t help_mono = 1;
    std::int32_t auto_cross = 1;
    std::vector<std::int32_t> levels = std::vector<std::int32_t>(4);

    // The record is bound last, so it reads and writes the tail of the profile; the two ints and
    // the four-int array put 28 bytes (4 + 4 + 4 + 16) ahead of it, as the save test checks.
    Serializer* bind(Serializer* s, LevelSerializer* record) {
        return s->bindInt(&help_mono, "help_mono", TIntBox::Create(1))
            ->bindInt(&auto_cross, "auto_cross", TIntBox::Create(1))
            ->bindIntArray(&levels, "levels", {0, 0, 0, 0})
            ->bindCustomSerializer(record);
    }
};

using LevelRecordFile = SerializeFolder;

} // namespace

TEST(LevelRecord, ALevelInProgressWritesAndReadsBackCellForCell) {
    FakeGame game;
    LevelSerializer* record = LevelSerializer::create(&game);
    std::int32_t kept = -1;
    EXPECT_EQ(written(*record, &kept), kLevel12);
    EXPECT_EQ(kept, 0);
    expectLevel12(*record); // the capture stays in the record

    LevelSerializer* restored = LevelSerializer::create(nullptr);
    // A whole valid record prints nothing.
    EXPECT_EQ(readCapturingOutput(*restored, kLevel12), "");
    expectLevel12(*restored);
    // Reading the same record again replaces the arrays rather than adding.
    readCapturingOutput(*restored, kLevel12);
    expectLevel12(*restored);
    record->free();
    restored->free();
    // free resets the record: it reports empty afterwards.
    expectEmpty(*restored);
}

TEST(LevelRecord, CaptureWithoutWriting) {
    FakeGame game;
    LevelSerializer* record = LevelSerializer::create(&game);
    record->load_game_state();
    expectLevel12(*record);
    record->free();
}

TEST(LevelRecord, AnEndedLevelSavesAFreshStartOfTheNextOrNoRecord) {
    struct Case {
        const char* what;
        std::int32_t level_num;
        std::int32_t next_level;
        std::vector<std::uint8_t> bytes;
    };
    // The fresh start of level 61 that winning level 60 saves.
    const std::vector<std::uint8_t> next61 = Bytes()
                                                 .i32(LevelSerializer::MAGIC)
                                                 .i32(61)
                                                 .i32(3)
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(1)
                                                 .i32(5)
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(1)
                                                 .i32(5)
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(0)
                                                 .u8(0);
    // Only a played level writes anything: with next level 0 a single zero stands where the magic
    // belongs, and with level_num 0 the stream stays empty.
    const std::vector<Case> cases = {
        {"won with a next level", 60, 61, next61},
        {"no next level: a zero where the magic belongs", 60, 0, Bytes().i32(0)},
        {"no level was played", 0, 61, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeGame game;
        game.level_end = 1;
        game.level_num = c.level_num;
        game.next_level = c.next_level;
        LevelSerializer* record = LevelSerializer::create(&game);
        EXPECT_EQ(written(*record), c.bytes);

        LevelSerializer* restored = LevelSerializer::create(nullptr);
        readCapturingOutput(*restored, c.bytes);
        // Only the won-with-next case reads back as a record; the lone zero and the empty stream
        // both leave it empty.
        if (c.next_level >= 1 && c.level_num > 0) {
            EXPECT_EQ(restored->recordBytes(), c.bytes);
        } else {
            expectEmpty(*restored);
        }
        record->free();
        restored->free();
    }
}

TEST(LevelRecord, ARecordCutAnywhereIsDiscardedWhole) {
    // Every prefix from one byte up to one byte short of the whole record.
    for (std::size_t cut = 1; cut < kLevel12.size(); ++cut) {
        SCOPED_TRACE(cut);
        LevelSerializer* record = LevelSerializer::create(nullptr);
        // Loads the full record first, so the test also shows that a failed read clears what was
        // there.
        readCapturingOutput(*record, kLevel12);
        const std::vector<std::uint8_t> bytes(kLevel12.begin(), kLevel12.begin() + cut);
        EXPECT_EQ(readCapturingOutput(*record, bytes), "TStreamException\n");
        expectEmpty(*record);
        record->free();
    }
}

TEST(LevelRecord, ImpossibleCountsAndForeignDataGiveAnEmptyRecord) {
    // Magic and level 12: the start of a valid record, before the counts that each bad case
    // spoils.
    const auto head = [] { return Bytes().i32(LevelSerializer::MAGIC).i32(12); };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string output;
    };
    // Empty input and a wrong magic are dropped silently, while impossible counts print
    // TStreamException; a count past the end asks for more bytes than follow, such as 0x7FFFFFFF
    // lanterns with one byte left.
    std::vector<Case> cases = {
        {"nothing left", {}, ""},
        {"wrong magic", Bytes().i32(0x12345678).i32(12), ""},
        {"negative star count", head().i32(-1), "TStreamException\n"},
        {"lantern count past the end", head().i32(0).i32(0x7FFFFFFF).u8(1), "TStreamException\n"},
        {"cell count past the end",
         head().i32(0).i32(0).i32(0).u8(1).i32(0x40000000).u8(1).u8(1).u8(1), "TStreamException\n"},
        {"negative cell count", head().i32(0).i32(0).i32(0).u8(1).i32(-5).u8(0),
         "TStreamException\n"},
    };
    // Whole records naming no level: the game would compute with the number.
    for (const std::int32_t level : {INT32_MIN, INT32_MIN + 1, -1, 0, 10000, INT32_MAX}) {
        // Each otherwise well-formed record naming one of these levels is dropped with a message
        // naming it; 0, the negatives and 10000 are all refused, whereas 12 and 61 are accepted
        // elsewhere.
        cases.push_back(
            {"a record of no level",
             Bytes().i32(LevelSerializer::MAGIC).i32(level).i32(0).i32(0).i32(0).u8(0).u8(0),
             "The saved level record names level " + std::to_string(level) +
                 ", which no level has; it is dropped.\n"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelSerializer* record = LevelSerializer::create(nullptr);
        EXPECT_EQ(readCapturingOutput(*record, c.bytes), c.output);
        expectEmpty(*record);
        record->free();
    }
}

// Whoever lets go of a record, its holder or the profile it is bound into,
// gives it back to its pool; the next record is that one, as new: no level
// and nothing of the last user's.
TEST(LevelRecord, AFreedRecordGoesBackToItsPoolAndComesBackAsNew) {
    // created() counts the records the pool has made; if it stays unchanged across the create
    // below, the freed record was reused.
    auto& pool = PoolOfLevelSerializer::instance();
    const std::pair<const char*, bool> ways[] = {{"freed by its holder", false},
                                                 {"freed with its profile", true}};
    for (const auto& [what, with_profile] : ways) {
        SCOPED_TRACE(what);
        FakeGame game;
        LevelSerializer* record = LevelSerializer::create(&game);
        record->load_game_state();
        expectLevel12(*record);
        if (with_profile) {
            Profile profile;
            // The handle frees the serializer at the end of this block, and with it the record
            // bound into it.
            SerializerHandle s(profile.bind(Serializer::create("", 1), record));
        } else {
            record->free();
        }
        EXPECT_FALSE(record->inUse());
        const auto created = pool.created();
        LevelSerializer* next = LevelSerializer::create(nullptr);
        // The freed record is handed out again rather than a new one being made.
        EXPECT_EQ(next, record);
        EXPECT_EQ(pool.created(), created);
        // What a fresh record stores; none of level 12's state survives the trip through the pool.
        const std::vector<std::uint8_t> nothing = Bytes()
                                                      .i32(LevelSerializer::MAGIC)
                                                      .i32(-1)
                                                      .i32(3)
                                                      .u8(0)
                                                      .u8(0)
                                                      .u8(0)
                                                      .i32(0)
                                                      .i32(0)
                                                      .u8(0)
                                                      .u8(0);
        EXPECT_EQ(next->recordBytes(), nothing);
        next->free();
    }
}

TEST(LevelRecord, HasNoTextForm) {
    LevelSerializer* record = LevelSerializer::create(nullptr);
    // The record has no text form: both to_str and from_str throw runtime_error.
    EXPECT_THROW(record->to_str(), std::runtime_error);
    try {
        record->from_str("12");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Not implemented yet");
    }
}

TEST_F(LevelRecordFile, SavingFromTheMenusKeepsTheStoredRecordByteForByte) {
    FakeGame playing;
    LevelSerializer* record = LevelSerializer::create(&playing);
    Profile profile;
    // Bound over a game in play, so saving captures level 12 into the record.
    SerializerHandle s(profile.bind(Serializer::create("", 1), record));
    profile.levels = {3, 2, 0, 0};
    ASSERT_EQ(s->save_to(path("Ann.hgp")), 1);
    const auto stored = readBytes(path("Ann.hgp"));
    // The 28 bytes of options and levels come first, then the record at the very end of the file.
    ASSERT_EQ(stored.size(), 4 + 4 + 4 + 16 + kLevel12.size());
    EXPECT_TRUE(std::equal(kLevel12.begin(), kLevel12.end(), stored.end() - kLevel12.size()));

    // After a restart: the profile is loaded, then saved from the menus
    // (twice, as options dialogs do) before any level is played.
    FakeGame menus = inMenus();
    // A record over a game in the menus: level_num 0 and nothing shown.
    LevelSerializer* later = LevelSerializer::create(&menus);
    Profile reloaded;
    SerializerHandle s2(reloaded.bind(Serializer::create("", 1), later));
    ASSERT_EQ(s2->load_from(path("Ann.hgp")), 1);
    // Loading fills the record from the file even though the game behind it is idle.
    expectLevel12(*later);
    reloaded.auto_cross = 0;
    ASSERT_EQ(s2->save_to(path("Ann.hgp")), 1);
    // Both saves store the loaded level 12 rather than capturing the idle game.
    ASSERT_EQ(s2->save_to(path("Ann.hgp")), 1);

    auto expected = stored;
    // help_mono takes bytes 0 to 3, so auto_cross starts at byte 4; little-endian, its new value 0
    // changes only that byte.
    expected[4] = 0; // auto_cross, the only change
    EXPECT_EQ(readBytes(path("Ann.hgp")), expected);
    expectLevel12(*later);
}

TEST_F(LevelRecordFile, AProfileEndingAfterTheOptionsHasAnEmptyRecord) {
    // help_mono 0, auto_cross 1, a count of four, then four 3s, with no record bytes after them.
    writeBytes(path("Ann.hgp"), Bytes().i32(0).i32(1).i32(4).i32(3).i32(3).i32(3).i32(3));
    FakeGame menus = inMenus();
    LevelSerializer* record = LevelSerializer::create(&menus);
    // Fills the record first, so the load must clear it.
    readCapturingOutput(*record, kLevel12); // something to forget
    Profile profile;
    SerializerHandle s(profile.bind(Serializer::create(path("Ann.hgp"), 1), record));
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(s->load(), 1);
    // Running out of data exactly where the record begins prints nothing and still counts as a
    // successful load.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(profile.help_mono, 0);
    EXPECT_EQ(profile.levels, (std::vector<std::int32_t>{3, 3, 3, 3}));
    expectEmpty(*record);
}
