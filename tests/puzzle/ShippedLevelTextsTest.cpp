#include "puzzle/LevelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The game rounds a picture's bounding box up to whole blocks of five and
// pads the grid to that size, inserting empty rows at the top. The shipped
// texts must already have their final size, or a picture would shift down.
namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Box {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The grid size the game pads the picture to.
Box paddedSize(const LevelText& level) {
    std::int32_t minX = 100000, maxX = 0, minY = 100000, lastY = 0;
    for (std::int32_t y = 0; y < level.height; ++y)
        for (std::int32_t x = 0; x < level.width; ++x)
            if (level.isPicture(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                lastY = y;
            }
    return {((maxX - minX + 1) + 4) / 5 * 5, ((lastY - minY + 1) + 4) / 5 * 5};
}

} // namespace

TEST(ShippedLevelTexts, KeepTheirSizeLayoutAndKind) {
    const std::filesystem::path folder = std::filesystem::path(TT2_SOURCE_DIR) / "levels";
    std::vector<std::filesystem::path> texts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() == 4 &&
            std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            texts.push_back(entry.path());
    }
    ASSERT_FALSE(texts.empty());

    for (const auto& path : texts) {
        SCOPED_TRACE(path.string());
        const std::string bytes = readAll(path);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(bytes.starts_with("#n:"));
        EXPECT_NE(bytes.back(), '\n');
        EXPECT_NE(bytes.back(), '\r');
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
            }
        }
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '#'), 1);

        auto level = loadLevelFile(path.string());
        ASSERT_TRUE(level);
        EXPECT_EQ(level->width % 5, 0);
        EXPECT_EQ(level->height % 5, 0);
        const Box padded = paddedSize(*level);
        EXPECT_EQ(padded.width, level->width);
        EXPECT_EQ(padded.height, level->height);

        const int number = std::stoi(path.filename().string());
        EXPECT_EQ(level->isColor, number >= 1000);
        if (level->isColor) {
            const auto keys = level->layerKeys();
            EXPECT_GE(keys.size(), 3u);
            EXPECT_LE(keys.size(), 12u);
            EXPECT_TRUE(std::all_of(keys.begin(), keys.end(), [](std::int32_t k) {
                return k <= 51;
            })) << "a colour without a tile";
        }
    }
}
