/*
 * Checks how RowModel reads a line of cells into groups, the accessors for each group and their
 * bounds, a fresh Create after free, and the pattern RowPatternOfCells makes of a line. Each
 * expected group reads as length{first..last:flag}. In the cases shown, '#' and '*' cells form
 * groups while '.' and 'x' separate them. The flag is '*' when every cell of the group is '*' and
 * '-' otherwise.
 */
#include "puzzle/RowModel.h"

#include "puzzle/RowPattern.h"
#include "tests/puzzle/LineCellFake.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Worked example: "..###..*.." has a run of three '#' at 2..4, flagged '-', and a lone '*' at 7,
// flagged '*'. "*#*" mixes the two marks, so its single group is '-'.
TEST(RowModel, GroupsOfTheSolution) {
    const struct {
        const char* line;
        const char* groups;
    } cases[] = {
        {"..###..*..", "3{2..4:-}1{7..7:*}"},
        {"#####", "5{0..4:-}"},
        {"*#*", "3{0..2:-}"},
        {"***", "3{0..2:*}"},
        {"#.#.#", "1{0..0:-}1{2..2:-}1{4..4:-}"},
        {".xx..", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        FakeLine line(c.line);
        RowModel* model = RowModel::Create(line.cells());
        EXPECT_EQ(model->groups_to_string(), c.groups) << c.line;
        // Models come from Create and are handed back with free, never deleted.
        model->free();
    }
}

TEST(RowModel, GroupAccess) {
    FakeLine line(".##..#");
    RowModel* model = RowModel::Create(line.cells());
    ASSERT_EQ(model->groups_to_string(), "2{1..2:-}1{5..5:-}");
    EXPECT_EQ(model->GroupLen(0), 2);
    EXPECT_EQ(model->GroupStart(1), 5);
    EXPECT_EQ(model->GroupEnd(1), 5);
    EXPECT_EQ(model->IsGroupOpen(1), 0);
    // Setting open on cell 5 after Create changes IsGroupOpen(1), so the model consults the line's
    // cells when asked.
    line[5].open = 1;
    EXPECT_EQ(model->IsGroupOpen(1), 1);

    // GetGroupPattern hands out a pattern the caller must free. Out-of-range indices return
    // nullptr here, while GroupLen and IsGroupOpen throw runtime_error.
    GroupPattern* g = model->GetGroupPattern(0);
    ASSERT_NE(g, nullptr);
    GroupPattern* first = GroupPattern::Create(2, 1);
    EXPECT_EQ(g->equal(*first), 1);
    first->free();
    g->free();
    EXPECT_EQ(model->GetGroupPattern(2), nullptr);
    EXPECT_EQ(model->GetGroupPattern(-1), nullptr);
    // The array's patterns are released together through freeGroupPatterns, not one by one.
    GroupPatterns all = model->GetGroupsArray();
    ASSERT_EQ(all.size(), 2u);
    GroupPattern* second = GroupPattern::Create(1, 5);
    EXPECT_EQ(all[1]->equal(*second), 1);
    second->free();
    freeGroupPatterns(all);

    EXPECT_THROW(model->GroupLen(2), std::runtime_error);
    EXPECT_THROW(model->IsGroupOpen(-1), std::runtime_error);
    model->free();
}

// After a three-group model is freed, the next Create must show only the new line's single group,
// whatever object it returns.
TEST(RowModel, ReusedFromThePoolWithoutOldGroups) {
    FakeLine first("###.#.##");
    RowModel* model = RowModel::Create(first.cells());
    EXPECT_EQ(model->groups_to_string(), "3{0..2:-}1{4..4:-}2{6..7:-}");
    model->free();

    FakeLine second("..#");
    RowModel* again = RowModel::Create(second.cells());
    EXPECT_EQ(again->CellCount(), 3);
    EXPECT_EQ(again->groups_to_string(), "1{2..2:-}");
    // Clear drops both the cell count and the groups, leaving an empty group string.
    again->Clear();
    EXPECT_EQ(again->CellCount(), 0);
    EXPECT_EQ(again->groups_to_string(), "");
    again->free();
}

// In "#*.x", '#' and '.' both give '-', '*' gives 1 and 'x' gives 0, as the expected "-1-0" shows.
TEST(RowModel, KnowledgeOfTheCells) {
    FakeLine line("#*.x");
    RowPattern* p = RowPatternOfCells(line.cells());
    EXPECT_EQ(p->toString(), "-1-0");
    p->free();
}
