#include "puzzle/CellPattern.h"
#include "puzzle/GroupPattern.h"
#include "puzzle/RowPattern.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A pattern from text: '?' unknown, '.' empty, '*' filled.
RowPattern* pattern(const std::string& text) {
    RowPattern* p = RowPattern::Create();
    for (char c : text)
        p->Add(c == '?' ? -1 : c == '*' ? 1 : 0);
    return p;
}

// The pattern in the same symbols.
std::string text(const RowPattern& p) {
    std::string t = p.cells_to_string();
    for (char& c : t)
        c = c == '-' ? '?' : c == '#' ? '*' : c;
    return t;
}

GroupPatterns groups(const std::vector<std::int32_t>& lengths) {
    GroupPatterns g;
    for (std::int32_t len : lengths)
        g.push_back(GroupPattern::Create(len, 0));
    return g;
}

// Start indices of every placement the enumeration visits.
std::vector<std::vector<std::int32_t>> placements(const RowPattern& p, const GroupPatterns& g) {
    std::vector<std::vector<std::int32_t>> all;
    p.firstPlacement(g);
    do {
        std::vector<std::int32_t> starts;
        for (const GroupPattern* group : g)
            starts.push_back(group->start());
        all.push_back(starts);
    } while (p.nextPlacement(g));
    return all;
}

// Objects of a pool that are out in use.
template <class T> std::size_t inUse() {
    return Pool<T>::instance().created() - static_cast<std::size_t>(Pool<T>::instance().count());
}

} // namespace

TEST(CellPattern, CreationSetsMatchedByValue) {
    for (auto [value, match, symbol] : {std::tuple{-1, 1, '?'}, {0, 1, '.'}, {1, 0, '*'}}) {
        CellPattern* c = CellPattern::Create(value);
        EXPECT_EQ(c->to_char(), symbol);
        EXPECT_EQ(c->matched(), match) << value;
        c->free();
    }
    CellPattern outside;
    EXPECT_EQ(outside.to_char(), '?');
    EXPECT_EQ(outside.matched(), 0);
}

TEST(CellPattern, MatchAndMerge) {
    CellPattern* c = CellPattern::Create(0);
    EXPECT_EQ(c->canMatch(0), 1);
    EXPECT_EQ(c->canMatch(1), 0);
    c->match(1); // cannot: stays empty
    EXPECT_EQ(c->to_char(), '.');

    // Two placements that disagree clear the flag for good.
    EXPECT_EQ(c->merge(1), 0);
    EXPECT_EQ(c->to_char(), '.');
    EXPECT_EQ(c->merge(0), 0);
    EXPECT_EQ(c->to_char(), '.');
    c->free();

    CellPattern* u = CellPattern::Create(-1);
    EXPECT_EQ(u->merge(1), 1); // an unknown cell takes the first placement's value
    EXPECT_EQ(u->to_char(), '*');
    EXPECT_EQ(u->merge(1), 1);
    u->reset();
    EXPECT_EQ(u->to_char(), '?');
    EXPECT_EQ(u->matched(), 0);
    u->free();
}

TEST(CellPattern, Text) {
    const struct {
        std::int32_t value;
        char symbol;
        const char* text;
    } cases[] = {{-1, '?', "-"}, {0, '.', "0"}, {1, '*', "1"}, {7, '%', "7"}};
    for (const auto& c : cases) {
        CellPattern* cell = CellPattern::Create(c.value);
        EXPECT_EQ(cell->to_char(), c.symbol);
        EXPECT_EQ(cell->toString(), c.text);
        cell->free();
    }
}

TEST(GroupPattern, LoopDuplicateAndFree) {
    GroupPattern* g = GroupPattern::Create(3, 2);
    g->loop_to(2);
    EXPECT_EQ(g->loop(), 1);
    // A copy made mid-run stands where the group stands and runs on as far.
    GroupPattern* copy = g->duplicate();
    EXPECT_EQ(copy->equal(*g), 1);
    EXPECT_EQ(copy->loop(), 1);
    EXPECT_EQ(copy->loop(), 0);
    EXPECT_EQ(g->loop(), 1);
    EXPECT_EQ(g->loop(), 0);
    EXPECT_EQ(g->start(), 4);
    EXPECT_EQ(copy->equal(*g), 1);
    // Same first cell reached another way still counts as equal.
    GroupPattern* other = GroupPattern::Create(3, 4);
    EXPECT_EQ(other->equal(*g), 1);
    other->SetPos(5);
    EXPECT_EQ(other->equal(*g), 0);

    g->free();
    EXPECT_FALSE(g->inUse());
    copy->free();
    other->free();
}

TEST(RowPattern, EnumerationVisitsEveryPlacementInOrder) {
    RowPattern* six = pattern("??????");
    GroupPatterns g = groups({2, 1});
    using Starts = std::vector<std::vector<std::int32_t>>;
    EXPECT_EQ(placements(*six, g), (Starts{{0, 3}, {0, 4}, {1, 4}, {0, 5}, {1, 5}, {2, 5}}));
    freeGroupPatterns(g);

    RowPattern* five = pattern("?????");
    g = groups({2, 2});
    EXPECT_EQ(placements(*five, g), (Starts{{0, 3}}));
    freeGroupPatterns(g);

    g = groups({});
    EXPECT_EQ(placements(*five, g), (Starts{{}}));

    // Groups that need more cells than the line has: one packed placement,
    // which fits nowhere.
    g = groups({3, 3});
    EXPECT_EQ(placements(*five, g), (Starts{{0, 4}}));
    EXPECT_EQ(five->IsGroupPatternsMatches(g), 0);
    EXPECT_EQ(five->CanMatchGroups(g), 0);
    freeGroupPatterns(g);
    six->free();
    five->free();
}

TEST(RowPattern, PlacementConsistency) {
    const struct {
        const char* knowledge;
        std::vector<std::int32_t> starts; // of groups 2, 1
        std::int32_t matches;
    } cases[] = {
        {"??????", {0, 3}, 1},
        {"**.*..", {0, 3}, 1},
        {"**..*.", {0, 3}, 0}, // a known filled cell outside every group
        {"*?.?..", {1, 4}, 0}, // group cell known empty... and cell 0 filled
        {"?**.?*", {1, 5}, 1},
        {"?**?*?", {1, 5}, 0}, // the cell after the first group must be empty
        {".....*", {0, 3}, 0},
    };
    for (const auto& c : cases) {
        RowPattern* p = pattern(c.knowledge);
        GroupPatterns g = groups({2, 1});
        for (std::size_t i = 0; i < g.size(); ++i)
            g[i]->SetPos(c.starts[i]);
        EXPECT_EQ(p->IsGroupPatternsMatches(g), c.matches) << c.knowledge;
        freeGroupPatterns(g);
        p->free();
    }
}

TEST(RowPattern, OverlappingGroupsAreAProgrammingError) {
    RowPattern* p = pattern("??????");
    GroupPatterns g = groups({2, 1});
    g[0]->SetPos(0);
    g[1]->SetPos(2); // touches the first group
    try {
        p->IsGroupPatternsMatches(g);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "groups intersects last:3 current:1");
    }
    freeGroupPatterns(g);
    p->free();
}

TEST(RowPattern, ForcedGroupPosition) {
    const struct {
        const char* knowledge;
        std::vector<std::int32_t> lengths;
        std::vector<std::int32_t> starts; // true places
        std::int32_t index;
        std::int32_t unique;
    } cases[] = {
        // The group of 2 at 0..1 on a line of 4. With only cell 1 known
        // filled, start 1 is consistent too, but the step past the agreeing
        // placement skips it; the board asks only about fully opened groups.
        {"?*?.", {2}, {0}, 0, 1},
        {"**??", {2}, {0}, 0, 1},
        {"????", {2}, {0}, 0, 0},
        // Every group opened.
        {"**.*.***", {2, 1, 3}, {0, 3, 5}, 1, 1},
        {"**.*.***", {2, 1, 3}, {0, 3, 5}, 2, 1},
        // An opened group that the other group could stand in for.
        {"???**???", {2, 2}, {3, 6}, 0, 0},
        {"????.*??", {1, 1}, {0, 5}, 1, 0},
        // Cell 6 can only be the second group's.
        {"??????*?", {1, 1}, {4, 6}, 1, 1},
    };
    for (const auto& c : cases) {
        RowPattern* p = pattern(c.knowledge);
        GroupPatterns g = groups(c.lengths);
        GroupPattern* truth = GroupPattern::Create(c.lengths[c.index], c.starts[c.index]);
        EXPECT_EQ(p->IsGroupPatternMatchUnique(*truth, c.index, g), c.unique) << c.knowledge;
        truth->free();
        freeGroupPatterns(g);
        p->free();
    }
}

TEST(RowPattern, ForcedGroupPositionRejectsAnIndexOutsideTheClue) {
    RowPattern* p = pattern("**");
    GroupPatterns g = groups({2});
    EXPECT_THROW(p->IsGroupPatternMatchUnique(*g[0], 1, g), std::runtime_error);
    freeGroupPatterns(g);
    p->free();
}

TEST(RowPattern, MatchingAndCountingPlacements) {
    const struct {
        const char* knowledge;
        std::vector<std::int32_t> lengths;
        std::int32_t can;
        std::int32_t count;
    } cases[] = {
        {"?????", {2, 2}, 1, 1},
        {"?????", {2, 1}, 1, 2},
        {"**.**", {2, 2}, 1, 1},
        {"*.*.*", {1, 1}, 0, 0},
        {"***..", {2}, 0, 0},
        {"?????", {3, 2}, 0, 0},
        {".....", {}, 1, 1},
        {"..*..", {}, 0, 0},
        {"?*???", {1, 1}, 1, 2},
        {"??*??", {3}, 1, 2},
        // Two filled runs may still be one group.
        {"*?*", {3}, 1, 1},
        {"*.*", {3}, 0, 0},
    };
    for (const auto& c : cases) {
        RowPattern* p = pattern(c.knowledge);
        GroupPatterns g = groups(c.lengths);
        EXPECT_EQ(p->CanMatchGroups(g), c.can) << c.knowledge;
        EXPECT_EQ(p->UniqueMatchGroups(g), c.count) << c.knowledge;
        freeGroupPatterns(g);
        p->free();
    }
}

TEST(RowPattern, MatchGroupAtMarksTheGroupAndItsNeighbours) {
    RowPattern* p = pattern("??????");
    EXPECT_EQ(p->CanMatchGroupAt(2, 5), 0); // runs past the end
    EXPECT_EQ(p->MatchGroupAt(2, 2), 1);
    EXPECT_EQ(text(*p), "?.**.?");
    EXPECT_EQ(p->CanMatchGroupAt(1, 0), 1);
    EXPECT_EQ(p->CanMatchGroupAt(2, 3), 0); // cell 4 is empty
    EXPECT_EQ(p->MatchGroupAt(1, 5), 1);
    EXPECT_EQ(text(*p), "?.**.*");
    p->free();

    RowPattern* q = pattern("?*??");
    EXPECT_EQ(q->CanMatchGroupAt(1, 2), 0); // its left neighbour is filled
    EXPECT_EQ(q->CanMatchGroupAt(1, 0), 0); // its right neighbour is filled
    EXPECT_EQ(q->CanMatchGroupAt(2, 0), 1);
    q->free();
}

TEST(RowPattern, MergingPlacementsKeepsWhatTheyAgreeOn) {
    // Groups 3, 2 on 8 cells with cell 3 filled: only the 3 can cover it, so
    // the placements are (1, 5), (1, 6) and (2, 6).
    // Placements are checked against the knowledge and merged into a copy.
    RowPattern* p = pattern("???*????");
    RowPattern* merged = p->Duplicate();
    GroupPatterns g = groups({3, 2});
    merged->MergeInit();
    p->firstPlacement(g);
    do {
        if (p->IsGroupPatternsMatches(g)) merged->MergeGroupPatterns(g);
    } while (p->nextPlacement(g));
    merged->ResetUnmatched();
    EXPECT_EQ(text(*merged), ".?**??*?");
    freeGroupPatterns(g);
    p->free();
    merged->free();
}

TEST(RowPattern, ApplyPlacesEveryGroupAndEmptiesTheRest) {
    RowPattern* p = pattern("???????");
    GroupPatterns g = groups({2, 1});
    g[0]->SetPos(1);
    g[1]->SetPos(5);
    p->ApplyGroupPatterns(g);
    EXPECT_EQ(text(*p), ".**..*.");
    freeGroupPatterns(g);
    p->free();
}

TEST(RowPattern, RunsAndCounts) {
    RowPattern* p = pattern("**.?***..*");
    EXPECT_EQ(p->GroupsCount(), 3);
    EXPECT_EQ(p->MaxGroupLen(), 3);
    EXPECT_EQ(p->GroupsCountBetween(1, 4), 2); // the run under way at 1 counts
    EXPECT_EQ(p->GroupsCountBetween(7, 8), 0);
    EXPECT_EQ(p->GroupsCountBetween(-5, 99), 3); // clamped to the line
    std::int32_t filled = 0, empty = 0, unknown = 0;
    p->GetNums(filled, empty, unknown);
    p->GetNums(filled, empty, unknown); // adds to the counters
    EXPECT_EQ(filled, 12);
    EXPECT_EQ(empty, 6);
    EXPECT_EQ(unknown, 2);
    p->free();
}

TEST(RowPattern, PartOfALine) {
    RowPattern* p = pattern("*.*.*");
    RowPattern* part = p->Part(2, 4, 1);
    EXPECT_EQ(text(*part), "*.*"); // cell 1 before it is empty: the first value stays filled
    part->free();

    RowPattern* q = pattern("**?**");
    part = q->Part(1, 3, 1); // both outside neighbours filled
    EXPECT_EQ(text(*part), ".?.");
    part->free();
    part = q->Part(1, 3, 0);
    EXPECT_EQ(text(*part), "*?*");
    part->free();
    part = q->Part(3, 1, 1);
    EXPECT_EQ(text(*part), "");
    part->free();
    p->free();
    q->free();
}

TEST(RowPattern, CopiesReversalAndTrim) {
    RowPattern* p = pattern("?*..*.");
    RowPattern* copy = p->Duplicate();
    EXPECT_EQ(copy->equal(*p), 1);
    // The copy's cells start as new ones do: its filled cells unmatched.
    RowPattern* reset = copy->Duplicate();
    reset->ResetUnmatched();
    EXPECT_EQ(text(*reset), "??..?.");
    reset->free();
    copy->Reverse();
    EXPECT_EQ(text(*copy), ".*..*?");
    EXPECT_EQ(copy->equal(*p), 0);

    // Unmatched cells come over as unknown: filled cells start unmatched,
    // and so is an empty cell two placements disagreed on.
    std::vector<CellPattern*> cells;
    for (std::int32_t value : {-1, 1, 0, 0, 1, 0})
        cells.push_back(CellPattern::Create(value));
    cells[2]->merge(1);
    RowPattern* byCells = RowPattern::ByCellPatterns(cells);
    EXPECT_EQ(text(*byCells), "???.?.");
    for (CellPattern* cell : cells)
        cell->free();

    p->Trim();
    EXPECT_EQ(text(*p), "?*..*");
    EXPECT_EQ(p->toString(), "-1001");
    EXPECT_EQ(p->cells_to_string(), "-#..#");
    p->Add(4);
    EXPECT_THROW(p->cells_to_string(), std::runtime_error);
    p->free();
    copy->free();
    byCells->free();
}

TEST(RowPattern, EveryPooledObjectGoesBack) {
    const std::size_t cells = inUse<CellPattern>();
    const std::size_t groupPatterns = inUse<GroupPattern>();
    const std::size_t patterns = inUse<RowPattern>();
    RowPattern* p = pattern("??*??.*?**?");
    GroupPatterns g = groups({3, 1, 2});
    GroupPattern* truth = GroupPattern::Create(2, 8);
    p->IsGroupPatternMatchUnique(*truth, 2, g);
    p->UniqueMatchGroups(g);
    p->CanMatchGroups(g);
    truth->free();
    freeGroupPatterns(g);
    p->free();
    EXPECT_EQ(inUse<CellPattern>(), cells);
    EXPECT_EQ(inUse<GroupPattern>(), groupPatterns);
    EXPECT_EQ(inUse<RowPattern>(), patterns);
}
