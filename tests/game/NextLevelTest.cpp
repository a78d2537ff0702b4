// The level offered after a win: the order of a completed game, the first
// unpassed level, the first level short of three stars, and which set is
// searched first.
#include "puzzle/game/LevelProgress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Maps a level number to its slot in the 160-entry star table. Levels 1 to 60 take slots 0 to 59
// and the colour levels follow them, so 1001 takes slot 60 and 1100 takes slot 159.
std::size_t indexOf(std::int32_t level) {
    return static_cast<std::size_t>(level > 1000 ? level - 1001 + 60 : level - 1);
}

// A star table built by chained calls, each returning *this. It starts as 160 zeros, meaning that
// no level has been played.
struct Stars {
    std::vector<std::int32_t> table = std::vector<std::int32_t>(160, 0);
    Stars& all(std::int32_t stars) {
        table.assign(160, stars);
        return *this;
    }
    Stars& set(std::int32_t level, std::int32_t stars) {
        table[indexOf(level)] = stars;
        return *this;
    }
    // Gives every level of the monochrome set, 1 to 60, the same star count.
    Stars& monoSet(std::int32_t stars) {
        for (std::int32_t level = 1; level <= 60; ++level)
            set(level, stars);
        return *this;
    }
};

// selectLevel takes the level number less one; a test further down shows that selectLevel(1004)
// makes selectedLevel() return 1005. Passing 1001 here therefore shows the colour set.
std::int32_t after(const Stars& stars, std::int32_t won, std::int32_t shown_level) {
    StarTableProgress progress(&stars.table);
    progress.selectLevel(shown_level - 1);
    return nextLevelAfterWin(won, progress);
}

// With three stars everywhere, the offer simply moves on in order: 1 leads to 2, the last
// monochrome level 60 leads to 1001, and the last colour level 1100 wraps round to 1.
TEST(NextLevel, CompletedGameRunsMonoThenColourThenRoundAgain) {
    Stars done;
    done.all(3);
    EXPECT_EQ(after(done, 1, 1), 2);
    EXPECT_EQ(after(done, 60, 60), 1001);
    EXPECT_EQ(after(done, 1050, 1050), 1051);
    EXPECT_EQ(after(done, 1100, 1100), 1);
}

TEST(NextLevel, ChoosesTheFirstLevelThePlayerStillLacks) {
    struct Case {
        const char* what;
        Stars stars;
        std::int32_t won;
        std::int32_t expected;
    };
    // In every case the won level is also the level shown, so the set it belongs to is the one
    // searched first.
    std::vector<Case> cases;
    {
        Case c{"nothing won yet but level 1: level 2", {}, 1, 2};
        c.stars.set(1, 3);
        cases.push_back(c);
    }
    {
        // Levels 1, 2, 4 and 5 have stars and level 3 has none, so 3 is offered even though 5 was
        // just won.
        Case c{"a gap in the shown set comes first", {}, 5, 3};
        c.stars.set(1, 1).set(2, 2).set(4, 3).set(5, 3);
        cases.push_back(c);
    }
    {
        // Every monochrome level has at least one star. Levels 7 and 9 are short of three, and the
        // earlier one, 7, wins.
        Case c{"shown set passed: first level short of three stars", {}, 60, 7};
        c.stars.monoSet(3).set(7, 2).set(9, 1);
        cases.push_back(c);
    }
    {
        Case c{"shown set completed: the other set's first gap", {}, 60, 1001};
        c.stars.monoSet(3);
        cases.push_back(c);
    }
    {
        // Level 1 is unplayed, yet 1002 is offered, because the set of the won level is searched
        // before the other set.
        Case c{"colour set shown: searched before the monochrome set", {}, 1001, 1002};
        c.stars.set(1001, 3);
        cases.push_back(c);
    }
    {
        // Every level is passed, so the search turns to levels short of three stars and finds 42,
        // even though the won level is the last of all.
        Case c{"every level passed, one short of three: that one", {}, 1100, 42};
        c.stars.all(3).set(42, 1);
        cases.push_back(c);
    }
    for (const Case& c : cases)
        EXPECT_EQ(after(c.stars, c.won, c.won), c.expected) << c.what;
}

// The table is all zeros, so the first unpassed level is the first of whichever set is selected:
// 1001 when colour level 1005 is selected and 1 when level 60 is selected.
TEST(NextLevel, SelectingALevelShowsItsSet) {
    std::vector<std::int32_t> table(160, 0);
    StarTableProgress progress(&table);
    progress.selectLevel(1004);
    EXPECT_TRUE(progress.isColored());
    EXPECT_EQ(progress.selectedLevel(), 1005);
    EXPECT_EQ(progress.getFirstUnpassedLevel(), 1001);
    progress.selectLevel(59);
    EXPECT_FALSE(progress.isColored());
    EXPECT_EQ(progress.getFirstUnpassedLevel(), 1);
}

// Only levels 1 to 10 have entries, all with three stars; level 11 lies beyond the table and
// counts as unplayed, so the game is not complete.
TEST(NextLevel, AShortTableCountsMissingLevelsAsUnplayed) {
    std::vector<std::int32_t> table(10, 3);
    StarTableProgress progress(&table);
    progress.selectLevel(0);
    EXPECT_FALSE(progress.isAllLevelsCompleted());
    EXPECT_EQ(progress.getFirstUnpassedLevel(), 11);
}

} // namespace
