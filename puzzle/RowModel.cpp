/*
 * Pooled model of one board line that records its maximal runs of picture cells as groups. Create
 * takes a model from the pool, appends the cells and scans them once; the groups live in three
 * parallel arrays whose first _grp_num slots are in use. The group accessors throw on a bad index
 * while GetGroupPattern returns null instead. teardown empties the model and pushes it back to the
 * pool, and the arrays keep their size so later scans reuse their slots.
 */
#include "puzzle/RowModel.h"

#include "puzzle/LineCell.h"

#include <stdexcept>

RowModel* RowModel::Create(const std::vector<LineCell*>& cells) {
    // A model popped from the pool was emptied by teardown, so the cells are appended from zero.
    RowModel* model = PoolOfRowModel::instance().pop();
    for (LineCell* cell : cells)
        model->Add(cell);
    return model->make_groups();
}

void RowModel::teardown() {
    // Clear runs only when there is something to drop.
    if (_len > 0 || _grp_num > 0) Clear();
    PoolOfRowModel::instance().push(this);
}

void RowModel::Add(LineCell* cell) {
    _cell.push_back(cell);
    _len = static_cast<std::int32_t>(_cell.size());
}

RowModel* RowModel::make_groups() {
    clear_groups();
    std::int32_t s = 0;
    // Cells whose picture flags read "XX.X" give group 0 at 0..1 with length 2 and group 1 at 3..3
    // with length 1.
    while (s < _len) {
        if (!_cell[s]->isPictureCell()) {
            ++s;
            continue;
        }
        std::int32_t e = s;
        while (e + 1 < _len && _cell[e + 1]->isPictureCell())
            ++e;
        AddGroup(s, e);
        s = e + 1;
    }
    return this;
}

void RowModel::AddGroup(std::int32_t s, std::int32_t e) {
    // Slots left by clear_groups are reused before the arrays grow.
    if (static_cast<std::size_t>(_grp_num) == _grp_len.size()) {
        _grp_len.push_back(0);
        _grp_start.push_back(-1);
        _grp_end.push_back(-1);
    }
    // _grp_num is the next free slot; the arrays grow only when every slot is already in use.
    _grp_len[_grp_num] = e - s + 1;
    _grp_start[_grp_num] = s;
    _grp_end[_grp_num] = e;
    ++_grp_num;
}

void RowModel::clear_groups() {
    // Every slot is reset, used or not, and the arrays keep their size.
    for (std::size_t i = 0; i < _grp_len.size(); ++i) {
        _grp_len[i] = 0;
        _grp_start[i] = -1;
        _grp_end[i] = -1;
    }
    _grp_num = 0;
}

void RowModel::checkGroupIndex(std::int32_t i, const char* where) const {
    if (i < 0 || i >= _grp_num)
        throw std::runtime_error(std::string("Index out of bounds in RowModel::") + where);
}

std::int32_t RowModel::GroupLen(std::int32_t i) const {
    checkGroupIndex(i, "GroupLen");
    return _grp_len[i];
}

std::int32_t RowModel::GroupStart(std::int32_t i) const {
    checkGroupIndex(i, "GroupStart");
    return _grp_start[i];
}

std::int32_t RowModel::GroupEnd(std::int32_t i) const {
    checkGroupIndex(i, "GroupEnd");
    return _grp_end[i];
}

std::int32_t RowModel::IsGroupOpen(std::int32_t i) const {
    checkGroupIndex(i, "IsGroupOpen");
    // Every cell of the run must report open; one closed cell makes the whole group count as not
    // open.
    for (std::int32_t c = _grp_start[i]; c <= _grp_end[i]; ++c)
        if (!_cell[c]->IsOpen()) return 0;
    return 1;
}

GroupPattern* RowModel::GetGroupPattern(std::int32_t i) const {
    if (i < 0 || i >= _grp_num) return nullptr;
    // A new pattern made from the group's length and start, returned to the caller.
    return GroupPattern::Create(_grp_len[i], _grp_start[i]);
}

GroupPatterns RowModel::GetGroupsArray() const {
    GroupPatterns groups;
    groups.reserve(_grp_num);
    for (std::int32_t i = 0; i < _grp_num; ++i)
        groups.push_back(GetGroupPattern(i));
    return groups;
}

std::string RowModel::groups_to_string() const {
    std::string text;
    for (std::int32_t i = 0; i < _grp_num; ++i) {
        // For those two groups with only the first opened the text is "2{0..1:*}1{3..3:-}".
        text += std::to_string(_grp_len[i]) + "{" + std::to_string(_grp_start[i]) + ".." +
                std::to_string(_grp_end[i]) + (IsGroupOpen(i) ? ":*}" : ":-}");
    }
    return text;
}

void RowModel::Clear() {
    clear_groups();
    // Only the pointers are dropped; the LineCell objects are not freed here.
    _cell.clear();
    _len = 0;
}
