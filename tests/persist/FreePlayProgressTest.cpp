// A player's free-play record: kept across runs, never lost to a damaged
// file, and tied to its player through renames and deletion.
#include "persist/FreePlayProgress.h"
#include "framework/serialize/TIntBox.h"
#include "persist/FreePlayProgressFile.h"
#include "persist/FreePuzzleScore.h"
#include "tests/persist/OptionsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Fixture over OptionsFolder, which supplies file(), data, root and the byte and text helpers used
// below.
class FreePlay : public OptionsFolder {
protected:
    std::string recordFile(const std::string& player) const { return file(player + ".hfp"); }

    // A record with something in every part.
    static FreePlayProgress filled(const std::string& path) {
        // Loading starts from whatever is at the path, and from defaults when nothing is there, so
        // the values below are exact only on a path with no record yet.
        FreePlayProgress progress = FreePlayProgress::loadFrom(path);
        // Two wins at the same monochrome size, so the round trip shows counts add up to 2 instead
        // of acting as a flag.
        progress.noteSolved(FreePuzzleKind::Monochrome, 10, 10);
        progress.noteSolved(FreePuzzleKind::Monochrome, 10, 10);
        // A colour win at a non-square size, so both the kind and the width-then-height order must
        // survive saving.
        progress.noteSolved(FreePuzzleKind::Color, 20, 15);
        progress.noteImportedStars("heart.non#0123456789abcdef", 2);
        progress.setLastChoices({FreePuzzleKind::Color, 15, 10, 6, 2});
        return progress;
    }
};

// Little-endian int32 values.
std::vector<std::uint8_t> ints(std::initializer_list<std::int32_t> values) {
    std::vector<std::uint8_t> out;
    for (std::int32_t v : values)
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
    return out;
}

std::vector<std::uint8_t> join(std::vector<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

const std::vector<std::uint8_t> MAGIC = {'T', 'T', 'F', 'P'};

} // namespace

TEST_F(FreePlay, RecordComesBackAsItWasSaved) {
    const FreePlayProgress fresh = FreePlayProgress::loadFrom(recordFile("Ann"));
    EXPECT_EQ(fresh.lastChoices(), SavedFreePlayChoices{});
    EXPECT_EQ(fresh.solvedCount(FreePuzzleKind::Monochrome), 0);
    EXPECT_EQ(fresh.importedStars("heart.non#0123456789abcdef"), -1);

    // save() writes to the path the record was loaded from; the checks below read that same file
    // back.
    ASSERT_TRUE(filled(recordFile("Ann")).save());
    const FreePlayProgress back = FreePlayProgress::loadFrom(recordFile("Ann"));
    EXPECT_EQ(back.solvedCount(FreePuzzleKind::Monochrome, 10, 10), 2);
    EXPECT_EQ(back.solvedCount(FreePuzzleKind::Color, 20, 15), 1);
    EXPECT_EQ(back.solvedCount(FreePuzzleKind::Color, 10, 10), 0);
    EXPECT_EQ(back.solvedCount(FreePuzzleKind::Monochrome), 2);
    EXPECT_EQ(back.importedStars("heart.non#0123456789abcdef"), 2);
    EXPECT_EQ(back.importedStars("heart.non#fedcba9876543210"), -1); // the same name, edited
    EXPECT_EQ(back.lastChoices(), (SavedFreePlayChoices{FreePuzzleKind::Color, 15, 10, 6, 2}));
    // Re-encoding the loaded record reproduces the file byte for byte, so nothing is lost or
    // reordered between load and save.
    EXPECT_EQ(readBytes(recordFile("Ann")), FreePlayProgressFile::encode(back));
}

TEST_F(FreePlay, StarsKeepTheBestAndValuesStayInRange) {
    FreePlayProgress progress = FreePlayProgress::loadFrom(recordFile("Ann"));
    // The return value is true only when the stored value changes: 1 is new (true), 0 is below the
    // best (false), and 9 beats it (true) but is capped.
    EXPECT_TRUE(progress.noteImportedStars("a", 1));
    EXPECT_FALSE(progress.noteImportedStars("a", 0));
    EXPECT_TRUE(progress.noteImportedStars("a", 9));
    // 9 is capped at 3.
    EXPECT_EQ(progress.importedStars("a"), 3);
    // -4 is raised to 0 and still returns true, because a 0 replaces an absent entry (-1).
    EXPECT_TRUE(progress.noteImportedStars("lost", -4));
    EXPECT_EQ(progress.importedStars("lost"), 0);
    // An empty key and a key one byte over MAX_KEY_BYTES are refused.
    EXPECT_FALSE(progress.noteImportedStars("", 3));
    EXPECT_FALSE(
        progress.noteImportedStars(std::string(FreePlayProgress::MAX_KEY_BYTES + 1, 'k'), 3));

    for (auto [w, h] : {std::pair{0, 5}, {21, 5}, {5, 16}, {-1, -1}})
        progress.noteSolved(FreePuzzleKind::Monochrome, w, h);
    // A value outside the enum is dropped instead of being counted.
    progress.noteSolved(static_cast<FreePuzzleKind>(7), 5, 5); // no kind: would damage the file
    // None of the five calls above counted anything.
    EXPECT_EQ(progress.solvedCount(FreePuzzleKind::Monochrome), 0);

    // Choices are clamped, not refused: the unknown kind becomes Monochrome, 99 becomes 20, -3
    // becomes 1, and the last two fields 0 and 5 become 1 and 2.
    progress.setLastChoices({static_cast<FreePuzzleKind>(7), 99, -3, 0, 5});
    EXPECT_EQ(progress.lastChoices(),
              (SavedFreePlayChoices{FreePuzzleKind::Monochrome, 20, 1, 1, 2}));

    ASSERT_TRUE(progress.save());
    EXPECT_EQ(FreePlayProgress::loadFrom(recordFile("Ann")).importedStars("a"), 3);
    // A default-constructed record has no path, so save() returns false instead of writing.
    EXPECT_FALSE(FreePlayProgress().save()); // kept nowhere
}

TEST_F(FreePlay, DamagedRecordIsKeptAsideAndThePlayerStartsAfresh) {
    // In-range choices (five int32s) and zero solved and imported counts, reused by most cases;
    // the cases lay out magic, version, choices, solved entries of four ints, then imported
    // entries of key length, key bytes and stars.
    const auto choices = ints({0, 10, 10, 4, 1});
    const auto noEntries = ints({0, 0});
    // Each case gives a trace name, the exact file bytes, and a phrase the load's output must
    // contain.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* said;
    } cases[] = {
        {"empty", {}, "does not start like"},
        {"junk", {'G', 'I', 'F', '8', '9', 'a', 0, 1}, "does not start like"},
        {"later version", join({MAGIC, ints({2}), choices, noEntries}), "version 2"},
        {"cut short", join({MAGIC, ints({1}), choices, ints({1, 0, 5})}), "cut short"},
        {"bytes after the end", join({MAGIC, ints({1}), choices, noEntries, {0}}),
         "1 bytes follow"},
        {"choices out of range", join({MAGIC, ints({1, 0, 10, 99, 4, 1}), noEntries}),
         "last choices"},
        {"size too large", join({MAGIC, ints({1}), choices, ints({1, 0, 21, 5, 1, 0})}),
         "solved entry 0"},
        {"a size twice", join({MAGIC, ints({1}), choices, ints({2, 0, 5, 5, 1, 0, 5, 5, 2, 0})}),
         "solved entry 1"},
        {"four stars", join({MAGIC, ints({1}), choices, ints({0, 1, 1}), {'k'}, ints({4})}),
         "imported puzzle 0"},
        {"a billion keys", join({MAGIC, ints({1}), choices, ints({0, 1000000000})}),
         "1000000000 imported"},
        {"endless key", join({MAGIC, ints({1}), choices, ints({0, 1, 0x7fffffff})}),
         "key of 2147483647 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is recreated so the previous case's record and .bad copy cannot affect this
        // one.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        writeBytes(recordFile("Ann"), c.bytes);

        ::testing::internal::CaptureStdout();
        // loadFrom reports a damaged file on stdout, so the output is captured to check the reason
        // and the "moved aside" notice.
        FreePlayProgress progress = FreePlayProgress::loadFrom(recordFile("Ann"));
        const std::string said = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("moved aside"), std::string::npos) << said;
        // The damaged bytes are kept unchanged in "<record>.bad" and not deleted.
        EXPECT_EQ(readBytes(recordFile("Ann") + ".bad"), c.bytes);
        // The returned record is fresh, as if no file had existed.
        EXPECT_EQ(progress.lastChoices(), SavedFreePlayChoices{});
        EXPECT_EQ(progress.solvedCount(FreePuzzleKind::Monochrome), 0);

        // After the bad file is moved, a normal save must work at the original path.
        progress.noteSolved(FreePuzzleKind::Monochrome, 5, 5);
        ASSERT_TRUE(progress.save());
        EXPECT_EQ(FreePlayProgress::loadFrom(recordFile("Ann"))
                      .solvedCount(FreePuzzleKind::Monochrome, 5, 5),
                  1);
        // Saving the new record leaves the .bad copy as it was.
        EXPECT_EQ(readBytes(recordFile("Ann") + ".bad"), c.bytes);
    }
}

TEST_F(FreePlay, NeitherALinkNorAFolderIsReadOrReplaced) {
    // A file outside the data folder; it must stay unchanged.
    const std::string outside = (root / "outside.txt").string();
    writeText(outside, "not the game's");
    // Ann's record is a symlink and Bob's is a folder; neither may be read or written through.
    std::filesystem::create_symlink(outside, recordFile("Ann"));
    std::filesystem::create_directories(recordFile("Bob"));

    ::testing::internal::CaptureStdout();
    // Loading moves each aside to ".bad" and starts fresh, so the wins from filled() land in new
    // regular files.
    FreePlayProgress ann = filled(recordFile("Ann"));
    FreePlayProgress bob = filled(recordFile("Bob"));
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("links are not followed"), std::string::npos) << said;
    EXPECT_NE(said.find("it is a folder"), std::string::npos) << said;
    EXPECT_TRUE(ann.save());
    EXPECT_TRUE(bob.save());
    // Nothing was written through the link.
    EXPECT_EQ(readText(outside), "not the game's");
    EXPECT_TRUE(std::filesystem::is_symlink(recordFile("Ann") + ".bad"));
    EXPECT_TRUE(std::filesystem::is_directory(recordFile("Bob") + ".bad"));
    // The new regular file holds filled()'s one colour win, not the link target's text.
    EXPECT_EQ(FreePlayProgress::loadFrom(recordFile("Ann")).solvedCount(FreePuzzleKind::Color), 1);
}

TEST_F(FreePlay, RecordFollowsItsPlayer) {
    // Two players with Ann current, so loadForCurrentPlayer resolves to Ann's record path.
    writeSettings({"Ann", "Bob"});
    TOptions* o = openStore();
    FreePlayProgress ann = FreePlayProgress::loadForCurrentPlayer();
    EXPECT_EQ(ann.path(), recordFile("Ann"));
    ASSERT_TRUE(filled(ann.path()).save());
    // Bob gets an empty saved record whose bytes later show that renaming and deleting Ann leave
    // it alone.
    ASSERT_TRUE(FreePlayProgress::loadFrom(recordFile("Bob")).save());
    const std::vector<std::uint8_t> bob = readBytes(recordFile("Bob"));
    o->_save_profile();
    const std::vector<std::uint8_t> profile = readBytes(profileFile("Ann"));

    // Renamed: the record goes with the new name; a stray file under that
    // name is kept aside, not replaced.
    writeText(recordFile("Anna"), "stray");
    // update_names takes eight slot inputs; slot 0 renames Ann to Anna, slot 1 keeps Bob, and the
    // rest stay empty.
    std::vector<PlayerNameInput> inputs(8);
    inputs[0] = {"Anna", true};
    inputs[1].text = "Bob";
    // The record moves to the new name; the stray file under that name is moved to .bad and not
    // overwritten.
    ASSERT_TRUE(o->update_names(inputs));
    EXPECT_FALSE(exists(recordFile("Ann")));
    EXPECT_EQ(readText(recordFile("Anna") + ".bad"), "stray");
    // loadForCurrentPlayer follows the current player, so it must be switched to the new name.
    o->setPlayer("Anna");
    const FreePlayProgress anna = FreePlayProgress::loadForCurrentPlayer();
    EXPECT_EQ(anna.path(), recordFile("Anna"));
    EXPECT_EQ(anna.solvedCount(FreePuzzleKind::Monochrome, 10, 10), 2);
    EXPECT_EQ(readBytes(profileFile("Ann")), profile); // the profile file as it was
    EXPECT_EQ(readBytes(recordFile("Bob")), bob);

    // Deleted: the record goes with the player, the other player's stays.
    TIntBox* slot = TIntBox::Create(0);
    // The slot index to delete is passed in a TIntBox that the caller frees; slot 0 is Anna.
    o->onDeletePlayer(slot, nullptr);
    slot->free();
    EXPECT_FALSE(exists(recordFile("Anna")));
    EXPECT_EQ(readBytes(recordFile("Bob")), bob);
    // With Anna deleted, the current player's record path becomes Bob's.
    EXPECT_EQ(FreePlayProgress::loadForCurrentPlayer().path(), recordFile("Bob"));
}

TEST_F(FreePlay, TheStoreCountsEachFreeWinAndSavesItAtOnce) {
    writeSettings({"Ann", "Bob"});
    TOptions* o = openStore();
    // The store's record is bound to the current player when the store opens.
    ASSERT_EQ(o->freePlay().path(), recordFile("Ann"));
    struct Win {
        std::string puzzle;
        bool from_file;
        bool color;
        std::int32_t width, height, stars;
    };
    const std::string heart = "heart.non#0123456789abcdef";
    // Two monochrome 10x10 wins (3 and 0 stars both count), one colour 15x10 win, and the same
    // imported puzzle with 2 and then 1 stars.
    for (const Win& win : std::vector<Win>{{"M10x10-E-7KQ2P9", false, false, 10, 10, 3},
                                           {"C15x10-6H-7KQ2P9", false, true, 15, 10, 1},
                                           {"M10x10-E-7KQ2P8", false, false, 10, 10, 0},
                                           {"/x/heart.non", true, false, 5, 5, 2},
                                           {"/x/heart.non", true, false, 5, 5, 1}}) {
        FreePuzzleScore* score =
            FreePuzzleScore::create(win.puzzle, win.from_file, win.width, win.height, win.stars);
        score->color = win.color;
        // Imported wins are recorded under score->key, not under the puzzle path.
        if (win.from_file) score->key = heart;
        o->onFreePuzzleComplete(score, nullptr);
        score->free();
    }
    // Read back from the file: a file's puzzle counts no size, keeps its best.
    const FreePlayProgress ann = FreePlayProgress::loadFrom(recordFile("Ann"));
    EXPECT_EQ(ann.solvedCount(FreePuzzleKind::Monochrome, 10, 10), 2);
    EXPECT_EQ(ann.solvedCount(FreePuzzleKind::Color, 15, 10), 1);
    // An imported puzzle adds nothing to size counts, even at 5x5.
    EXPECT_EQ(ann.solvedCount(FreePuzzleKind::Monochrome, 5, 5), 0);
    // The better of 2 and 1 stars is kept.
    EXPECT_EQ(ann.importedStars(heart), 2);

    // Another player: their own record, loaded with their profile.
    o->setPlayer("Bob");
    // Switching player reloads freePlay() from Bob's path, with Bob's empty record.
    EXPECT_EQ(o->freePlay().path(), recordFile("Bob"));
    EXPECT_EQ(o->freePlay().solvedCount(FreePuzzleKind::Monochrome), 0);
    FreePuzzleScore* score = FreePuzzleScore::create("M5x5-E-000000", false, 5, 5, 3);
    o->onFreePuzzleComplete(score, nullptr);
    score->free();
    EXPECT_EQ(FreePlayProgress::loadFrom(recordFile("Bob")).solvedCount(FreePuzzleKind::Monochrome),
              1);
    // Bob's win leaves Ann's file as it was.
    EXPECT_EQ(FreePlayProgress::loadFrom(recordFile("Ann")).solvedCount(FreePuzzleKind::Monochrome),
              2);
}

TEST_F(FreePlay, NoPlayerNoRecordAndLeftoverSavesAreCleared) {
    // With no store open there is no current player, so the path is empty.
    EXPECT_TRUE(FreePlayProgress::loadForCurrentPlayer().path().empty()); // no store yet
    // A leftover from a cut-short save: the record name, ".tmp." and a suffix.
    writeText(recordFile("Ann") + ".tmp.a1b2c3", "half a save");
    // A player's own file whose name only contains ".hfp"; the cleanup must leave it alone.
    writeText(file("notes.hfp.txt"), "mine");
    writeSettings({"Ann"});
    ::testing::internal::CaptureStdout();
    // Opening the store clears the leftovers; its output is not checked here.
    openStore();
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(exists(recordFile("Ann") + ".tmp.a1b2c3"));
    EXPECT_TRUE(exists(file("notes.hfp.txt")));
}
