/*
 * Tests the colour skin: a fixed table maps colour indices to tile image names and RGB clue
 * colours, and the table is read both through static lookups and through the fields of the object
 * that create() makes. create() must return the same object that instance() later gives. onReset()
 * picks a monochrome fill image at random, and it must differ from the previous pick on every
 * reset.
 */
#include "puzzle/CellSkin.h"

#include "platform/System.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CellSkin, ColourTable) {
    const struct {
        std::int32_t index;
        const char* tile;
        std::int32_t rgb;
    } cases[] = {
        {0, "color-tile-001", 0xBB2211},
        {8, "color-tile-009", 0xF3DB7D},
        {9, "color-tile-031", 0x678C0E},
        {11, "color-tile-033", 0xA7C45E},
        {12, "color-tile-010", 0x299729},
        {13, "color-tile-011", 0x00C40D},
        {23, "color-tile-021", 0x7CD5E3},
        {24, "color-tile-040", 0x499AE5},
        {26, "color-tile-042", 0xB1E4FF},
        {27, "color-tile-022", 0x5B95F3},
        {35, "color-tile-030", 0xFFC4FF},
        {36, "color-tile-034", 0xE264C1},
        {41, "color-tile-039", 0xFFFFFF},
        {42, "color-tile-043", 0xF4D0C2},
        {51, "color-tile-052", 0xD47D17},
        {52, "", 0xE0A100},
        {53, "", 0xF2D97C},
    };
    CellSkin* skin = CellSkin::create();
    ASSERT_EQ(skin, CellSkin::instance());
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(CellSkin::colorTileName(c.index)), c.tile) << c.index;
        EXPECT_EQ(CellSkin::colorRgb(c.index), c.rgb) << c.index;
        EXPECT_EQ(skin->color_fonts[c.index], c.rgb) << c.index;
        // color_fonts is read for every case up to 53, but color_tiles is read only below
        // NUM_COLOR_TILES. The cases for 52 and 53 instead expect an empty name from
        // colorTileName.
        if (c.index < CellSkin::NUM_COLOR_TILES) {
            EXPECT_EQ(skin->color_tiles[c.index], c.tile);
        }
    }
    // Outside the table: no tile, white clues.
    EXPECT_EQ(std::string(CellSkin::colorTileName(-1)), "");
    EXPECT_EQ(CellSkin::colorRgb(54), 0xFFFFFF);

    // Every tile image 001..052 belongs to exactly one colour.
    std::set<std::string> tiles(skin->color_tiles.begin(), skin->color_tiles.end());
    // Comparing the names as strings works because every name is zero-padded to three digits. So
    // 52 distinct names running from 001 to 052 leave no gap and no repeat.
    EXPECT_EQ(tiles.size(), 52u);
    EXPECT_EQ(*tiles.begin(), "color-tile-001");
    EXPECT_EQ(*tiles.rbegin(), "color-tile-052");
    EXPECT_EQ(skin->mono_tiles.front(), "fill-00");
    EXPECT_EQ(skin->mono_tiles.back(), "fill-11");
}

TEST(CellSkin, ConsecutiveLevelsNeverShareAFillImage) {
    // A fixed seed makes the 500 random picks the same on every run.
    platform::seedRandom(1234);
    CellSkin* skin = CellSkin::create();
    // The set starts with the image chosen at creation, so that image counts towards the twelve.
    std::set<std::string> seen = {skin->last_image};
    for (int level = 0; level < 500; ++level) {
        const std::string before = skin->last_image;
        skin->onReset();
        EXPECT_NE(skin->last_image, before);
        seen.insert(skin->last_image);
    }
    // Twelve distinct names, the same count as fill-00 to fill-11 above, show that every fill
    // image comes up at some point in 500 resets.
    EXPECT_EQ(seen.size(), 12u);
}
