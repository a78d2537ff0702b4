// Which page of the level selection a level sits on, and so which
// background picture it plays in front of.
#include "puzzle/game/LevelLocation.h"

#include <gtest/gtest.h>

TEST(LevelLocation, PageAndSlotOfMonochromeAndColourIdentifiers) {
    EXPECT_EQ(levelLocation(1045), (LevelLocation{5, 5}));
    EXPECT_EQ(levelLocation(45), (LevelLocation{2, 5}));
    EXPECT_EQ(levelLocation(0), (LevelLocation{0, 0}));
    EXPECT_EQ(levelLocation(1000), (LevelLocation{3, 0}));
}

TEST(LevelLocation, BackgroundOfALevelIsThePageOfTheNumberBeforeIt) {
    const struct {
        int level;
        int page;
    } cases[] = {{1, 0}, {20, 0}, {21, 1}, {60, 2}, {1001, 3}, {1020, 3}, {1021, 4}, {1100, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(backgroundPageOf(c.level), c.page) << "level " << c.level;
}
