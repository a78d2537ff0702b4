// The puzzles folder as a player may leave it: good files beside links out
// of it, folders and pipes named like puzzles, unreadable and broken files.
#include "puzzle/freeplay/PuzzleFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Kind = ImportProblem::Kind;

namespace {

const std::string TINY = "width 1\nheight 1\nrows\n1\ncolumns\n1\n";

class PuzzleFolder : public ::testing::Test {
protected:
    // Each test gets its own root, named from the test name and the process id, so tests and
    // parallel runs do not share files; remove_all clears what an earlier run with the same name
    // and pid left behind. The folder sits at data/puzzles under the root, and "outside" is a
    // sibling that symlinks can point into.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("tt2-puzzles-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        folder = root / "data" / "puzzles";
        fs::create_directories(folder);
        fs::create_directories(root / "outside");
    }
    // Gives owner rights back to everything under the root before removing it, since a test may
    // have stripped a file's permissions, as with locked.non. The error_code overloads keep a
    // failed cleanup from throwing out of teardown.
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }

    void write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // The trailing slash matches the form puzzlesFolderIn returns, e.g. "/data/puzzles/".
    std::vector<PuzzleFileEntry> list() const { return listPuzzleFolder(folder.string() + "/"); }

    fs::path root;
    fs::path folder;
};

// Returns null when the name was not listed. The pointer is only valid while entries lives.
const PuzzleFileEntry* find(const std::vector<PuzzleFileEntry>& entries, const std::string& name) {
    for (const auto& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace

TEST_F(PuzzleFolder, EachEntryGetsItsPuzzleOrItsReason) {
    write(folder / "b-tiny.non", TINY);
    write(folder / "a-flag.level", "#n:Flag\n11\n22\n");
    write(folder / "broken.non", "width 1\n");
    write(folder / "notes.txt", TINY);   // not a puzzle file: passed over
    write(folder / ".hidden.non", TINY); // hidden: passed over
    write(root / "outside" / "secret.non", TINY);
    fs::create_symlink(root / "outside" / "secret.non", folder / "link-out.non");
    fs::create_directories(folder / "folder.non");
    ASSERT_EQ(::mkfifo((folder / "pipe.non").c_str(), 0600), 0);
    write(folder / "locked.non", TINY);
    fs::permissions(folder / "locked.non", fs::perms::none);

    const auto entries = list();
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.name);
    // Listing is in name order, and leaves out notes.txt and .hidden.non. The symlink is an entry
    // of its own, while secret.non, outside the folder, is not listed.
    EXPECT_EQ(names,
              (std::vector<std::string>{"a-flag.level", "b-tiny.non", "broken.non", "folder.non",
                                        "link-out.non", "locked.non", "pipe.non"}));

    // A size of 0 stands for entries that are not regular files. 14 is the byte count of
    // "#n:Flag\n" (8), "11\n" (3) and "22\n" (3). 8 is the whole of "width 1\n".
    const struct {
        const char* name;
        std::optional<Kind> kind; // nothing: playable
        const char* says;
        std::int64_t size;
    } expected[] = {
        {"a-flag.level", std::nullopt, "", 14},
        {"b-tiny.non", std::nullopt, "", static_cast<std::int64_t>(TINY.size())},
        {"broken.non", Kind::Malformed, "no \"height\"", 8},
        {"folder.non", Kind::Unreadable, "it is a folder", 0},
        {"link-out.non", Kind::Unreadable, "links are not followed", 0},
        {"pipe.non", Kind::Unreadable, "it is a pipe", 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const PuzzleFileEntry* entry = find(entries, e.name);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->size, e.size);
        EXPECT_EQ(entry->result.playable(), !e.kind);
        if (!e.kind) continue;
        EXPECT_EQ(entry->result.problem.kind, *e.kind);
        // Only a substring of the problem text is checked; the full text is printed when it is
        // missing.
        EXPECT_NE(entry->result.problem.text.find(e.says), std::string::npos)
            << entry->result.problem.text;
    }
    EXPECT_EQ(find(entries, "a-flag.level")->result.puzzle->title, "Flag");

    const PuzzleFileEntry* locked = find(entries, "locked.non");
    ASSERT_TRUE(locked);
    // Root ignores permission bits and can still read the file, so its failure is only checked for
    // other users.
    if (::geteuid() != 0) {
        EXPECT_EQ(locked->result.problem.kind, Kind::Unreadable);
        EXPECT_NE(locked->result.problem.text.find("Permission denied"), std::string::npos);
    }
}

TEST_F(PuzzleFolder, ListsAFewHundredFilesAtMost) {
    // Five more than the cap. %04zu zero-pads, so name order matches number order; the last kept
    // name, p0299, shows that the entries kept are the lowest in name order.
    for (std::size_t i = 0; i < MAX_LISTED_PUZZLE_FILES + 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "p%04zu.non", i);
        write(folder / name, TINY);
    }
    const auto entries = list();
    ASSERT_EQ(entries.size(), MAX_LISTED_PUZZLE_FILES);
    EXPECT_EQ(entries.front().name, "p0000.non");
    EXPECT_EQ(entries.back().name, "p0299.non");
}

TEST_F(PuzzleFolder, MissingFolderListsNothing) {
    // A folder that does not exist gives an empty list instead of an error.
    EXPECT_TRUE(listPuzzleFolder((root / "nowhere").string() + "/").empty());
    EXPECT_EQ(puzzlesFolderIn("/data/"), "/data/puzzles/");
}
