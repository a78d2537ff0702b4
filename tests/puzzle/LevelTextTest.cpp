/*
 * Tests the decoding of level texts into LevelText. Each line of a text is a row of cells: '*'
 * marks a monochrome picture cell, and the characters '0' to 'l' are colour numbers. Lines of the
 * form "#key:value" are headers, and lines end in LF, CRLF or a zero byte. Decoding either gives a
 * rectangular grid no larger than MAX_COLS by MAX_ROWS, or fails with an error that names the
 * source and the line. Loading by number tries an embedded text first, then the working folder,
 * then the folder set with setLevelDataFolder, and reports a miss on standard output. picture()
 * renders a level as rows of '#' and '.'.
 */
#include "puzzle/LevelText.h"
#include "tests/support/LevelPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The source name "test" is why every expected error below begins with "test line".
std::optional<LevelText> decode(const std::string& text, std::string& error) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return decodeLevelText("test", std::span(bytes, text.size()), error);
}

// This overload fails the test when a text is rejected and shows the decoder's message.
std::optional<LevelText> decode(const std::string& text) {
    std::string error;
    auto level = decode(text, error);
    EXPECT_TRUE(level) << error;
    return level;
}

// Runs a test body in another working directory.
class InFolder {
public:
    // The current folder is saved before switching. The destructor restores it even when an ASSERT
    // leaves the test body early.
    explicit InFolder(const std::filesystem::path& folder)
        : _previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(_previous); }

private:
    std::filesystem::path _previous;
};

} // namespace

TEST(LevelText, FirstMonochromeLevelPadsItsShortLastRow) {
    // Level number 1 is read from "levels/0001".
    auto level = loadLevelText(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->source, "levels/0001");
    EXPECT_TRUE(level->hasName);
    EXPECT_EQ(level->name, "Tree");
    EXPECT_FALSE(level->isColor);
    EXPECT_EQ(level->width, 5);
    EXPECT_EQ(level->height, 5);
    const std::vector<std::string> tree = {".###.", "#####", "#####", ".###.", "..#.."};
    EXPECT_EQ(picture(*level), tree);

    // The same picture with the trailing spaces written out decodes the same.
    auto padded = decode("#n:Tree\r\n *** \r\n*****\r\n*****\r\n *** \r\n  *  ");
    // The last row "  *  " sets the width to 5. The first level's shorter rows must be padded with
    // empty cells to that width to give equal cells.
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded->cells, level->cells);
}

TEST(LevelText, FirstColourLevelHasItsFourColoursInFirstSeenOrder) {
    auto level = loadLevelText(1001);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, "Tree");
    EXPECT_TRUE(level->isColor);
    EXPECT_EQ(level->width, 5);
    EXPECT_EQ(level->height, 10);
    // Colours are listed in the order they first appear, not sorted.
    EXPECT_EQ(level->layerKeys(), (std::vector<std::int32_t>{13, 7, 6, 12}));
    // at() takes the column first and then the row: at(4, 9) is the last cell of this 5 x 10
    // board.
    EXPECT_EQ(level->at(0, 0), LevelText::EMPTY);
    EXPECT_EQ(level->at(1, 0), 13); // "="
    EXPECT_EQ(level->at(3, 1), 7);
    EXPECT_EQ(level->at(2, 8), 6);
    EXPECT_EQ(level->at(4, 9), 12); // "<"
}

TEST(LevelText, ColourCharactersCountUpFromZero) {
    const struct {
        char c;
        std::int32_t colour;
    } cases[] = {{'0', 0},  {'9', 9},  {':', 10}, {'=', 13}, {'@', 16}, {'A', 17},
                 {'Z', 42}, {'`', 48}, {'a', 49}, {'c', 51}, {'d', 52}, {'l', 60}};
    // Each colour number is the character's code minus that of '0': ':' gives 10, 'A' gives 17,
    // 'a' gives 49 and 'l' gives 60.
    for (const auto& c : cases) {
        auto level = decode(std::string("#n:x\n") + c.c + " ");
        ASSERT_TRUE(level) << c.c;
        EXPECT_TRUE(level->isColor);
        EXPECT_EQ(level->at(0, 0), c.colour) << c.c;
        // The trailing space is an empty cell, not colour 0.
        EXPECT_EQ(level->at(1, 0), LevelText::EMPTY);
    }
}

TEST(LevelText, LineEndingsAndCarriageReturns) {
    const std::vector<std::string> expected = {"#.#", ".#."};
    // Once the carriage returns are removed, the fourth text reads "* *\n *".
    const std::string texts[] = {
        "* *\n *",           // line feeds
        "* *\r\n *\r\n",     // a terminator after the last row opens no new row
        "* *\0 *"s,          // a zero byte ends a line
        "*\r \r*\r\n\r *\r", // carriage returns vanish wherever they stand
    };
    for (const auto& text : texts) {
        auto level = decode(text);
        ASSERT_TRUE(level);
        EXPECT_EQ(picture(*level), expected);
    }
    // An empty line in the middle is an empty row.
    auto level = decode("*\n\n*");
    // The empty line between the two stars becomes a row of its own, so the text "*\n\n*" gives
    // three rows.
    ASSERT_TRUE(level);
    EXPECT_EQ(picture(*level), (std::vector<std::string>{"#", ".", "#"}));
}

TEST(LevelText, AnyStarMakesTheWholeTextMonochrome) {
    // The kind is settled before decoding: digits in an earlier row are
    // filled cells once a later row holds a star.
    auto mono = decode("12 \n  *");
    // The first row has no star but still turns monochrome: "12 " becomes "##.".
    ASSERT_TRUE(mono);
    EXPECT_FALSE(mono->isColor);
    EXPECT_EQ(picture(*mono), (std::vector<std::string>{"##.", "..#"}));
    EXPECT_EQ(mono->layerKeys(), std::vector<std::int32_t>{LevelText::MONO_LAYER});

    // A star in a header does not count.
    auto colour = decode("#n:Star*\n1");
    // The star sits in the header, so the digit row keeps the level in colour.
    ASSERT_TRUE(colour);
    EXPECT_TRUE(colour->isColor);
}

TEST(LevelText, NameHeader) {
    const struct {
        const char* text;
        bool hasName;
        const char* name;
    } cases[] = {
        {"#n:Tree\n*", true, "Tree"},
        {"#n:Roc's Nest\n*", true, "Roc's Nest"},
        {"#n:Half:Cut\n*", true, "Half"}, // a name ends at the next ":"
        {"#n:\n*", true, ""},
        {"#n\n*", false, ""},         // without ":" it names nothing
        {"#x:Other\n*", false, ""},   // other keys are ignored
        {"*\n#n:Late", true, "Late"}, // headers may stand anywhere
        {"*", false, ""},
    };
    for (const auto& c : cases) {
        auto level = decode(c.text);
        ASSERT_TRUE(level) << c.text;
        EXPECT_EQ(level->hasName, c.hasName) << c.text;
        EXPECT_EQ(level->name, c.name) << c.text;
        // Each case has a single picture row, so a height of 1 shows that header lines, even late
        // ones, never become rows.
        EXPECT_EQ(level->height, 1) << c.text;
    }
}

TEST(LevelText, UnplayableTextsAreRejectedNamingTheLine) {
    // 21 cells is one more than the widest board allows, and 16 rows is one more than the tallest.
    // Both limits are reached exactly by level 9001 below.
    const std::string wide(21, '*');
    std::string tall = "#n:Tall";
    for (int i = 0; i < 16; ++i)
        tall += "\n*";
    const struct {
        std::string text;
        const char* where;
    } cases[] = {
        {"#n:x\n00\n0!", "test line 3: column 2 holds '!' (code 33)"},
        {"0m", "test line 1: column 2 holds 'm' (code 109)"},
        {"0~", "test line 1: column 2 holds '~'"},
        {"0\t0", "test line 1: column 2 holds code 9"},
        {"0\xC3\xA9", "test line 1: column 2 holds code 195"},
        {"#n:x\n" + wide, "test line 2: row of 21 cells"},
        {"   \n" + std::string(20, ' ') + "   *", "test line 2: row of 24 cells"},
        {tall, "test line 17: more than 15 rows"},
        {"", "test line 1: the level ends without a single picture cell"},
        {"#n:Nothing\n   \n\n  ", "test line 4: the level ends without a single picture cell"},
        {"#n:Old\r* *\r***\r", "test line 1: the lines end with CR alone"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(decode(c.text, error)) << c.text;
        // Only the start of the error is compared, so the decoder may add more after the location.
        EXPECT_TRUE(error.starts_with(c.where)) << error;
    }
}

TEST(LevelText, LargestBoardIsAccepted) {
    auto level = loadLevelFile(std::string(TT2_TEST_DATA) + "/levels/9001");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->width, LevelText::MAX_COLS);
    EXPECT_EQ(level->height, LevelText::MAX_ROWS);
    EXPECT_EQ(level->layerKeys().size(), 12u);
}

TEST(LevelText, FileNamesHaveFourDigits) {
    EXPECT_EQ(levelFileName(1), "levels/0001");
    EXPECT_EQ(levelFileName(60), "levels/0060");
    EXPECT_EQ(levelFileName(1100), "levels/1100");
    // Numbers below 1 fall back to level 1, and every number is zero-padded to four digits.
    EXPECT_EQ(levelFileName(0), "levels/0001");
    EXPECT_EQ(levelFileName(-7), "levels/0001");
}

TEST(LevelText, PlainFileIsReadWhenNothingIsEmbedded) {
    // Making TT2_TEST_DATA the working folder lets the relative path "levels/9002" find the test
    // file.
    InFolder data(TT2_TEST_DATA);
    auto level = loadLevelText(9002);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->source, "levels/9002");
    EXPECT_EQ(level->name, "Fish");
    EXPECT_EQ(level->width, 15);
    EXPECT_EQ(level->height, 10);

    // An embedded text wins over a plain file of the same name: the test
    // folder has no levels/0001, yet it loads.
    EXPECT_TRUE(loadLevelText(1));
}

// Level texts in the player's data folder, as an installed game reads them.
class LevelTextInDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The name uses gtest's random seed, so each run gets its own folder.
        data =
            std::filesystem::temp_directory_path() /
            ("tt2-level-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(data / "levels");
        // The trailing slash is kept in the reported source: the own level below loads as data +
        // "/levels/9100".
        setLevelDataFolder(data.string() + "/");
    }
    void TearDown() override {
        // An empty folder setting stops later tests from looking in this temporary folder.
        setLevelDataFolder("");
        std::filesystem::remove_all(data);
    }
    void write(const std::string& name, const std::string& text) {
        // Binary mode writes the text byte for byte, with no line-end translation.
        std::ofstream(data / "levels" / name, std::ios::binary) << text;
    }

    std::filesystem::path data;
};

TEST_F(LevelTextInDataFolder, IsReadAfterTheWorkingFolder) {
    write("9100", "#n:Own\n**\n *\n");
    // A different 9002 that decodes under another name, so the test can see which file wins.
    write("9002", "#n:Not the fish\n*\n");
    // The working folder is switched after SetUp, so both places hold a 9002.
    InFolder working(TT2_TEST_DATA);

    auto own = loadLevelText(9100);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->source, data.string() + "/levels/9100");
    EXPECT_EQ(own->name, "Own");
    EXPECT_EQ(picture(*own), (std::vector<std::string>{"##", ".#"}));

    // The working folder's text of the same number comes first.
    auto fish = loadLevelText(9002);
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->name, "Fish");

    // The message for a miss names both places that were searched.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(loadLevelText(8999));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "levels/8999: no such level text, neither in the working folder nor in \"" +
                       data.string() + "/\"\n");
}

TEST(LevelText, MissingOrBrokenFilesAreReportedOnStandardOutput) {
    InFolder data(TT2_TEST_DATA);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(loadLevelText(8999));
    EXPECT_FALSE(loadLevelText(9901));
    // "levels" is a folder, not a file, and is reported as no such level text.
    EXPECT_FALSE(loadLevelFile("levels"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("levels/8999: no such level text\n"), std::string::npos) << out;
    // 9901 is a test file with a bad character, and the report carries its path and line.
    EXPECT_NE(out.find("levels/9901 line 4: column 3 holds '!'"), std::string::npos) << out;
    EXPECT_NE(out.find("levels: no such level text\n"), std::string::npos) << out;
}

TEST(LevelText, ArbitraryBytesNeverReachOutsideTheGrid) {
    std::mt19937 rng(3);
    // The explicit length of 16 keeps the zero byte in the alphabet, since a plain C string would
    // end there. The spaces and the paired LF make those bytes more likely.
    const std::string alphabet = std::string("*  #n:0l=m\r\n\n\0\xFF~", 16);
    int decoded = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        std::string text;
        const int length = std::uniform_int_distribution<>(0, 160)(rng);
        for (int i = 0; i < length; ++i)
            text += alphabet[std::uniform_int_distribution<>(0, alphabet.size() - 1)(rng)];
        std::string error;
        auto level = decode(text, error);
        if (!level) {
            // Every rejection, whatever the bytes, must still name a line.
            EXPECT_TRUE(error.starts_with("test line ")) << error;
            continue;
        }
        ++decoded;
        EXPECT_LE(level->width, LevelText::MAX_COLS);
        EXPECT_LE(level->height, LevelText::MAX_ROWS);
        // The number of rows must equal height, and each row's length must equal width, so no cell
        // lies outside the reported size. Each value must lie between EMPTY and MAX_COLOR.
        ASSERT_EQ(static_cast<std::int32_t>(level->cells.size()), level->height);
        for (const auto& row : level->cells) {
            ASSERT_EQ(static_cast<std::int32_t>(row.size()), level->width);
            for (std::int32_t v : row)
                EXPECT_TRUE(v >= LevelText::EMPTY && v <= LevelText::MAX_COLOR);
        }
    }
    // Plenty of the random texts are playable, so both paths run.
    EXPECT_GT(decoded, 300);
}
