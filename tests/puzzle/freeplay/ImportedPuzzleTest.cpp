// Puzzle files from players: .non texts and the game's own level texts,
// hostile ones refused with a reason a player can act on, good ones turned
// into a playable picture.
#include "puzzle/freeplay/ImportedPuzzle.h"
#include "tests/support/LevelPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;
using Kind = ImportProblem::Kind;

namespace {

// The span views the string's own bytes, so it is valid only while that string lives; every caller
// here uses it within a single call.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The default name "test.non" gives every hostile case the same file name, so only the text
// differs.
ImportResult importNon(const std::string& text, const std::string& name = "test.non") {
    return importNonFile(name, bytesOf(text));
}

// Binary mode keeps the fixture's line ends exactly as stored; an unopenable file reads as an
// empty string.
std::string fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(TT2_TEST_DATA) / "puzzles" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 5 x 5 heart: lines 1-2 size, 3 "rows", 4-8 row clues, 9 "columns",
// 10-14 column clues.
const std::string HEART = "width 5\nheight 5\n"
                          "rows\n1,1\n5\n5\n3\n1\n"
                          "columns\n2\n4\n4\n4\n2\n";
// The heart's 25 cells, row by row with 1 for filled. "01010" is the first row, ".#.#." in the
// picture test.
const std::string HEART_GOAL = "0101011111111110111000100";

// Only the first occurrence is replaced, and `from` must occur in the text, since replacing at
// npos throws.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Turns the LF-only heart into CR LF or lone-CR versions that must still import as playable.
std::string withLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? end : std::string(1, c);
    return out;
}

// One file to import and the problem it must produce, or none when the file must play.
struct HostileCase {
    const char* name;
    std::string text;
    std::optional<Kind> kind; // nothing: the file is playable
    std::int32_t line;        // the line the reason names; 0 for none
    const char* says;         // a piece of the reason
};

// Lets gtest print a failing case by its name instead of its long text.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

const HostileCase HOSTILE[] = {
    {"Truncated", HEART.substr(0, HEART.find("4\n4\n2\n")), Kind::Malformed, 11,
     "ends after 2 of 5 column clues"},
    {"Empty", "", Kind::Malformed, 0, "no \"width\""},
    {"HugeWidth", replaced(HEART, "width 5", "width 99999999999"), Kind::Malformed, 1,
     "far too large"},
    {"HugeClue", replaced(HEART, "\n3\n", "\n99999999999999999999\n"), Kind::Malformed, 7,
     "far too large"},
    {"NegativeHeight", replaced(HEART, "height 5", "height -5"), Kind::Malformed, 2,
     "\"-5\" is not a number"},
    {"NegativeClue", replaced(HEART, "1,1\n", "1,-1\n"), Kind::Malformed, 4,
     "\"-1\" is not a clue number"},
    {"ZeroAmongClues", replaced(HEART, "1,1\n", "0,1\n"), Kind::Malformed, 4, "0 stands alone"},
    {"NoColumns", HEART.substr(0, HEART.find("columns")), Kind::Malformed, 8,
     "no \"columns\" section"},
    {"NoRows", "width 1\nheight 1\ncolumns\n1\n", Kind::Malformed, 4, "no \"rows\" section"},
    {"RowsBeforeHeight", "width 1\nrows\n1\nheight 1\ncolumns\n1\n", Kind::Malformed, 2,
     "\"rows\" before \"height\""},
    {"ShortRowsSection", replaced(HEART, "3\n1\ncolumns", "3\ncolumns"), Kind::Malformed, 8,
     "where the clue of row 5 of 5 belongs"},
    {"ExtraClueLine", HEART + "2\n", Kind::Malformed, 15, "outside \"rows\" and \"columns\""},
    {"SecondWidth", "width 5\n" + HEART, Kind::Malformed, 2, "a second \"width\""},
    {"ClueLongerThanRow", replaced(HEART, "\n3\n", "\n3,2\n"), Kind::CluesDoNotFit, 7,
     "row 4: the clue 3 2 needs 6 cells; the row has 5"},
    {"ClueLongerThanColumn", replaced(HEART, "columns\n2\n", "columns\n6\n"), Kind::CluesDoNotFit,
     10, "column 1: the clue 6 needs 6 cells"},
    {"RowsAndColumnsFillDifferently", replaced(HEART, "3\n1\ncolumns", "3\n2\ncolumns"),
     Kind::CluesDoNotFit, 0, "row clues fill 17 cells and the column clues 16"},
    {"NoPictureFits", "width 2\nheight 2\nrows\n2\n0\ncolumns\n2\n0\n", Kind::CluesDoNotFit, 0,
     "no picture fits"},
    {"NothingToFill", "width 2\nheight 2\nrows\n0\n\ncolumns\n0\n0\n", Kind::NoPicture, 0,
     "fill no cell"},
    {"NotUnique", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n", Kind::NotUnique, 0,
     "more than one picture"},
    // Unique, but a player must guess: line logic leaves 8 cells open.
    {"NotLineSolvable", "width 4\nheight 4\nrows\n3\n3\n3\n1\ncolumns\n1 1\n3\n3\n2\n",
     Kind::NotLineSolvable, 0, "leaves 8 cells open"},
    {"TooLarge21x16", replaced(replaced(HEART, "width 5", "width 21"), "height 5", "height 16"),
     Kind::WrongSize, 2, "21 x 16 cells is larger than the board's 20 x 15"},
    {"TooTallAlone", "height 16\nrows\n", Kind::WrongSize, 2, "16 rows is larger"},
    {"NoCells", "width 0\nheight 5\n", Kind::WrongSize, 2, "0 x 5 cells has no cell"},
    {"BinaryJunk",
     "\x7f"
     "ELF\x02\x01\x01\0\0\0\x03\0>\0\x01\0\0\0"s,
     Kind::Malformed, 1, "control character 127"},
    {"LineTooLong", "title \"" + std::string(2000, 'a') + "\"\n" + HEART, Kind::Malformed, 1,
     "longer than 1024"},
    {"Over64KiB", HEART + std::string(70000, '#'), Kind::Unreadable, 0, "65536 bytes"},
    {"GoalMismatch", HEART + "goal \"1" + HEART_GOAL.substr(1) + "\"\n", Kind::GoalMismatch, 4,
     "row 1: the goal (line 15) gives 2 1, the clue says 1 1"},
    {"GoalTooShort", HEART + "goal 0101\n", Kind::Malformed, 15, "the goal holds 4 cells"},
    {"GoalNotBinary", HEART + "goal \"01x\"\n", Kind::Malformed, 15, "the goal holds \"x\""},
    {"CrLfLineEnds", withLineEnds(HEART, "\r\n"), std::nullopt, 0, ""},
    {"CrAloneLineEnds", withLineEnds(HEART, "\r"), std::nullopt, 0, ""},
};

} // namespace

class HostileNonFile : public ::testing::TestWithParam<HostileCase> {};

// A playable case only has to import. A refused one must match the kind, the line and a fragment
// of the reason. When it names a line, the text must begin with "line N: ".
TEST_P(HostileNonFile, IsRefusedWithItsReason) {
    const HostileCase& c = GetParam();
    const ImportResult result = importNon(c.text);
    if (!c.kind) {
        EXPECT_TRUE(result.playable()) << result.problem.text;
        return;
    }
    ASSERT_FALSE(result.playable());
    EXPECT_EQ(result.problem.kind, *c.kind) << result.problem.text;
    EXPECT_EQ(result.problem.line, c.line) << result.problem.text;
    EXPECT_NE(result.problem.text.find(c.says), std::string::npos) << result.problem.text;
    if (c.line > 0) {
        EXPECT_TRUE(result.problem.text.starts_with("line " + std::to_string(c.line) + ": "));
    }
}

// Each case's name becomes its test name, so names must stay unique and be valid gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, HostileNonFile, ::testing::ValuesIn(HOSTILE),
                         [](const auto& info) { return std::string(info.param.name); });

// The key must equal importedPuzzleKey of the same name and bytes, and a monochrome import has the
// single MONO_LAYER.
TEST(ImportedPuzzle, NonFileWithGoalAndMetadata) {
    const std::string text = fixture("heart.non");
    const ImportResult result = importNon(text, "heart.non");
    ASSERT_TRUE(result.playable()) << result.problem.text;
    const ImportedPuzzle& puzzle = *result.puzzle;
    EXPECT_EQ(puzzle.title, "Heart");
    EXPECT_EQ(puzzle.author, "Thicket Tales test fixtures");
    EXPECT_EQ(puzzle.key, importedPuzzleKey("heart.non", bytesOf(text)));
    EXPECT_EQ(puzzle.level.name, "Heart");
    EXPECT_TRUE(puzzle.level.hasName);
    EXPECT_FALSE(puzzle.level.isColor);
    EXPECT_EQ(puzzle.level.source, "heart.non");
    EXPECT_EQ(picture(puzzle.level),
              (std::vector<std::string>{".#.#.", "#####", "#####", ".###.", "..#.."}));
    EXPECT_EQ(puzzle.level.layerKeys(), std::vector<std::int32_t>{LevelText::MONO_LAYER});
}

// The title and the 4 x 4 picture come from the arrow fixture read with its stored line ends.
TEST(ImportedPuzzle, CluesAloneAreSolvedForTheirPicture) {
    const ImportResult result = importNon(fixture("arrow-crlf.non"), "arrow-crlf.non");
    ASSERT_TRUE(result.playable()) << result.problem.text;
    EXPECT_EQ(result.puzzle->title, "Arrow");
    EXPECT_EQ(picture(result.puzzle->level),
              (std::vector<std::string>{"..#.", "..##", "####", "..#."}));
}

TEST(ImportedPuzzle, GoalsInEveryFormAndSpacedClues) {
    // No title: the file name without its ending names it. Keys in any
    // letter case, clue numbers apart by spaces, an empty line for an empty row.
    const std::string gate = "# a gate\nWIDTH 3\nHeight 3\nrows\n3\n\n1 1\ncolumns\n1 1\n1\n1,1\n";
    const struct {
        const char* what;
        std::string goal;
    } forms[] = {
        {"quoted", "goal \"111000101\"\n"},
        {"bare and spaced", "goal 111 000 101\n"},
        {"rows below", "goal\n\"111\"\n000\n101\n"},
        {"all on the line below", "goal\n\"111000101\"\ntitle \"\"\n"},
        {"none", ""},
    };
    // Every goal form, including none and an empty title, gives the same picture. The title "Gate"
    // is "Gate.NON" without its ".NON".
    for (const auto& form : forms) {
        SCOPED_TRACE(form.what);
        const ImportResult result = importNon(gate + form.goal, "Gate.NON");
        ASSERT_TRUE(result.playable()) << result.problem.text;
        EXPECT_EQ(result.puzzle->title, "Gate");
        EXPECT_EQ(picture(result.puzzle->level), (std::vector<std::string>{"###", "...", "#.#"}));
    }
}

// Each title is set on the first line ahead of HEART. A blank title falls back to the file name
// without its ending.
TEST(ImportedPuzzle, TitlesAreCleanedAndCut) {
    const struct {
        const char* what;
        std::string title;
        std::string expected;
    } cases[] = {
        {"kept", "Zoë's \xD0\x81\xD0\xB6 cat", "Zoë's \xD0\x81\xD0\xB6 cat"},
        {"broken UTF-8 dropped", "a\xFF\xC3z", "az"},
        {"blank: the file name", "   ", "fallback"},
        {"cut between characters", std::string(59, 'x') + "\xC3\xA9" + "tail",
         std::string(59, 'x')},
    };
    // The last case keeps only the 59 x's, so the two-byte é goes whole and no half-character
    // remains; every result must fit MAX_IMPORTED_TITLE_BYTES.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportResult result =
            importNon("title \"" + c.title + "\"\n" + HEART, "fallback.non");
        ASSERT_TRUE(result.playable()) << result.problem.text;
        EXPECT_EQ(result.puzzle->title, c.expected);
        EXPECT_LE(result.puzzle->title.size(), MAX_IMPORTED_TITLE_BYTES);
    }
}

// The key starts with the file name and '#'. One extra space in the content, or a different name,
// changes it, while the same inputs repeat it exactly.
TEST(ImportedPuzzle, KeyChangesWithTheNameAndTheContent) {
    const std::string edited = replaced(HEART, "width 5", "width  5");
    const std::string key = importedPuzzleKey("heart.non", bytesOf(HEART));
    EXPECT_EQ(key, importedPuzzleKey("heart.non", bytesOf(HEART)));
    EXPECT_TRUE(key.starts_with("heart.non#"));
    EXPECT_NE(key, importedPuzzleKey("heart2.non", bytesOf(HEART)));
    EXPECT_NE(key, importedPuzzleKey("heart.non", bytesOf(edited)));
}

// The flag's two colour layers come out with keys 1 and 2.
TEST(ImportedPuzzle, LevelTextsAreHeldToTheSameRules) {
    const ImportResult flag =
        importLevelText("little-flag.level", bytesOf(fixture("little-flag.level")));
    ASSERT_TRUE(flag.playable()) << flag.problem.text;
    EXPECT_EQ(flag.puzzle->title, "Little Flag");
    EXPECT_TRUE(flag.puzzle->level.isColor);
    EXPECT_EQ(flag.puzzle->level.layerKeys(), (std::vector<std::int32_t>{1, 2}));

    // "Diagonal" draws one cell per row and column, so the other diagonal fits the same clues.
    // "1x" puts 'x' where a colour belongs, and 21 '*' exceed the width limit of 20.
    const struct {
        const char* what;
        std::string text;
        Kind kind;
        const char* says;
    } refused[] = {
        {"two pictures fit", "#n:Diagonal\n* \n *\n", Kind::NotUnique, "more than one"},
        {"no colour", "1x\n", Kind::Malformed, "line 1: column 2 holds 'x'"},
        {"too wide", std::string(21, '*') + "\n", Kind::Malformed, "at most 20"},
        {"nothing drawn", "#n:Blank\n\n", Kind::Malformed, "without a single picture cell"},
        {"over 64 KiB", "*\n" + std::string(70000, ' '), Kind::Unreadable, "65536 bytes"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const ImportResult result = importLevelText("mine.level", bytesOf(c.text));
        ASSERT_FALSE(result.playable());
        EXPECT_EQ(result.problem.kind, c.kind);
        EXPECT_NE(result.problem.text.find(c.says), std::string::npos) << result.problem.text;
    }
    // Without a "#n:" header, the title is the file name without ".level".
    const ImportResult untitled = importLevelText("Stripe.level", bytesOf("***\n"s));
    ASSERT_TRUE(untitled.playable()) << untitled.problem.text;
    EXPECT_EQ(untitled.puzzle->title, "Stripe");
}

// The ending is matched in any letter case, but only as the final part after a non-empty stem.
// ".non", "cat.non.bak" and a bare number are unknown.
TEST(ImportedPuzzle, FileTypeGoesByTheNameEnding) {
    const struct {
        const char* name;
        PuzzleFileType type;
    } cases[] = {
        {"cat.non", PuzzleFileType::Non},     {"CAT.Non", PuzzleFileType::Non},
        {"cat.level", PuzzleFileType::Level}, {"cat.LEVEL", PuzzleFileType::Level},
        {".non", PuzzleFileType::Unknown},    {"cat.non.bak", PuzzleFileType::Unknown},
        {"cat.txt", PuzzleFileType::Unknown}, {"0001", PuzzleFileType::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(puzzleFileType(c.name), c.type) << c.name;
    // A file of unknown type is refused as Unreadable even when its content would import as a
    // .non.
    EXPECT_EQ(importPuzzleFile("cat.txt", bytesOf(HEART)).problem.kind, Kind::Unreadable);
    EXPECT_TRUE(importPuzzleFile("cat.non", bytesOf(HEART)).playable());
}
