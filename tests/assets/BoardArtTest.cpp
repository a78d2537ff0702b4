// Checks the committed board art and backgrounds against what the game relies
// on: every file decodes, cells and strips have the sizes the board's layout
// and frame cutting assume, tinted pieces are white, and each colour tile
// shows its layer's colour.

#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string IMAGES = std::string(TT2_SOURCE_DIR) + "/assets/images/";

platform::Pixmap loadImage(const std::string& relative) {
    std::string error;
    platform::Pixmap pixmap = platform::loadPixmap(IMAGES + relative, &error);
    EXPECT_FALSE(pixmap.empty()) << relative << ": " << error;
    return pixmap;
}

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

struct SizeCase {
    std::string file;
    int width, height;
};

std::vector<SizeCase> expectedSizes() {
    std::vector<SizeCase> cases = {
        // One board cell each: the board places cells 38 px apart.
        {"cell-cap.png", 38, 38},
        {"cell-cross.png", 38, 38},
        {"cell-light-h.png", 38, 38},
        {"cell-light-v.png", 38, 38},
        {"cell-hl-h2.png", 38, 38},
        {"cell-hl-v2.png", 38, 38},
        {"lyr-complete.png", 38, 38},
        // 16 frames of 38 × 38 in one row, as the file name says.
        {"blink@38x38x16.png", 38 * 16, 38},
        // The frame is cut into 24-px borders around a 38-px middle.
        {"frame2-b.png", 86, 86},
    };
    for (int i = 0; i < 12; ++i)
        cases.push_back({numbered("fill-%02d.png", i), 38, 38});
    for (int i = 1; i <= 52; ++i)
        cases.push_back({numbered("color-tile-%03d.png", i), 38, 38});
    for (int i = 0; i < 8; ++i)
        cases.push_back({numbered("bgn/bgn_%d.jpg", i), 1366, 768});
    cases.push_back({"bgn/bgn_menu.jpg", 1366, 768});
    // The water frames cover the lake of the menu picture: 242 rows centred
    // 263 px below its middle reach exactly to its bottom edge.
    for (int i = 0; i < 10; ++i)
        cases.push_back({numbered("bgn/water_%02d.png", i), 1366, 242});
    return cases;
}

TEST(BoardArt, EveryImageDecodesWithItsSize) {
    for (const SizeCase& c : expectedSizes()) {
        platform::Pixmap pixmap = loadImage(c.file);
        EXPECT_EQ(pixmap.width(), c.width) << c.file;
        EXPECT_EQ(pixmap.height(), c.height) << c.file;
    }
}

TEST(BoardArt, LayerTabFrameSurroundsATile) {
    platform::Pixmap frame = loadImage("tile-edges.png");
    EXPECT_GT(frame.width(), 38);
    EXPECT_GT(frame.height(), 38);
    // The tab shows through the middle.
    std::uint32_t middle = frame.readPixel(frame.width() / 2, frame.height() / 2);
    EXPECT_EQ(middle >> 24, 0u);
}

// The clue cross is tinted with the layer colour at run time, so its visible
// pixels must be white.
TEST(BoardArt, ClueCrossIsWhite) {
    platform::Pixmap cross = loadImage("cross-03.png");
    int solid = 0;
    for (int y = 0; y < cross.height(); ++y)
        for (int x = 0; x < cross.width(); ++x) {
            std::uint32_t p = cross.readPixel(x, y);
            if ((p >> 24) < 250) continue;
            ++solid;
            EXPECT_GE((p >> 16) & 255, 240u);
            EXPECT_GE((p >> 8) & 255, 240u);
            EXPECT_GE(p & 255, 240u);
        }
    EXPECT_GT(solid, 20);
}

TEST(BoardArt, SparkleSweepHasLightInItsMiddleFrames) {
    platform::Pixmap strip = loadImage("blink@38x38x16.png");
    for (int frame = 4; frame < 12; ++frame) {
        int lit = 0;
        for (int y = 0; y < 38; ++y)
            for (int x = 0; x < 38; ++x)
                if ((strip.readPixel(frame * 38 + x, y) >> 24) > 128) ++lit;
        EXPECT_GT(lit, 10) << "frame " << frame;
    }
}

// A new level never repeats the previous fill, which only shows when the
// twelve fills differ.
TEST(BoardArt, MonochromeFillsAreDistinctAndOpaque) {
    std::vector<platform::Pixmap> fills;
    for (int i = 0; i < 12; ++i)
        fills.push_back(loadImage(numbered("fill-%02d.png", i)));
    for (int i = 0; i < 12; ++i) {
        for (int y = 0; y < 38; ++y)
            for (int x = 0; x < 38; ++x)
                ASSERT_EQ(fills[i].readPixel(x, y) >> 24, 255u) << i;
        for (int j = 0; j < i; ++j) {
            int differing = 0;
            for (int y = 0; y < 38; ++y)
                for (int x = 0; x < 38; ++x)
                    if (fills[i].readPixel(x, y) != fills[j].readPixel(x, y)) ++differing;
            EXPECT_GT(differing, 38 * 38 / 4) << "fill " << i << " and fill " << j;
        }
    }
}

// Tile file numbers follow the colour table, not the colour index.
constexpr std::uint32_t TILE_RGB[52] = {
    0xBB2211, 0xFF3920, 0xFF806D, 0xC45C1B, 0xE17426, 0xEE9944, 0xB16A1D, 0xE0A100, 0xF3DB7D,
    0x299729, 0x00C40D, 0x74F27D, 0x208E52, 0x00B35C, 0x6CE0A8, 0x1FA693, 0x24D6B5, 0x7AFFEB,
    0x2FA0C8, 0x18BBE4, 0x7CD5E3, 0x5B95F3, 0x64ADFF, 0xBFE1FF, 0xBE6CFF, 0xD68AFF, 0xF7CCFF,
    0xD06AE8, 0xEF7EFF, 0xFFC4FF, 0x678C0E, 0x77A600, 0xA7C45E, 0xE264C1, 0xFF78E0, 0xFFB7FF,
    0x888888, 0xBBBBBB, 0xFFFFFF, 0x499AE5, 0x76C7FF, 0xB1E4FF, 0xF4D0C2, 0xFFDABF, 0xFAE8DC,
    0x999999, 0xAAAAAA, 0xCCCCCC, 0x308E2E, 0x2DC437, 0x40E645, 0xD47D17,
};

TEST(BoardArt, ColourTilesShowTheirLayerColour) {
    for (int i = 0; i < 52; ++i) {
        std::string file = numbered("color-tile-%03d.png", i + 1);
        platform::Pixmap tile = loadImage(file);
        double sum[3] = {0, 0, 0};
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x) {
                std::uint32_t p = tile.readPixel(x, y);
                ASSERT_EQ(p >> 24, 255u) << file << " is not opaque at " << x << "," << y;
                sum[0] += (p >> 16) & 255;
                sum[1] += (p >> 8) & 255;
                sum[2] += p & 255;
            }
        const double n = tile.width() * tile.height();
        const int want[3] = {static_cast<int>((TILE_RGB[i] >> 16) & 255),
                             static_cast<int>((TILE_RGB[i] >> 8) & 255),
                             static_cast<int>(TILE_RGB[i] & 255)};
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(sum[ch] / n, want[ch], 12.0) << file << " channel " << ch;
    }
}

} // namespace
