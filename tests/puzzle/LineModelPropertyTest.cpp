// Random lines checked against plain exhaustive enumeration of placements.

#include "puzzle/LineSolver.h"
#include "puzzle/RowModel.h"
#include "puzzle/RowPattern.h"
#include "tests/puzzle/LineCellFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Starts = std::vector<std::int32_t>;

// Every way to put groups of `lengths`, in order and at least one cell
// apart, on a line of n cells.
std::vector<Starts> allPlacements(const std::vector<std::int32_t>& lengths, std::int32_t n) {
    std::vector<Starts> out;
    Starts starts;
    // Group j tries each start from `from` onward while it still ends within n. Each placement
    // then passes on one cell past its end plus a gap. For lengths {2, 1} on 4 cells, only the
    // starts {0, 3} fit.
    std::function<void(std::size_t, std::int32_t)> place = [&](std::size_t j, std::int32_t from) {
        // With no groups left, the starts collected so far form one complete placement. An empty
        // clue therefore yields one empty placement.
        if (j == lengths.size()) {
            out.push_back(starts);
            return;
        }
        for (std::int32_t s = from; s + lengths[j] <= n; ++s) {
            starts.push_back(s);
            place(j + 1, s + lengths[j] + 1);
            starts.pop_back();
        }
    };
    place(0, 0);
    return out;
}

// The line a placement draws: 1 in group cells, 0 elsewhere.
std::vector<std::int32_t> draw(const std::vector<std::int32_t>& lengths, const Starts& starts,
                               std::int32_t n) {
    std::vector<std::int32_t> line(n, 0);
    for (std::size_t j = 0; j < lengths.size(); ++j)
        for (std::int32_t c = starts[j]; c < starts[j] + lengths[j]; ++c)
            line[c] = 1;
    return line;
}

// A knowledge value of -1 marks an unknown cell, which agrees with either value.
bool agrees(const std::vector<std::int32_t>& line, const std::vector<std::int32_t>& knowledge) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (knowledge[i] >= 0 && knowledge[i] != line[i]) return false;
    return true;
}

// clueOfLine reads the runs of filled cells, which gives a clue that the line itself satisfies.
std::vector<std::int32_t> runsOf(const std::vector<std::int32_t>& line) {
    return clueOfLine(static_cast<std::int32_t>(line.size()),
                      [&](std::int32_t i) { return line[i] == 1; });
}

std::string show(const std::vector<std::int32_t>& knowledge) {
    std::string t;
    for (std::int32_t v : knowledge)
        t += v < 0 ? '?' : v ? '*' : '.';
    return t;
}

// Values are -1 for unknown, 0 for empty and 1 for filled. The caller returns the pattern with
// free().
RowPattern* patternOf(const std::vector<std::int32_t>& knowledge) {
    RowPattern* p = RowPattern::Create();
    for (std::int32_t v : knowledge)
        p->Add(v);
    return p;
}

// Every group starts at position 0. The caller returns the groups with freeGroupPatterns.
GroupPatterns groupsOf(const std::vector<std::int32_t>& lengths) {
    GroupPatterns g;
    for (std::int32_t len : lengths)
        g.push_back(GroupPattern::Create(len, 0));
    return g;
}

class RandomLines {
public:
    explicit RandomLines(std::uint32_t seed) : _rng(seed) {}

    std::int32_t upTo(std::int32_t n) { return std::uniform_int_distribution<>(0, n)(_rng); }

    // A line of 1..20 cells with a random density of picture cells.
    std::vector<std::int32_t> solution() {
        // upTo is inclusive at both ends, so the length runs from 1 to 20.
        const std::int32_t n = 1 + upTo(19);
        // With density d between 1 and 9, each cell is filled with a chance of d in 10, since
        // upTo(9) gives 0 to 9.
        const std::int32_t density = 1 + upTo(8);
        std::vector<std::int32_t> line(n);
        for (auto& v : line)
            v = upTo(9) < density ? 1 : 0;
        return line;
    }

    // The solution with a random share of its cells revealed.
    std::vector<std::int32_t> knowledgeOf(const std::vector<std::int32_t>& solution) {
        // A share of 10 reveals every cell and a share of 0 reveals none.
        const std::int32_t share = upTo(10);
        std::vector<std::int32_t> known(solution.size());
        for (std::size_t i = 0; i < solution.size(); ++i)
            known[i] = upTo(9) < share ? solution[i] : -1;
        return known;
    }

private:
    std::mt19937 _rng;
};

} // namespace

TEST(LineModelProperty, EnumerationVisitsEachPlacementOnce) {
    RandomLines random(17);
    for (int trial = 0; trial < 400; ++trial) {
        const auto solution = random.solution();
        const auto lengths = runsOf(solution);
        const auto n = static_cast<std::int32_t>(solution.size());
        // A pattern with every cell unknown, so nothing known restricts the placements.
        RowPattern* p = patternOf(std::vector<std::int32_t>(n, -1));
        GroupPatterns g = groupsOf(lengths);
        std::vector<Starts> visited;
        p->firstPlacement(g);
        do {
            Starts s;
            for (const GroupPattern* group : g)
                s.push_back(group->start());
            visited.push_back(s);
        } while (p->nextPlacement(g));
        auto expected = allPlacements(lengths, n);
        // The two orders may differ, so both lists are sorted before comparing. A placement
        // visited twice would still show up as an extra entry.
        std::sort(visited.begin(), visited.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(visited, expected) << show(solution);
        freeGroupPatterns(g);
        p->free();
    }
}

// The board asks whether an opened group's place is forced only when every
// cell of the group is open. Under that condition the quick test, with its
// one-step advance, must agree with checking every placement.
TEST(LineModelProperty, ForcedPlaceOfAnOpenedGroupAgreesWithEveryPlacement) {
    RandomLines random(2024);
    int forced = 0;
    int notForced = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        auto solution = random.solution();
        // upTo(0) is always 0, so a line with no picture cells gets cell 0 filled, leaving at
        // least one group to pick.
        if (std::count(solution.begin(), solution.end(), 1) == 0) solution[random.upTo(0)] = 1;
        const auto n = static_cast<std::int32_t>(solution.size());

        // The board's view: the solution's cells, some of them opened.
        auto known = random.knowledgeOf(solution);
        FakeLine line(std::string(n, '.'));
        for (std::int32_t i = 0; i < n; ++i) {
            line[i].picture = solution[i];
            line[i].open = known[i] >= 0 ? 1 : 0;
        }
        // The model finds its groups from the cells' picture flags, and the index is drawn from
        // among them.
        RowModel* model = RowModel::Create(line.cells());
        const std::int32_t index = random.upTo(model->GroupCount() - 1);
        // Opening each cell of the chosen group meets the precondition stated above the test, and
        // the knowledge is updated to match.
        for (std::int32_t c = model->GroupStart(index); c <= model->GroupEnd(index); ++c) {
            line[c].open = 1;
            known[c] = 1;
        }
        ASSERT_EQ(model->IsGroupOpen(index), 1);

        RowPattern* knowledge = RowPatternOfCells(line.cells());
        GroupPattern* truth = model->GetGroupPattern(index);
        GroupPatterns groups = model->GetGroupsArray();
        const std::int32_t answer = knowledge->IsGroupPatternMatchUnique(*truth, index, groups);

        const auto lengths = runsOf(solution);
        bool everyAtTruth = true;
        // This is the brute-force answer: the place counts as forced only if every placement that
        // agrees with the known cells puts this group at its true start.
        for (const Starts& s : allPlacements(lengths, n))
            if (agrees(draw(lengths, s, n), known) && s[index] != model->GroupStart(index))
                everyAtTruth = false;
        EXPECT_EQ(answer, everyAtTruth ? 1 : 0)
            << show(known) << " group " << index << " of " << model->groups_to_string();
        (answer ? forced : notForced)++;

        // Each pooled object taken in this trial is returned, so pool use stays level over 6000
        // trials.
        truth->free();
        freeGroupPatterns(groups);
        knowledge->free();
        model->free();
    }
    // Both answers occur often enough for the comparison to mean something.
    EXPECT_GT(forced, 200);
    EXPECT_GT(notForced, 200);
}

TEST(LineModelProperty, LineSolverFindsWhatEveryPlacementAgreesOn) {
    RandomLines random(99);
    for (int trial = 0; trial < 4000; ++trial) {
        const auto solution = random.solution();
        const auto n = static_cast<std::int32_t>(solution.size());
        // Usually a clue that fits the knowledge, sometimes any clue at all.
        const auto lengths = trial % 4 == 0 ? runsOf(random.solution()) : runsOf(solution);
        // Every fourth trial uses the clue of another random line, which may fit nowhere, so the
        // case with no placement is also exercised.
        const auto known = random.knowledgeOf(solution);

        std::vector<std::int32_t> expected = known;
        bool any = false;
        // Each cell of the expected result takes the value shared by every agreeing placement, or
        // -1 where any two disagree. Known cells keep their value, since every agreeing placement
        // matches them.
        for (const Starts& s : allPlacements(lengths, n)) {
            const auto drawn = draw(lengths, s, n);
            if (!agrees(drawn, known)) continue;
            for (std::int32_t i = 0; i < n; ++i) {
                if (!any)
                    expected[i] = drawn[i];
                else if (expected[i] != drawn[i])
                    expected[i] = -1;
            }
            any = true;
        }

        auto cells = known;
        // solveLine must report whether any placement fits and otherwise leave the cells as they
        // were.
        const bool solved = solveLine(lengths, cells);
        EXPECT_EQ(solved, any) << show(known);
        if (any)
            EXPECT_EQ(cells, expected) << show(known);
        else
            EXPECT_EQ(cells, known);

        // The pattern toolkit's own test for a placement at all.
        RowPattern* p = patternOf(known);
        GroupPatterns g = groupsOf(lengths);
        // CanMatchGroups must give the same yes or no as the brute-force search.
        EXPECT_EQ(p->CanMatchGroups(g), any ? 1 : 0) << show(known);
        freeGroupPatterns(g);
        p->free();
    }
}
