/*
 * A pooled board cell is drawn from three sprites: a background tile, a fill image and an empty
 * mark. `_mark` names the one the cell is open with and is null while the cell is closed. A player
 * action goes through judge, which asks the level rules via `_links` and raises the game's `wrong`
 * event. MarkFilled or MarkNone then show the true mark and raise `correct`, and `_set` runs the
 * two in that order. Cells the rules open use chooseMark or openAsItIs and are not judged;
 * onToggleRemoveTile keeps open empty cells in step with the remove-tiles setting.
 */
#include "puzzle/board/TCell.h"

#include "framework/events/FEvent.h"
#include "framework/tweens/TweenMaker.h"
#include "puzzle/CellSkin.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/board/BoardImages.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/CellLinks.h"
#include "puzzle/rules/LevelRules.h"

namespace {
// A game may hand out no event; then nothing is raised.
void raiseGameEvent(Event<TCell>* event, TCell* cell) {
    if (event) event->raise(cell);
}

BoardGame* gameOf(const CellLinks* links) {
    return links ? links->game : nullptr;
}
} // namespace

// Only the tile is attached here; the fill and empty sprites join the cell when a mark is shown.
// The cell sits 38 per index step, so x 2, y 1 lands at (76, 38).
TCell* TCell::create(std::int32_t filled, std::int32_t x, std::int32_t y, const CellLinks* links) {
    TCell* cell = PoolOfTCell::instance().pop();
    cell->_links = links;
    cell->pos(static_cast<float>(WIDTH * x), static_cast<float>(HEIGHT * y));
    cell->_filled = filled ? 1 : 0;
    cell->_wrong = 0;
    cell->_ix = x;
    cell->_iy = y;
    cell->_layer = 0;
    cell->_mark = nullptr;
    cell->_spr_some = TSprite::create(board_images::defaultFill());
    cell->_spr_none = TSprite::create(board_images::cellCross());
    cell->_spr_bgnd = TSprite::create(board_images::cellCap());
    cell->addChild(cell->_spr_bgnd);
    if (auto* toggle = board_settings::toggleRemove())
        cell->_eh_change_remove = Binding(toggle->bind<&TCell::onToggleRemoveTile>(cell));
    return cell;
}

void TCell::teardown() {
    // Dropped first so that a change of the remove-tiles setting no longer reaches a pooled cell.
    _eh_change_remove.reset();
    // Raises `_free` first, which drops a running mark tween, then frees the
    // sprites that are shown; the others are freed here.
    _pool_clear();
    for (TSprite** sprite : {&_spr_some, &_spr_none, &_spr_bgnd}) {
        if (*sprite && (*sprite)->_isExist && !(*sprite)->parent) (*sprite)->free();
        *sprite = nullptr;
    }
    _mark = nullptr;
    _links = nullptr;
    _filled = _wrong = 0;
    PoolOfTCell::instance().push(this);
}

TCell* TCell::setSomeImage(platform::Image* image) {
    _spr_some->load(image);
    return this;
}

TCell* TCell::setNoneImage(platform::Image* image) {
    _spr_none->load(image);
    return this;
}

TCell* TCell::SetPieceColor(std::int32_t index) {
    return setSomeImage(board_images::named(CellSkin::colorTileName(index)));
}

TCell* TCell::SetNonePieceColor(std::int32_t index) {
    return setNoneImage(board_images::named(CellSkin::colorTileName(index)));
}

platform::Image* TCell::someImage() const {
    return _spr_some ? _spr_some->_img : nullptr;
}

void TCell::CheckFilled() {
    judge(true);
}

void TCell::CheckNone() {
    judge(false);
}

void TCell::judge(bool says_filled) {
    const LevelRules::Action::Kind kind =
        says_filled ? LevelRules::Action::Kind::fill : LevelRules::Action::Kind::cross;
    LevelRules* rules = _links ? _links->rules : nullptr;
    // Without rules nothing is wrong. The chosen mark makes the cell count as open before any mark
    // is on show.
    const bool wrong = rules && rules->apply({kind, {_layer, _ix, _iy}}).wrong;
    chooseMark();
    if (BoardGame* game = gameOf(_links); wrong && game) raiseGameEvent(game->wrongEvent(), this);
}

void TCell::chooseMark() {
    _mark = _filled ? _spr_some : _spr_none;
}

// A wrong choice on an empty cell ends in MarkNone(0), which shows the empty mark and still raises
// `correct`. The two methods hand over only under opposite `_filled`, so they never call each
// other in a loop.
void TCell::MarkFilled() {
    if (!_filled) {
        _wrong = 1;
        MarkNone(0);
        return;
    }
    showMark(_spr_some);
    if (BoardGame* game = gameOf(_links)) raiseGameEvent(game->correctEvent(), this);
}

void TCell::MarkNone(std::int32_t silent) {
    // On a picture cell `silent` has no effect: MarkFilled raises `correct` anyway.
    if (_filled) {
        _wrong = 1;
        MarkFilled();
        return;
    }
    if (board_settings::removeTiles()) removeTile();
    showMark(_spr_none);
    if (BoardGame* game = gameOf(_links); !silent && game)
        raiseGameEvent(game->correctEvent(), this);
}

// A mark that is chosen but not yet attached, as after judge, reads as -1.
float TCell::markGrowth() const {
    return _mark && _mark->parent == this ? _mark->_scale_x : -1.0f;
}

std::int32_t TCell::openAsItIs() {
    // An open cell is left as it is.
    if (_mark) return _filled;
    if (!_filled && board_settings::removeTiles()) removeTile();
    showMark(_filled ? _spr_some : _spr_none);
    return _filled;
}

// A cell that is already open ignores the call; judging comes before showing so the rules see the
// action first.
void TCell::_set(std::int32_t v) {
    if (_mark) return;
    if (v == 0) {
        CheckNone();
        MarkNone(0);
    } else {
        CheckFilled();
        MarkFilled();
    }
}

BTween* TCell::tween_mark(float delay, float duration) {
    BoardGame* game = gameOf(_links);
    if (!game || !game->tweener()) return nullptr;
    TweenMaker* tm = game->tweener();
    tm->seq();
    if (delay > 0) tm->Wait(delay);
    // An empty cell with remove-tiles on has no mark to grow, so its tile shrinks and is hidden
    // instead.
    if (_filled || !board_settings::removeTiles()) {
        TSprite* mark = _mark ? _mark : (_filled ? _spr_some : _spr_none);
        // Shown at once, but at nothing: it grows when the wait is over.
        addChild(mark);
        mark->setScale(0, 0);
        tm->target(mark)->ScaleTo(1, 1, duration);
    } else {
        tm->target(_spr_bgnd)->ScaleTo(0, 0, duration)->hideTarget(1);
    }
    tm->x()->freeWith(&_free, 1);
    tm->target(nullptr);
    return tm->run();
}

std::int32_t TCell::onToggleRemoveTile() {
    if (!isOpenNone()) return 0;
    if (board_settings::removeTiles()) {
        // Only the plain cross is cleared; a colour image copied from another layer stays.
        if (_spr_none->_img == board_images::cellCross()) _spr_none->load(nullptr);
        if (_spr_bgnd->parent) _spr_bgnd->remove();
    } else {
        if (!_spr_none->_img) _spr_none->load(board_images::cellCross());
        // The tile goes back under any mark, with the alpha and scale that a shrinking tween may
        // have changed set back.
        if (!_spr_bgnd->parent) addChildAt(_spr_bgnd, 0);
        _spr_bgnd->setAlpha(1);
        _spr_bgnd->setScale(1, 1);
    }
    return 0;
}

void TCell::removeTile() {
    if (_spr_bgnd->parent) _spr_bgnd->remove();
    _spr_none->load(nullptr);
}

void TCell::showMark(TSprite* mark) {
    // Adding is skipped when the sprite is already a child of this cell.
    if (mark->parent != this) addChild(mark);
    _mark = mark;
}
