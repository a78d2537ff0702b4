// Settling clue numbers: a group whose cells are all open is settled when
// what the player knows of the line leaves it no other place. With auto-cross
// on, the cells that must be empty around a settled group, and the rest of a
// line whose groups are all settled, are marked empty by themselves.
#include "puzzle/LineCell.h"
#include "puzzle/RowModel.h"
#include "puzzle/RowPattern.h"
#include "puzzle/rules/LevelRules.h"

#include <algorithm>

namespace {

// A cell of the rules as the line model reads it, live: what the player
// opens shows at once.
class RulesCell : public LineCell {
public:
    // Each cell holds a pointer to the rules and reads isPicture and isOpen on every call, so the
    // cells must not outlive the rules, and a cell that autoCross marks empty reads as open the
    // next time RowPatternOfCells looks at the line.
    RulesCell(const LevelRules& rules, LevelRules::Place at) : _rules(&rules), _at(at) {}
    std::int32_t isPictureCell() const override { return _rules->isPicture(_at) ? 1 : 0; }
    std::int32_t IsOpen() const override { return _rules->isOpen(_at) ? 1 : 0; }

private:
    const LevelRules* _rules;
    LevelRules::Place _at;
};

// Turns position i along a line into a place: on a row i is x and the line is y, on a column the
// other way round, so row 3 at i = 5 is (5, 3).
LevelRules::Place placeOnLine(std::int32_t layer, bool row, std::int32_t line, std::int32_t i) {
    return row ? LevelRules::Place{layer, i, line} : LevelRules::Place{layer, line, i};
}

} // namespace

// For each group the line model sees, one not yet settled and open is settled when the known cells
// admit only its current position. That adds a clue_settled effect and, with auto_cross, crosses
// its neighbours, and each cross rescans the crossing line through crossRun, so one call can reach
// far across the layer.
void LevelRules::scanLine(std::int32_t layer, bool row, std::int32_t line, bool auto_cross,
                          Outcome& out) {
    const std::int32_t length = row ? _cols : _rows;
    if (length == 0) return;
    std::vector<RulesCell> cells;
    cells.reserve(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i)
        cells.emplace_back(*this, placeOnLine(layer, row, line, i));
    const std::vector<LineCell*> line_cells = [&] {
        std::vector<LineCell*> pointers;
        for (RulesCell& cell : cells)
            pointers.push_back(&cell);
        return pointers;
    }();
    auto& settled = (row ? _layers[static_cast<std::size_t>(layer)].row_settled
                         : _layers[static_cast<std::size_t>(layer)].col_settled)[line];
    // The flags are indexed by the model's group numbers, so `settled` needs at least GroupCount
    // entries for this line.
    auto isSettledGroup = [&](std::int32_t g) { return settled[static_cast<std::size_t>(g)] != 0; };

    // Both come from the line's cells as they stand now; every pattern taken from them is released
    // with free() or freeGroupPatterns before the next step or the return.
    RowPattern* knowledge = RowPatternOfCells(line_cells);
    RowModel* model = RowModel::Create(line_cells);
    const std::int32_t last = length - 1;
    for (std::int32_t g = 0; g < model->GroupCount(); ++g) {
        // A settled group is never judged again, so each clue number yields at most one
        // clue_settled effect.
        if (isSettledGroup(g) || !model->IsGroupOpen(g)) continue;
        GroupPattern* place = model->GetGroupPattern(g);
        GroupPatterns groups = model->GetGroupsArray();
        const bool unique = knowledge->IsGroupPatternMatchUnique(*place, g, groups) != 0;
        place->free();
        freeGroupPatterns(groups);
        if (!unique) continue;
        settled[static_cast<std::size_t>(g)] = 1;
        out.effects.push_back({Effect::Kind::clue_settled, {}, {layer, row, line, g}});
        if (!auto_cross) continue;
        const std::int32_t start = model->GroupStart(g), end = model->GroupEnd(g);
        // The run before the group starts at the line's start for the first group, fills the whole
        // gap back to a settled previous group, and otherwise is the single cell just before: a
        // settled group ending at 2 and this one starting at 6 cross 3 to 5, an unsettled one only
        // 5.
        const std::int32_t a =
            g == 0 ? 0 : (isSettledGroup(g - 1) ? model->GroupEnd(g - 1) + 1 : start - 1);
        const std::int32_t c = end + 1;
        // The run after mirrors it: to the line's end for the last group, up to a settled next
        // group, otherwise only the cell at c; crossRun clamps, so a = -1 or c = length cross
        // nothing.
        const std::int32_t d = g == model->GroupCount() - 1
                                   ? last
                                   : (isSettledGroup(g + 1) ? model->GroupStart(g + 1) - 1 : c);
        crossRun(layer, row, line, a, start - 1, auto_cross, out);
        crossRun(layer, row, line, c, d, auto_cross, out);
        // What was just marked is known now: the next groups are judged with it.
        knowledge->free();
        knowledge = RowPatternOfCells(line_cells);
    }
    knowledge->free();
    model->free();
}

// Each cell this newly marks empty rescans the crossing line through it (its index i is that
// line's number), where the new mark may settle a group; the recursion ends because an open cell
// is never crossed twice.
void LevelRules::crossRun(std::int32_t layer, bool row, std::int32_t line, std::int32_t from,
                          std::int32_t to, bool auto_cross, Outcome& out) {
    const std::int32_t length = row ? _cols : _rows;
    from = std::max(from, 0);
    to = std::min(to, length - 1);
    for (std::int32_t i = from; i <= to; ++i)
        if (autoCross(placeOnLine(layer, row, line, i), out))
            scanLine(layer, !row, i, auto_cross, out);
}

// Writes the mark directly, without judge or land, so no mistake can come of it; it returns true
// only when it marked a cell, and never touches a picture cell or one already open.
bool LevelRules::autoCross(const Place& at, Outcome& out) {
    if (!inside(at) || isOpen(at) || isPicture(at)) return false;
    layerOf(at).marks[index(at.x, at.y)] = Mark::empty;
    out.effects.push_back({Effect::Kind::auto_crossed, at, {}});
    return true;
}

// Crosses every closed cell of the line that is not a picture cell, rescanning each crossing line
// as it goes, and this line once at the end only if something changed.
void LevelRules::crossLine(std::int32_t layer, bool row, std::int32_t line, bool auto_cross,
                           Outcome& out) {
    const std::int32_t length = row ? _cols : _rows;
    bool any = false;
    for (std::int32_t i = 0; i < length; ++i) {
        if (!autoCross(placeOnLine(layer, row, line, i), out)) continue;
        any = true;
        scanLine(layer, !row, i, auto_cross, out);
    }
    if (any) scanLine(layer, row, line, auto_cross, out);
}

// Stops at the first open picture cell; a line of length 0 gives false.
bool LevelRules::anyPictureOpen(std::int32_t layer, bool row, std::int32_t line) const {
    const std::int32_t length = row ? _cols : _rows;
    for (std::int32_t i = 0; i < length; ++i) {
        const Place at = placeOnLine(layer, row, line, i);
        if (isPicture(at) && isOpen(at)) return true;
    }
    return false;
}

// all_of over an empty flag list is true, so a line with no group flags counts as settled.
bool LevelRules::allGroupsSettled(std::int32_t layer, bool row, std::int32_t line) const {
    const Layer& l = _layers[static_cast<std::size_t>(layer)];
    const auto& groups = (row ? l.row_settled : l.col_settled)[static_cast<std::size_t>(line)];
    return std::all_of(groups.begin(), groups.end(), [](std::uint8_t s) { return s != 0; });
}
