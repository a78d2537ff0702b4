/*
 * Holds a level's true picture and the player's progress on it, one layer per colour. fromGrid
 * builds the layers, each with its picture, marks that start closed and one settled flag per clue
 * group; buildClues then settles every line without picture cells and opens its cells as empty.
 * apply routes each player action to judge, land or callFairy, which update marks, mistakes, stars
 * and fairies and report the results in an Outcome. restore replays a saved record and rescan
 * settles the clues again. The queries read this state without changing it.
 */
#include "puzzle/rules/LevelRules.h"

#include <algorithm>

LevelRules LevelRules::monochrome(const std::vector<std::vector<std::int32_t>>& rows) {
    return fromGrid(rows, false);
}

LevelRules LevelRules::colour(const std::vector<std::vector<std::int32_t>>& rows) {
    return fromGrid(rows, true);
}

// Rows may differ in length: the widest row sets the column count, and cells past the end of a
// short row stay out of the picture. In a colour grid each value of 0 or more gets its own layer,
// in the order first met reading rows top to bottom. In a monochrome grid only the value 1 counts
// as picture.
LevelRules LevelRules::fromGrid(const std::vector<std::vector<std::int32_t>>& rows, bool colour) {
    LevelRules rules;
    rules._rows = static_cast<std::int32_t>(rows.size());
    for (const auto& row : rows)
        rules._cols = std::max(rules._cols, static_cast<std::int32_t>(row.size()));
    const std::size_t cells = static_cast<std::size_t>(rules._cols * rules._rows);
    // Returns a reference into _layers that is used at once, before a later emplace_back can move
    // the layers.
    auto layerFor = [&](std::int32_t colour_index) -> Layer& {
        for (Layer& layer : rules._layers)
            if (layer.colour == colour_index) return layer;
        Layer& layer = rules._layers.emplace_back();
        layer.colour = colour_index;
        layer.picture.assign(cells, 0);
        return layer;
    };
    // A monochrome level has its one layer even when it holds no picture.
    if (!colour) layerFor(-1);
    for (std::int32_t y = 0; y < rules._rows; ++y) {
        const auto& row = rows[static_cast<std::size_t>(y)];
        for (std::int32_t x = 0; x < static_cast<std::int32_t>(row.size()); ++x) {
            const std::int32_t value = row[static_cast<std::size_t>(x)];
            if (colour && value >= 0)
                layerFor(value).picture[rules.index(x, y)] = 1;
            else if (!colour && value == 1)
                layerFor(-1).picture[rules.index(x, y)] = 1;
        }
    }
    // A colour grid with no value of 0 or more still gets one layer of colour -1, so every level
    // has at least one layer.
    if (rules._layers.empty()) layerFor(-1);
    for (Layer& layer : rules._layers) {
        layer.marks.assign(cells, Mark::closed);
        // to_find is the count of picture cells that found must reach for the layer to be
        // complete.
        layer.to_find = static_cast<std::int32_t>(
            std::count(layer.picture.begin(), layer.picture.end(), std::uint8_t{1}));
        rules.buildClues(layer);
    }
    return rules;
}

// A line without a picture cell has the clue 0, settled from the start, and
// its cells open as empty at once.
void LevelRules::buildClues(Layer& layer) const {
    layer.row_settled.assign(static_cast<std::size_t>(_rows), {});
    layer.col_settled.assign(static_cast<std::size_t>(_cols), {});
    // Pass 0 walks the rows along x and pass 1 walks the columns along y, using the same group
    // count for both.
    for (std::int32_t pass = 0; pass < 2; ++pass) {
        const bool row = pass == 0;
        const std::int32_t lines = row ? _rows : _cols, length = row ? _cols : _rows;
        for (std::int32_t line = 0; line < lines; ++line) {
            std::int32_t groups = 0;
            bool inside = false;
            for (std::int32_t i = 0; i < length; ++i) {
                const bool picture = layer.picture[row ? index(i, line) : index(line, i)] != 0;
                // A new group starts wherever a picture cell follows the line start or a
                // non-picture cell.
                if (picture && !inside) ++groups;
                inside = picture;
            }
            auto& settled = (row ? layer.row_settled : layer.col_settled)[line];
            // Each group gets one flag, with at least one flag so an empty line has a slot for its
            // 0 clue. For example, the row 1 1 0 1 has two groups and gets {0, 0}.
            settled.assign(static_cast<std::size_t>(std::max(groups, 1)), 0);
            if (groups > 0) continue;
            settled[0] = 1;
            for (std::int32_t i = 0; i < length; ++i)
                layer.marks[row ? index(i, line) : index(line, i)] = Mark::empty;
        }
    }
}

LevelRules::Outcome LevelRules::apply(const Action& action) {
    switch (action.kind) {
    case Action::Kind::fill:
        return judge(action.at, true);
    case Action::Kind::cross:
        return judge(action.at, false);
    case Action::Kind::land:
        return land(action.at, action.auto_cross);
    case Action::Kind::fairy:
        return callFairy();
    }
    // This is reached only for a kind outside the four handled, and returns an Outcome with
    // nothing set.
    return {};
}

// The cell opens as it truly is whatever the player said; saying wrong puts
// out a lantern, and a mistake with every lantern out loses the level.
LevelRules::Outcome LevelRules::judge(const Place& at, bool says_filled) {
    Outcome out;
    // A lost level, a place off the grid or an already open cell is ignored, and judged stays
    // false.
    if (_lost || !inside(at) || isOpen(at)) return out;
    out.judged = true;
    openAs(at);
    if (isPicture(at) == says_filled) return out;
    out.wrong = true;
    mistake(out);
    return out;
}

void LevelRules::mistake(Outcome& out) {
    ++_mistakes;
    // The first mistake puts out lantern 0, the next lantern 1, and so on; only a mistake after
    // the LANTERNS-th one loses the level.
    if (_mistakes <= LANTERNS) {
        out.lantern_out = _mistakes - 1;
        dropStar(STAR_NO_MISTAKES, out);
        return;
    }
    _lost = true;
    out.level_lost = true;
    // A lost level scores nothing.
    for (std::int32_t i = 0; i < STARS; ++i)
        dropStar(i, out);
}

void LevelRules::dropStar(std::int32_t index, Outcome& out) {
    // Each star is reported lost at most once, however often later mistakes or fairy calls drop it
    // again.
    if (!_stars[static_cast<std::size_t>(index)]) return;
    _stars[static_cast<std::size_t>(index)] = false;
    out.stars_lost.push_back(index);
}

void LevelRules::openAs(const Place& at) {
    layerOf(at).marks[index(at.x, at.y)] = isPicture(at) ? Mark::filled : Mark::empty;
}

// The mark is shown: a picture cell shows on the other layers as their empty
// cell, every layer looks at the row and the column again, and a picture
// cell counts.
LevelRules::Outcome LevelRules::land(const Place& at, bool auto_cross) {
    Outcome out;
    if (_lost || !inside(at)) return out;
    // picture is read from the landing layer; on every other layer where the same cell is not
    // picture, that cell is marked empty.
    const bool picture = isPicture(at);
    for (std::int32_t i = 0; i < layerCount(); ++i) {
        const Place here{i, at.x, at.y};
        if (picture && i != at.layer && !isPicture(here)) {
            layerOf(here).marks[index(at.x, at.y)] = Mark::empty;
            out.effects.push_back({Effect::Kind::shown_elsewhere, here, {}});
        }
        // A line is scanned only when anyPictureOpen allows it; crossLine runs only with
        // auto_cross set and once allGroupsSettled holds for that line.
        if (anyPictureOpen(i, true, at.y)) scanLine(i, true, at.y, auto_cross, out);
        if (anyPictureOpen(i, false, at.x)) scanLine(i, false, at.x, auto_cross, out);
        if (auto_cross) {
            if (allGroupsSettled(i, false, at.x)) crossLine(i, false, at.x, auto_cross, out);
            if (allGroupsSettled(i, true, at.y)) crossLine(i, true, at.y, auto_cross, out);
        }
    }
    // A non-picture cell can still change other layers' marks, but it adds nothing to found.
    if (!picture) return out;
    out.counted = true;
    ++layerOf(at).found;
    out.layer_complete = isLayerComplete(at.layer);
    out.level_complete = isComplete();
    return out;
}

LevelRules::Outcome LevelRules::callFairy() {
    Outcome out;
    if (_lost || _fairies_left <= 0) return out;
    bool any = false;
    // The loop stops at the first layer with a closed picture cell; if there is none anywhere, the
    // call does nothing and the fairy is kept.
    for (std::int32_t i = 0; i < layerCount() && !any; ++i)
        any = !closedPictureCells(i).empty();
    if (!any) return out;
    --_fairies_left;
    out.fairy_called = true;
    dropStar(STAR_NO_FAIRIES, out);
    return out;
}

LevelRules::Outcome LevelRules::restore(const Saved& saved, bool auto_cross,
                                        std::vector<std::int32_t>* complete_layers) {
    Outcome out;
    // Each saved part is used only if its size matches this level, otherwise the current value
    // stays; mistakes become the number of lanterns out.
    if (saved.lanterns_out.size() == static_cast<std::size_t>(LANTERNS))
        _mistakes = static_cast<std::int32_t>(
            std::count(saved.lanterns_out.begin(), saved.lanterns_out.end(), true));
    if (saved.stars_held.size() == static_cast<std::size_t>(STARS))
        for (std::size_t i = 0; i < _stars.size(); ++i)
            _stars[i] = saved.stars_held[i];
    if (saved.fairies_left.size() == static_cast<std::size_t>(FAIRIES))
        _fairies_left = static_cast<std::int32_t>(
            std::count(saved.fairies_left.begin(), saved.fairies_left.end(), true));
    // A record of another shape belongs to another level.
    if (saved.layers.size() == _layers.size()) {
        for (std::int32_t i = 0; i < layerCount(); ++i)
            for (const Saved::Opened& cell : saved.layers[static_cast<std::size_t>(i)]) {
                const Place at{i, cell.x, cell.y};
                // A saved cell is skipped if it is off the grid, already open, or its filled flag
                // disagrees with the picture, so a record cannot open a cell as the wrong kind.
                if (!inside(at) || isOpen(at) || isPicture(at) != cell.filled) continue;
                openAs(at);
                if (!cell.filled) continue;
                ++layerOf(at).found;
                // As in land, a filled cell shows as empty on each other layer where it is not
                // picture.
                for (std::int32_t other = 0; other < layerCount(); ++other)
                    if (other != i && !isPicture({other, at.x, at.y}))
                        _layers[static_cast<std::size_t>(other)].marks[index(at.x, at.y)] =
                            Mark::empty;
            }
        // Every layer's crossings once all cells are back.
        for (std::int32_t i = 0; i < layerCount(); ++i) {
            for (std::int32_t x = 0; x < _cols; ++x)
                scanLine(i, false, x, auto_cross, out);
            for (std::int32_t y = 0; y < _rows; ++y)
                scanLine(i, true, y, auto_cross, out);
        }
    }
    if (complete_layers)
        for (std::int32_t i = 0; i < layerCount(); ++i)
            if (isLayerComplete(i)) complete_layers->push_back(i);
    out.level_complete = isComplete();
    return out;
}

LevelRules::Outcome LevelRules::rescan(bool auto_cross) {
    Outcome out;
    for (std::int32_t i = 0; i < layerCount(); ++i) {
        Layer& layer = _layers[static_cast<std::size_t>(i)];
        // Lines with picture cells are settled afresh; a 0 stays settled.
        for (const bool row : {true, false}) {
            auto& lines = row ? layer.row_settled : layer.col_settled;
            // clues gives {0} for a line with no picture, so those lines keep their flag; every
            // other line starts unsettled before the scans below.
            for (std::int32_t line = 0; line < static_cast<std::int32_t>(lines.size()); ++line)
                if (clues(i, row, line)[0] != 0)
                    std::fill(lines[static_cast<std::size_t>(line)].begin(),
                              lines[static_cast<std::size_t>(line)].end(), 0);
        }
        for (std::int32_t x = 0; x < _cols; ++x)
            scanLine(i, false, x, auto_cross, out);
        for (std::int32_t y = 0; y < _rows; ++y)
            scanLine(i, true, y, auto_cross, out);
    }
    return out;
}

// --- queries

bool LevelRules::inside(const Place& at) const {
    // The layer is checked as well as x and y, so every per-layer lookup guarded by this check
    // stays within _layers.
    return at.layer >= 0 && at.layer < layerCount() && at.x >= 0 && at.x < _cols && at.y >= 0 &&
           at.y < _rows;
}

std::int32_t LevelRules::layerColour(std::int32_t layer) const {
    // An out-of-range layer gives -1, which is also the colour of a monochrome layer.
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<std::size_t>(layer)].colour
                                              : -1;
}

bool LevelRules::isPicture(const Place& at) const {
    return inside(at) && layerOf(at).picture[index(at.x, at.y)] != 0;
}

LevelRules::Mark LevelRules::markAt(const Place& at) const {
    return inside(at) ? layerOf(at).marks[index(at.x, at.y)] : Mark::closed;
}

std::vector<std::int32_t> LevelRules::clues(std::int32_t layer, bool row, std::int32_t line) const {
    std::vector<std::int32_t> out;
    if (layer < 0 || layer >= layerCount()) return out;
    const Layer& l = _layers[static_cast<std::size_t>(layer)];
    const std::int32_t length = row ? _cols : _rows;
    std::int32_t run = 0;
    // Running one step past the end flushes a run that touches the line's end: 1 1 0 1 1 1 gives
    // {2, 3}, and a line with no picture gives {0}.
    for (std::int32_t i = 0; i <= length; ++i) {
        const bool picture = i < length && l.picture[row ? index(i, line) : index(line, i)] != 0;
        if (picture) {
            ++run;
        } else if (run > 0) {
            out.push_back(run);
            run = 0;
        }
    }
    if (out.empty()) out.push_back(0);
    return out;
}

bool LevelRules::isSettled(const Clue& clue) const {
    // An out-of-range layer, line or group reads as not settled.
    if (clue.layer < 0 || clue.layer >= layerCount()) return false;
    const Layer& layer = _layers[static_cast<std::size_t>(clue.layer)];
    const auto& lines = clue.row ? layer.row_settled : layer.col_settled;
    if (clue.line < 0 || clue.line >= static_cast<std::int32_t>(lines.size())) return false;
    const auto& groups = lines[static_cast<std::size_t>(clue.line)];
    return clue.group >= 0 && clue.group < static_cast<std::int32_t>(groups.size()) &&
           groups[static_cast<std::size_t>(clue.group)] != 0;
}

std::int32_t LevelRules::found(std::int32_t layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<std::size_t>(layer)].found : 0;
}

std::int32_t LevelRules::toFind(std::int32_t layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<std::size_t>(layer)].to_find
                                              : 0;
}

bool LevelRules::isLayerComplete(std::int32_t layer) const {
    // A layer with nothing to find counts as complete from the start.
    return found(layer) >= toFind(layer);
}

bool LevelRules::isComplete() const {
    for (std::int32_t i = 0; i < layerCount(); ++i)
        if (!isLayerComplete(i)) return false;
    return true;
}

std::vector<LevelRules::Place> LevelRules::closedPictureCells(std::int32_t layer) const {
    std::vector<Place> out;
    // Cells are listed column by column, with x outer and y running top to bottom within each
    // column.
    for (std::int32_t x = 0; x < _cols; ++x)
        for (std::int32_t y = 0; y < _rows; ++y) {
            const Place at{layer, x, y};
            if (isPicture(at) && !isOpen(at)) out.push_back(at);
        }
    return out;
}

bool LevelRules::isStarHeld(std::int32_t index) const {
    return index >= 0 && index < STARS && _stars[static_cast<std::size_t>(index)];
}

std::int32_t LevelRules::starsHeld() const {
    return static_cast<std::int32_t>(std::count(_stars.begin(), _stars.end(), true));
}
