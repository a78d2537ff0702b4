/*
 * Checks the text code that stands for a PuzzleRequest: "C" or "M", then width x height, then the
 * colour count (colour codes only) and the difficulty letter, then a six-letter seed. The seed
 * letters count in base 32: 33 is written 000011 (1 × 32 + 1), and SEED_LIMIT - 1 is ZZZZZZ.
 * Formatting and parsing must undo each other exactly. Parsing also accepts lower case and
 * surrounding whitespace, and refuses bad input with an error that says "Not a puzzle code" plus
 * the part at fault.
 */
#include "puzzle/generator/PuzzleCode.h"

#include <gtest/gtest.h>

namespace {

using Difficulty = PuzzleRequest::Difficulty;

// Monochrome requests here pass colors 1; their code then carries no colour count, as in
// "M20x15-E".
PuzzleRequest request(bool color, std::int32_t w, std::int32_t h, std::int32_t colors, Difficulty d,
                      std::uint32_t seed) {
    PuzzleRequest r;
    r.isColor = color;
    r.width = w;
    r.height = h;
    r.colors = colors;
    r.difficulty = d;
    r.seed = seed;
    return r;
}

TEST(PuzzleCode, WritesKindSizeColoursDifficultyAndSeed) {
    EXPECT_EQ(formatPuzzleCode(request(true, 15, 10, 6, Difficulty::Hard, 0)), "C15x10-6H-000000");
    EXPECT_EQ(formatPuzzleCode(request(false, 20, 15, 1, Difficulty::Easy, 33)), "M20x15-E-000011");
    EXPECT_EQ(formatPuzzleCode(
                  request(true, 5, 5, 12, Difficulty::Medium, PuzzleRequest::SEED_LIMIT - 1)),
              "C5x5-12M-ZZZZZZ");
}

// Covers both size extremes, the smallest and largest seeds and both kinds. Comparing the
// re-formatted code as well catches a parse that loses a field the equality check might not see.
TEST(PuzzleCode, EveryRequestReadsBackFromItsCode) {
    const PuzzleRequest requests[] = {
        request(false, 5, 5, 1, Difficulty::Easy, 0),
        request(false, 20, 15, 1, Difficulty::Hard, PuzzleRequest::SEED_LIMIT - 1),
        request(true, 15, 10, 6, Difficulty::Hard, 123456789),
        request(true, 5, 15, 2, Difficulty::Medium, 1),
        request(true, 20, 5, 12, Difficulty::Easy, 0x2AAAAAAA),
    };
    for (const PuzzleRequest& r : requests) {
        const std::string code = formatPuzzleCode(r);
        std::string error;
        const auto back = parsePuzzleCode(code, error);
        ASSERT_TRUE(back) << code << ": " << error;
        EXPECT_EQ(*back, r) << code;
        EXPECT_EQ(formatPuzzleCode(*back), code);
    }
}

TEST(PuzzleCode, ReadsCodesTypedInLowerCaseOrWithSpaces) {
    std::string error;
    // Lower-case letters and a surrounding space and newline still read as C15x10-6H-7KQ2P9.
    const auto r = parsePuzzleCode("  c15x10-6h-7kq2p9\n", error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(formatPuzzleCode(*r), "C15x10-6H-7KQ2P9");
}

struct Malformed {
    const char* code;
    const char* reason; // a part of the message
};

class PuzzleCodeMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(PuzzleCodeMalformed, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(parsePuzzleCode(GetParam().code, error));
    EXPECT_NE(error.find("Not a puzzle code"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// "C150x10" fails on the shape of the size part, while "C21x10" and "C15x4" parse but fall outside
// the allowed sizes. "U" is not among the seed letters. The last code has non-ASCII UTF-8 bytes in
// its seed.
INSTANTIATE_TEST_SUITE_P(
    Codes, PuzzleCodeMalformed,
    testing::Values(
        Malformed{"", "empty"}, Malformed{"   ", "empty"}, Malformed{"C15x10-6H", "three parts"},
        Malformed{"C15x10-6H-7KQ2P9-1", "three parts"},
        Malformed{"X15x10-6H-7KQ2P9", "starts with C"},
        Malformed{"C15-6H-7KQ2P9", "width x height"}, Malformed{"C15x-6H-7KQ2P9", "width x height"},
        Malformed{"C150x10-6H-7KQ2P9", "width x height"},
        Malformed{"C21x10-6H-7KQ2P9", "outside 5x5 to 20x15"},
        Malformed{"C15x4-6H-7KQ2P9", "outside 5x5 to 20x15"},
        Malformed{"C15x10--7KQ2P9", "difficulty E, M or H is missing"},
        Malformed{"C15x10-6X-7KQ2P9", "E (easy)"}, Malformed{"C15x10-H-7KQ2P9", "2 to 12 colours"},
        Malformed{"C15x10-13H-7KQ2P9", "2 to 12 colours"},
        Malformed{"C15x10-1H-7KQ2P9", "2 to 12 colours"},
        Malformed{"M15x10-6H-7KQ2P9", "monochrome code names no colours"},
        Malformed{"C15x10-6H-7KQ2P", "6 letters"}, Malformed{"C15x10-6H-7KQ2P9A", "6 letters"},
        Malformed{"C15x10-6H-7KQ2PU", "cannot hold \"U\""},
        Malformed{"C15x10-6H-7K\xC3\xA9"
                  "2P",
                  "only 0-9 and A-Z"}));

} // namespace
