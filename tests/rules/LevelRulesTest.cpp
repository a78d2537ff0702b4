// The rules of a level on their own: judging a mark, settling clue numbers
// and auto-cross, lanterns and the sixth mistake, fairies and stars, a colour
// level's layers and a saved level brought back.
#include "puzzle/rules/LevelRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Kind = LevelRules::Action::Kind;
using Mark = LevelRules::Mark;
using Effect = LevelRules::Effect;

// Level 1, the Tree.
const std::vector<std::vector<std::int32_t>> TREE = {
    {0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {0, 0, 1, 0, 0}};

// Sends one raw action to the rules; a Place is braced as layer, then column x, then row y, the
// same order that markAt and the expected effect lists below use.
LevelRules::Outcome act(LevelRules& rules, Kind kind, std::int32_t x, std::int32_t y,
                        std::int32_t layer = 0, bool auto_cross = true) {
    return rules.apply({kind, {layer, x, y}, auto_cross});
}

// What the player does with a click: the choice, then its mark shown.
LevelRules::Outcome click(LevelRules& rules, Kind kind, std::int32_t x, std::int32_t y,
                          std::int32_t layer = 0, bool auto_cross = true) {
    // A click takes two applies: the choice is judged first, then a land on the same cell shows
    // its mark.
    LevelRules::Outcome judged = act(rules, kind, x, y, layer, auto_cross);
    // The land's outcome is returned, with its counted, completion and effect fields, but the four
    // judgment fields are copied over from the choice so one Outcome carries both.
    LevelRules::Outcome landed = act(rules, Kind::land, x, y, layer, auto_cross);
    landed.judged = judged.judged;
    landed.wrong = judged.wrong;
    landed.level_lost = judged.level_lost;
    landed.stars_lost = judged.stars_lost;
    return landed;
}

// Keeps the effects' own order, since the tests compare against exact place lists.
std::vector<LevelRules::Place> of(const LevelRules::Outcome& out, Effect::Kind kind) {
    std::vector<LevelRules::Place> places;
    for (const Effect& effect : out.effects)
        if (effect.kind == kind) places.push_back(effect.at);
    return places;
}

// Row 0 of the Tree is 0 1 1 1 0, so (1,0) is a picture cell and (0,0) is not: filling a picture
// cell or crossing a blank is right, and the other two are wrong.
TEST(LevelRules, JudgesAChoiceAndOpensTheCellAsItTrulyIs) {
    struct Case {
        Kind kind;
        std::int32_t x, y;
        bool wrong;
        Mark opened;
    };
    const Case cases[] = {
        {Kind::fill, 1, 0, false, Mark::filled},
        {Kind::fill, 0, 0, true, Mark::empty},
        {Kind::cross, 0, 0, false, Mark::empty},
        {Kind::cross, 1, 0, true, Mark::filled},
    };
    for (const Case& c : cases) {
        LevelRules rules = LevelRules::monochrome(TREE);
        const LevelRules::Outcome out = act(rules, c.kind, c.x, c.y);
        EXPECT_TRUE(out.judged);
        EXPECT_EQ(out.wrong, c.wrong) << c.x << "," << c.y;
        // The cell opens as it truly is whether or not the choice was right.
        EXPECT_EQ(rules.markAt({0, c.x, c.y}), c.opened);
        EXPECT_EQ(rules.mistakes(), c.wrong ? 1 : 0);
        // A wrong choice puts out lantern 0 and costs star 1; -1 means no lantern went out.
        EXPECT_EQ(out.lantern_out, c.wrong ? 0 : -1);
        EXPECT_EQ(out.stars_lost,
                  c.wrong ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{});
        // An open cell is not judged again, nor is anything off the board.
        EXPECT_FALSE(act(rules, Kind::fill, c.x, c.y).judged);
        // x = 5 is one past the five-cell-wide board.
        EXPECT_FALSE(act(rules, Kind::fill, 5, 0).judged);
    }
}

TEST(LevelRules, TheSixthMistakeLosesTheLevelAndEveryStarStillHeld) {
    LevelRules rules = LevelRules::monochrome(TREE);
    // All five are blanks of the Tree: the corners of rows 0 and 3 and the left end of row 4.
    const std::int32_t wrong[][2] = {{0, 0}, {4, 0}, {0, 3}, {4, 3}, {0, 4}};
    for (std::int32_t i = 0; i < 5; ++i) {
        const LevelRules::Outcome out = act(rules, Kind::fill, wrong[i][0], wrong[i][1]);
        // The lanterns go out in order, lantern i at the (i+1)th mistake.
        EXPECT_EQ(out.lantern_out, i);
        EXPECT_FALSE(out.level_lost);
        // The "No mistakes" star goes at the first mistake only.
        EXPECT_EQ(out.stars_lost.size(), i == 0 ? 1u : 0u);
    }
    EXPECT_EQ(rules.lanternsLit(), 0);
    // With star 1 already gone, the first fairy takes star 2, leaving star 0 as the only one held.
    EXPECT_EQ(act(rules, Kind::fairy, 0, 0).stars_lost, std::vector<std::int32_t>{2});

    // (1,0) is a picture cell, so crossing it is the sixth mistake; with no lantern left it loses
    // the level and the last star, 0.
    const LevelRules::Outcome sixth = act(rules, Kind::cross, 1, 0);
    EXPECT_TRUE(sixth.level_lost);
    EXPECT_EQ(sixth.lantern_out, -1);
    EXPECT_EQ(sixth.stars_lost, std::vector<std::int32_t>{0});
    EXPECT_TRUE(rules.isLost());
    EXPECT_EQ(rules.starsHeld(), 0);
    // Nothing is judged or counted any more.
    EXPECT_FALSE(act(rules, Kind::fill, 2, 0).judged);
    // Once lost, even a land no longer counts a cell.
    EXPECT_FALSE(act(rules, Kind::land, 1, 0).counted);
    EXPECT_FALSE(act(rules, Kind::fairy, 0, 0).fairy_called);
}

TEST(LevelRules, FairiesAreFiveAndTheFirstCostsItsStar) {
    LevelRules rules = LevelRules::monochrome(TREE);
    for (std::int32_t i = 0; i < LevelRules::FAIRIES; ++i) {
        const LevelRules::Outcome out = act(rules, Kind::fairy, 0, 0);
        EXPECT_TRUE(out.fairy_called);
        // Only the first call costs a star, so two of the three stars remain after all five.
        EXPECT_EQ(out.stars_lost.size(), i == 0 ? 1u : 0u);
    }
    EXPECT_EQ(rules.fairiesLeft(), 0);
    EXPECT_FALSE(act(rules, Kind::fairy, 0, 0).fairy_called);
    EXPECT_EQ(rules.starsHeld(), 2);
}

TEST(LevelRules, NoFairyComesWhenNothingIsLeftToReveal) {
    // A single row, 1 0: filling its one picture cell leaves nothing closed to reveal.
    LevelRules rules = LevelRules::monochrome({{1, 0}});
    click(rules, Kind::fill, 0, 0);
    EXPECT_FALSE(act(rules, Kind::fairy, 0, 0).fairy_called);
    // The refused call spends no fairy and keeps the no-fairies star.
    EXPECT_EQ(rules.fairiesLeft(), LevelRules::FAIRIES);
    EXPECT_TRUE(rules.isStarHeld(LevelRules::STAR_NO_FAIRIES));
}

TEST(LevelRules, FindingEveryPictureCellCompletesTheLevelWithTheStarsHeld) {
    LevelRules rules = LevelRules::monochrome(TREE);
    // One wrong fill first, so the level ends with star 1 lost and two stars held.
    act(rules, Kind::fill, 0, 0);
    LevelRules::Outcome last;
    for (std::int32_t y = 0; y < 5; ++y)
        for (std::int32_t x = 0; x < 5; ++x)
            if (TREE[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                // Checked before each click, so completion can come only with the last picture
                // cell.
                EXPECT_FALSE(last.level_complete);
                last = click(rules, Kind::fill, x, y);
                EXPECT_TRUE(last.counted);
            }
    EXPECT_TRUE(last.level_complete);
    EXPECT_TRUE(last.layer_complete);
    // The Tree has 3 + 5 + 5 + 3 + 1 = 17 picture cells.
    EXPECT_EQ(rules.found(0), 17);
    EXPECT_EQ(rules.starsHeld(), 2);
}

TEST(LevelRules, ACluesLastCellSettlesItAndAutoCrossMarksTheRestOfTheLine) {
    for (const bool auto_cross : {true, false}) {
        LevelRules rules = LevelRules::monochrome(TREE);
        // (2,4) is the only picture cell of row 4, so that row's single clue 1 is found in full;
        // column 2 is all picture, clue 5.
        const LevelRules::Outcome out = click(rules, Kind::fill, 2, 4, 0, auto_cross);
        // The braces read layer, row-or-column (true for a row), line index, clue index.
        EXPECT_TRUE(rules.isSettled({0, true, 4, 0}));
        // The column's 5 still has cells to find.
        EXPECT_FALSE(rules.isSettled({0, false, 2, 0}));
        const std::vector<LevelRules::Place> crossed = of(out, Effect::Kind::auto_crossed);
        if (!auto_cross) {
            EXPECT_TRUE(crossed.empty());
            continue;
        }
        // The rest of row 4, in x order, as layer, x, y.
        EXPECT_EQ(crossed,
                  (std::vector<LevelRules::Place>{{0, 0, 4}, {0, 1, 4}, {0, 3, 4}, {0, 4, 4}}));
        for (const LevelRules::Place& at : crossed)
            EXPECT_EQ(rules.markAt(at), Mark::empty);
    }
}

TEST(LevelRules, AnOpenGroupWithAnotherPlaceLeftIsNotSettled) {
    // Row 0 reads "1 1": its third cell alone could still be the first group.
    // (Row 1 gives every column a picture cell, so none starts open.)
    LevelRules rules = LevelRules::monochrome({{1, 0, 1, 0, 0}, {1, 1, 1, 1, 1}});
    // A filled x = 2 could still be either group, the second then lying at x = 4, so clue 1 stays
    // open.
    click(rules, Kind::fill, 2, 0);
    EXPECT_FALSE(rules.isSettled({0, true, 0, 1}));
    click(rules, Kind::fill, 0, 0);
    // Once x = 0 is found, both groups are placed, and with auto-cross on the spare cell x = 4 is
    // marked empty.
    EXPECT_TRUE(rules.isSettled({0, true, 0, 0}));
    EXPECT_TRUE(rules.isSettled({0, true, 0, 1}));
    EXPECT_EQ(rules.markAt({0, 4, 0}), Mark::empty);
}

TEST(LevelRules, ALineWithoutPictureHasASettledZeroAndOpensEmpty) {
    // Row 1 is all blank; each column still has its picture cell in row 0.
    LevelRules rules = LevelRules::monochrome({{1, 1}, {0, 0}});
    EXPECT_EQ(rules.clues(0, true, 1), std::vector<std::int32_t>{0});
    EXPECT_TRUE(rules.isSettled({0, true, 1, 0}));
    EXPECT_EQ(rules.markAt({0, 0, 1}), Mark::empty);
    // Row 0's cells stay closed, as no clue of theirs is settled yet.
    EXPECT_EQ(rules.markAt({0, 0, 0}), Mark::closed);
}

TEST(LevelRules, AColourLevelHasALayerPerColourAndAFoundCellShowsOnTheOthers) {
    // Colours 7 and 3; layers in the order the colours first appear.
    LevelRules rules = LevelRules::colour({{7, 3}, {-1, 7}});
    ASSERT_EQ(rules.layerCount(), 2);
    EXPECT_EQ(rules.layerColour(0), 7);
    EXPECT_EQ(rules.layerColour(1), 3);
    // Colour 7 sits at (0,0) and (1,1), two cells to find on layer 0.
    EXPECT_EQ(rules.toFind(0), 2);

    // Layer 1, colour 3, has just the one cell at (1,0), so filling it completes that layer but
    // not the level.
    const LevelRules::Outcome out = click(rules, Kind::fill, 1, 0, 1);
    EXPECT_EQ(of(out, Effect::Kind::shown_elsewhere), (std::vector<LevelRules::Place>{{0, 1, 0}}));
    EXPECT_EQ(rules.markAt({0, 1, 0}), Mark::empty);
    EXPECT_TRUE(out.layer_complete);
    EXPECT_FALSE(out.level_complete);
}

TEST(LevelRules, ASavedLevelComesBackWithItsMarksLanternsFairiesAndStars) {
    LevelRules::Saved saved;
    // Each entry reads as x, y and whether the record calls the cell filled; x 1 to 3 are the
    // Tree's row 0 picture cells, so three are found and row 0's clue 3 is settled.
    saved.layers = {{{1, 0, true}, {2, 0, true}, {3, 0, true}, {0, 0, false}, {4, 0, true}}};
    // Three lanterns out leave two lit; one fairy spent leaves four; two stars marked held.
    saved.lanterns_out = {true, true, true, false, false};
    saved.stars_held = {true, false, true};
    saved.fairies_left = {true, true, false, true, true};

    LevelRules rules = LevelRules::monochrome(TREE);
    rules.restore(saved, false);
    EXPECT_EQ(rules.markAt({0, 1, 0}), Mark::filled);
    EXPECT_EQ(rules.markAt({0, 0, 0}), Mark::empty);
    // A cell the record calls filled that is not a picture cell stays closed.
    EXPECT_EQ(rules.markAt({0, 4, 0}), Mark::closed);
    EXPECT_EQ(rules.found(0), 3);
    EXPECT_TRUE(rules.isSettled({0, true, 0, 0}));
    EXPECT_EQ(rules.lanternsLit(), 2);
    EXPECT_EQ(rules.fairiesLeft(), 4);
    EXPECT_EQ(rules.starsHeld(), 2);

    // Three more mistakes lose it only because the first three came back.
    act(rules, Kind::fill, 0, 3);
    act(rules, Kind::fill, 4, 3);
    EXPECT_TRUE(act(rules, Kind::fill, 0, 4).level_lost);
}

TEST(LevelRules, ARecordOfAnotherShapeLeavesTheBoardAsItIs) {
    LevelRules::Saved saved;
    // Two layers against the Tree's one, so the record is not applied.
    saved.layers = {{{1, 0, true}}, {{2, 0, true}}};
    LevelRules rules = LevelRules::monochrome(TREE);
    rules.restore(saved, true);
    EXPECT_EQ(rules.markAt({0, 1, 0}), Mark::closed);
    EXPECT_EQ(rules.found(0), 0);
}

TEST(LevelRules, TurningAutoCrossOnMarksWhatSettledCluesLeaveEmpty) {
    LevelRules rules = LevelRules::monochrome(TREE);
    // Auto-cross is off here, so row 4's other cells stay closed though its clue is settled.
    click(rules, Kind::fill, 2, 4, 0, false);
    EXPECT_EQ(rules.markAt({0, 0, 4}), Mark::closed);
    // Rescanning with auto-cross on crosses what the settled clue leaves empty and reports it as
    // auto_crossed effects.
    const LevelRules::Outcome out = rules.rescan(true);
    EXPECT_EQ(rules.markAt({0, 0, 4}), Mark::empty);
    EXPECT_FALSE(of(out, Effect::Kind::auto_crossed).empty());
    EXPECT_TRUE(rules.isSettled({0, true, 4, 0}));
}

} // namespace
