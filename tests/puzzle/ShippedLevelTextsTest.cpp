// The shipped level texts must keep the layout the game relies on: one
// "#n:" header, CR LF between lines and none after the last row, the first
// row at full width (the game takes the column count from it) and a picture
// whose bounding box, rounded up to whole blocks of five, is the grid itself,
// so the game's padding never moves a picture. Each text is of the kind its
// number says, and colour texts use only colours that have a tile.

#include "platform/Files.h"
#include "puzzle/LevelCheck.h"
#include "puzzle/LevelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What the game's padding would make of the picture: its bounding box rounded
// up to multiples of five.
struct PaddedSize {
    std::int32_t width;
    std::int32_t height;
};

PaddedSize paddedSize(const LevelText& level) {
    std::int32_t minX = 100000, maxX = 0, minY = 100000, maxY = 0;
    for (std::int32_t y = 0; y < level.height; ++y)
        for (std::int32_t x = 0; x < level.width; ++x)
            if (level.isPicture(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    return {(maxX - minX + 1 + 4) / 5 * 5, (maxY - minY + 1 + 4) / 5 * 5};
}

// The text split at CR LF; false when a lone CR or LF stands anywhere.
bool splitCrLf(const std::string& text, std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (line.find_first_of("\r\n") != std::string::npos) return false;
        lines.push_back(line);
        if (end == std::string::npos) return true;
        start = end + 2;
    }
}

} // namespace

TEST(ShippedLevels, KeepTheLayoutTheGameRelies) {
    const auto paths = levelFilesIn(std::string(TT2_SOURCE_DIR) + "/levels");
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const auto bytes = platform::readFileBytes(path);
        ASSERT_TRUE(bytes);
        const std::string text(bytes->begin(), bytes->end());

        std::vector<std::string> lines;
        ASSERT_TRUE(splitCrLf(text, lines)) << "line ends other than CR LF";
        ASSERT_GE(lines.size(), 2u);
        EXPECT_FALSE(lines.back().empty()) << "a line end after the last row";
        EXPECT_EQ(lines[0].rfind("#n:", 0), 0u) << "the first line is not the name header";
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_FALSE(!lines[i].empty() && lines[i][0] == '#') << "a second header";

        auto level = loadLevelFile(path);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->width % 5, 0);
        EXPECT_EQ(level->height % 5, 0);
        EXPECT_EQ(static_cast<std::int32_t>(lines[1].size()), level->width)
            << "the first row is not written at full width";
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (level->isColor)
                EXPECT_EQ(static_cast<std::int32_t>(lines[i].size()), level->width)
                    << "colour row " << i << " is short";
            else
                EXPECT_EQ(lines[i].find_first_not_of("* "), std::string::npos)
                    << "monochrome row " << i << " holds more than \"*\" and space";
        }
        const PaddedSize padded = paddedSize(*level);
        EXPECT_EQ(padded.width, level->width) << "the game would pad the picture's width";
        EXPECT_EQ(padded.height, level->height) << "the game would pad the picture's height";
    }
}

TEST(ShippedLevels, AreOfTheKindTheirNumberSaysWithTiledColours) {
    const auto paths = levelFilesIn(std::string(TT2_SOURCE_DIR) + "/levels");
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        auto level = loadLevelFile(path);
        ASSERT_TRUE(level);
        const std::string name = path.substr(path.size() - 4);
        EXPECT_EQ(level->isColor, std::stoi(name) >= 1000);
        if (!level->isColor) continue;
        const auto keys = level->layerKeys();
        EXPECT_GE(keys.size(), 3u);
        EXPECT_LE(keys.size(), 12u);
        EXPECT_TRUE(std::all_of(keys.begin(), keys.end(), [](std::int32_t k) { return k <= 51; }))
            << "a colour without a tile";
    }
}
