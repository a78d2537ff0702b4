/*
 * A pooled row of CellPattern values (unknown, empty, filled) that placements of GroupPatterns are
 * tested against. firstPlacement and nextPlacement step the groups through their placements, and
 * walkPlacement turns one placement into a value per cell for checking, applying or merging.
 * CanMatchGroups and UniqueMatchGroups first reject hopeless clues through cannotHold, then try
 * placements one by one on a duplicate row. The row owns its CellPatterns: Clear and Trim free
 * them.
 */
#include "puzzle/RowPattern.h"

#include "puzzle/LineCell.h"

#include <algorithm>
#include <stdexcept>

RowPattern* RowPattern::Create() {
    return PoolOfRowPattern::instance().pop();
}

RowPattern* RowPattern::ByCellPatterns(const std::vector<CellPattern*>& cells) {
    RowPattern* p = Create();
    for (const CellPattern* c : cells)
        p->Add(c->matched() ? c->_value : CellPattern::UNKNOWN);
    return p;
}

void RowPattern::teardown() {
    if (!_list.empty()) Clear();
    PoolOfRowPattern::instance().push(this);
}

RowPattern* RowPattern::Add(std::int32_t v) {
    _list.push_back(CellPattern::Create(v));
    _len = static_cast<std::int32_t>(_list.size());
    return this;
}

std::int32_t RowPattern::GroupsCount() const {
    // An empty row has no groups and needs no range check.
    return _len > 0 ? GroupsCountBetween(0, _len - 1) : 0;
}

std::int32_t RowPattern::GroupsCountBetween(std::int32_t a, std::int32_t b) const {
    a = std::max(a, 0);
    b = std::min(b, _len - 1);
    std::int32_t count = 0;
    // The inner loop runs to _len, so a run that starts inside a..b counts once even if it goes
    // past b; for "##.##" with a 1 and b 3 the count is 2.
    std::int32_t i = a;
    while (i <= b) {
        if (_list[i]->filled()) {
            ++count;
            while (i < _len && _list[i]->filled())
                ++i;
        } else {
            ++i;
        }
    }
    return count;
}

std::int32_t RowPattern::MaxGroupLen() const {
    std::int32_t best = 0;
    std::int32_t run = 0;
    for (const CellPattern* c : _list) {
        // Any non-filled cell breaks the run, so for "##-###" the result is 3.
        run = c->filled() ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

void RowPattern::GetNums(std::int32_t& filled, std::int32_t& empty, std::int32_t& unknown) const {
    for (const CellPattern* c : _list) {
        // The counters are added to, not reset, so the caller must start them at zero; any other
        // value counts nowhere.
        if (c->_value == CellPattern::FILLED)
            ++filled;
        else if (c->_value == CellPattern::EMPTY)
            ++empty;
        else if (c->_value == CellPattern::UNKNOWN)
            ++unknown;
    }
}

RowPattern* RowPattern::Duplicate() const {
    RowPattern* p = Create();
    for (const CellPattern* c : _list)
        p->Add(c->_value);
    return p;
}

RowPattern* RowPattern::Part(std::int32_t a, std::int32_t b, std::int32_t bounded) const {
    RowPattern* p = Create();
    a = std::max(a, 0);
    b = std::min(b, _len - 1);
    // A reversed or fully clamped range gives an empty row.
    if (a > b) return p;
    for (std::int32_t i = a; i <= b; ++i)
        p->Add(_list[i]->_value);
    if (bounded) {
        // With bounded set, a filled cell just outside the range forces the part's edge cell to
        // EMPTY and matched; for ".-#" Part(0, 1, 1) gives "..".
        if (b + 1 < _len && _list[b + 1]->filled()) {
            CellPattern* last = p->_list.back();
            last->_value = CellPattern::EMPTY;
            last->_match = 1;
        }
        if (a > 0 && _list[a - 1]->filled()) {
            CellPattern* first = p->_list.front();
            first->_value = CellPattern::EMPTY;
            first->_match = 1;
        }
    }
    return p;
}

RowPattern* RowPattern::Reverse() {
    // Works in place and returns this, so it changes the row it is called on.
    std::reverse(_list.begin(), _list.end());
    return this;
}

void RowPattern::Trim() {
    // Trailing EMPTY cells are freed as they are removed.
    while (!_list.empty() && _list.back()->_value == CellPattern::EMPTY) {
        _list.back()->free();
        _list.pop_back();
    }
    _len = static_cast<std::int32_t>(_list.size());
}

void RowPattern::Clear() {
    for (CellPattern* c : _list)
        c->free();
    _list.clear();
    _len = 0;
}

std::int32_t RowPattern::equal(const RowPattern& p) const {
    // Compares lengths and values; match flags are ignored.
    if (_len != p._len) return 0;
    for (std::int32_t i = 0; i < _len; ++i)
        if (_list[i]->_value != p._list[i]->_value) return 0;
    return 1;
}

void RowPattern::firstPlacement(const GroupPatterns& groups) const {
    // Groups are packed from the left: in a 10-cell row groups 3 and 2 start at 0 and 4, p ends at
    // 7, and the last group gets 10 - 7 + 1 = 4.
    std::int32_t p = 0;
    for (GroupPattern* g : groups) {
        g->_pos = p;
        g->loop_to(0);
        p += g->_len + 1;
    }
    // The last group takes the slack: the free cells of the packed placement.
    if (!groups.empty()) groups.back()->loop_to(_len - p + 1);
}

std::int32_t RowPattern::nextPlacement(const GroupPatterns& groups) const {
    const std::size_t n = groups.size();
    std::size_t i = 0;
    // Each group is asked to loop in turn, lowest first; the first one whose loop returns true is
    // the one that moved.
    while (i < n && !groups[i]->loop())
        ++i;
    // No group could move: the enumeration is over, which ends the do/while loops of the callers.
    if (i == n) return 0;
    // Every group before the one that moved restarts at its base; the one
    // right before it may move up to the mover's new offset.
    for (std::size_t j = 0; j + 1 < i; ++j)
        groups[j]->loop_to(0);
    if (i > 0) groups[i - 1]->loop_to(groups[i]->_offset);
    return 1;
}

template <class Visit>
bool RowPattern::walkPlacement(const GroupPatterns& groups, Visit&& visit) const {
    std::int32_t i = 0;
    for (const GroupPattern* g : groups) {
        const std::int32_t s = g->start();
        // i is one past the previous group's closing cell, so a group starting before it overlaps
        // or touches the previous group.
        if (s < i)
            throw std::runtime_error("groups intersects last:" + std::to_string(i) +
                                     " current:" + std::to_string(s - 1));
        const std::int32_t end = s + g->_len;
        // A group that runs past the row makes the placement fail rather than throw.
        if (end > _len) return false;
        for (std::int32_t c = i; c < s; ++c)
            if (!visit(c, CellPattern::EMPTY)) return false;
        // The closing cell after the group is visited before the group's own cells, so visits are
        // not strictly left to right.
        if (end < _len && !visit(end, CellPattern::EMPTY)) return false;
        for (std::int32_t c = s; c < end; ++c)
            if (!visit(c, CellPattern::FILLED)) return false;
        i = end + 1;
    }
    // Cells after the last group are all visited as EMPTY.
    for (std::int32_t c = i; c < _len; ++c)
        if (!visit(c, CellPattern::EMPTY)) return false;
    return true;
}

std::int32_t RowPattern::IsGroupPatternsMatches(const GroupPatterns& groups) const {
    // The placement agrees when every visited cell can take the value it gets.
    return walkPlacement(groups, [this](std::int32_t c,
                                        std::int32_t v) { return _list[c]->canMatch(v) != 0; })
               ? 1
               : 0;
}

std::int32_t RowPattern::IsGroupPatternMatchUnique(const GroupPattern& g, std::int32_t index,
                                                   const GroupPatterns& groups) const {
    if (index < 0 || static_cast<std::size_t>(index) >= groups.size())
        throw std::runtime_error("Index out of bounds in RowPattern::IsGroupPatternMatchUnique");
    GroupPattern* placed = groups[index];
    GroupPattern* kept = nullptr;
    // Enumeration starts from the packed placement, so whatever positions the groups held on entry
    // are discarded.
    firstPlacement(groups);
    do {
        if (IsGroupPatternsMatches(groups)) {
            if (!placed->equal(g)) {
                freeAndNull(kept);
                return 0;
            }
            // The group sits at its true place. Moving it one step on skips
            // the placements the lower groups would still run through with
            // this group here; they could only agree again. When the group's
            // first cell is known to be filled, the placements that then run
            // with the group one cell further on are all inconsistent (that
            // cell would have to be empty), so nothing that could disagree
            // is skipped.
            if (kept)
                kept->assign(*placed);
            else
                kept = placed->duplicate();
            placed->loop();
        }
    } while (nextPlacement(groups));
    // The enumeration leaves the groups at their last placement; the kept copy puts group index
    // back at its true place.
    if (kept) {
        placed->assign(*kept);
        kept->free();
    }
    return 1;
}

RowPattern* RowPattern::ApplyGroupPatterns(const GroupPatterns& groups) {
    // The walk's result is ignored, so a failing placement still marks the cells visited before
    // the failure.
    walkPlacement(groups, [this](std::int32_t c, std::int32_t v) {
        _list[c]->match(v);
        return true;
    });
    return this;
}

void RowPattern::MergeInit() {
    // Cells whose value is not negative are flagged matched before any placement is merged in.
    for (CellPattern* c : _list)
        if (c->_value >= 0) c->_match = 1;
}

void RowPattern::MergeGroupPatterns(const GroupPatterns& groups) {
    // Each cell is combined through CellPattern::merge with the value this placement gives it.
    walkPlacement(groups, [this](std::int32_t c, std::int32_t v) {
        _list[c]->merge(v);
        return true;
    });
}

void RowPattern::ResetUnmatched() {
    for (CellPattern* c : _list)
        if (c->_match == 0) c->_value = CellPattern::UNKNOWN;
}

std::int32_t RowPattern::CanMatchGroupAt(std::int32_t len, std::int32_t pos) const {
    // In a 6-cell row a group of length 2 at position 3 needs cells 3 and 4 able to be filled and
    // cells 2 and 5 able to be empty.
    if (pos < 0 || len < 0 || pos + len > _len) return 0;
    for (std::int32_t c = pos; c < pos + len; ++c)
        if (!_list[c]->canMatch(CellPattern::FILLED)) return 0;
    if (pos > 0 && !_list[pos - 1]->canMatch(CellPattern::EMPTY)) return 0;
    if (pos + len < _len && !_list[pos + len]->canMatch(CellPattern::EMPTY)) return 0;
    return 1;
}

std::int32_t RowPattern::MatchGroupAt(std::int32_t len, std::int32_t pos) {
    // The whole check comes first, so a failed match leaves no cell half-changed.
    if (!CanMatchGroupAt(len, pos)) return 0;
    for (std::int32_t c = pos; c < pos + len; ++c)
        _list[c]->match(CellPattern::FILLED);
    if (pos > 0) _list[pos - 1]->match(CellPattern::EMPTY);
    if (pos + len < _len) _list[pos + len]->match(CellPattern::EMPTY);
    return 1;
}

std::int32_t RowPattern::_apply_and_check_groups(const GroupPatterns& groups) const {
    // Matching works on a duplicate, so this row is never changed and the copy is freed on every
    // path.
    RowPattern* copy = Duplicate();
    std::int32_t result = 1;
    for (const GroupPattern* g : groups) {
        if (!copy->MatchGroupAt(g->_len, g->start())) {
            result = 0;
            break;
        }
    }
    // A known filled cell that no group covered is still unmatched.
    if (result) {
        for (const CellPattern* c : copy->_list)
            if (!c->matched()) result = 0;
    }
    copy->free();
    return result;
}

bool RowPattern::cannotHold(const GroupPatterns& groups) const {
    // need is the group lengths plus one gap between each pair: groups 3 and 2 need -1 + 4 + 3 = 6
    // cells.
    std::int32_t need = groups.empty() ? 0 : -1;
    std::int32_t longest = 0;
    for (const GroupPattern* g : groups) {
        need += g->_len + 1;
        longest = std::max(longest, g->_len);
    }
    // Known filled cells with only unknown cells between them may still join
    // into one group, so runs of filled cells are no bound on the groups.
    // Stretches between known empty cells are: each stretch that holds a
    // filled cell needs a group of its own.
    std::int32_t stretches = 0;
    bool stretchHasFilled = false;
    for (std::int32_t i = 0; i <= _len; ++i) {
        if (i == _len || _list[i]->_value == CellPattern::EMPTY) {
            if (stretchHasFilled) ++stretches;
            stretchHasFilled = false;
        } else if (_list[i]->filled()) {
            stretchHasFilled = true;
        }
    }
    // True means the groups cannot fit: "#.-#-" holds two filled stretches, so a single group is
    // rejected, as is a row with a filled run longer than any group.
    return stretches > static_cast<std::int32_t>(groups.size()) || MaxGroupLen() > longest ||
           need > _len;
}

std::int32_t RowPattern::CanMatchGroups(const GroupPatterns& groups) const {
    if (cannotHold(groups)) return 0;
    firstPlacement(groups);
    do {
        // The groups are left at the first placement that agrees.
        if (_apply_and_check_groups(groups)) return 1;
    } while (nextPlacement(groups));
    return 0;
}

std::int32_t RowPattern::UniqueMatchGroups(const GroupPatterns& groups) const {
    if (cannotHold(groups)) return 0;
    std::int32_t count = 0;
    firstPlacement(groups);
    do {
        // Counting stops at 2, so the result is 0, 1 or 2 and the groups rest where counting
        // ended.
        if (_apply_and_check_groups(groups) && ++count == 2) break;
    } while (nextPlacement(groups));
    return count;
}

std::string RowPattern::cells_to_string() const {
    std::string text;
    text.reserve(_list.size());
    for (const CellPattern* c : _list) {
        switch (c->_value) {
        case CellPattern::UNKNOWN:
            text += '-';
            break;
        case CellPattern::EMPTY:
            text += '.';
            break;
        case CellPattern::FILLED:
            text += '#';
            break;
        default:
            // Any value other than the three throws instead of printing.
            throw std::runtime_error("Unknown CellPattern value");
        }
    }
    return text;
}

std::string RowPattern::toString() const {
    std::string text;
    for (const CellPattern* c : _list)
        text += c->toString();
    return text;
}

RowPattern* RowPatternOfCells(const std::vector<LineCell*>& cells) {
    RowPattern* p = RowPattern::Create();
    for (const LineCell* cell : cells) {
        // An unopened cell is UNKNOWN whatever the solution; an opened one shows whether it is a
        // picture cell.
        if (!cell->IsOpen())
            p->Add(CellPattern::UNKNOWN);
        else
            p->Add(cell->isPictureCell() ? CellPattern::FILLED : CellPattern::EMPTY);
    }
    return p;
}
