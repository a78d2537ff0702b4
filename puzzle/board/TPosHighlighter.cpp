/*
 * Lights the row and column of the hovered board cell, and the matching clue panels, with sprites
 * that fade in on the game's first tween maker and out on its second. `_lights` and `_tweens` hold
 * a sprite and its fade-in for each cell index on a 20 by 15 grid. Each fade-in clears its slot
 * through onTweenFree when freed, and fadeOut empties a slot before fading its sprite. When the
 * hover moves, only the line whose index changed is faded and lit again; a level reset or teardown
 * frees everything without fading.
 */
#include "puzzle/board/TPosHighlighter.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenMaker.h"
#include "platform/Graphics.h"
#include "puzzle/board/BoardGame.h"
#include "puzzle/board/BoardImages.h"
#include "puzzle/board/BoardLayer.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

#include <cmath>

namespace {

constexpr float kCell = 38.0f;

TweenMaker* fadeInMaker(BoardGame* game) {
    return game ? game->tweener() : nullptr;
}

TweenMaker* fadeOutMaker(BoardGame* game) {
    return game ? game->tweener2() : nullptr;
}

} // namespace

// Without a board at creation, no layer is set and no hover is heard, so lightUp makes nothing.
TPosHighlighter* TPosHighlighter::create(BoardGame* game) {
    TPosHighlighter* hl = PoolOfTPosHighlighter::instance().pop();
    hl->_game = game;
    hl->CImgV = board_images::named("cell-light-v");
    hl->CImgH = board_images::named("cell-light-h");
    hl->CImgTop = board_images::named("cell-hl-v2");
    hl->CImgLeft = board_images::named("cell-hl-h2");
    hl->_blend = platform::ALPHABLEND;
    hl->_cell = nullptr;
    if (TBoard* board = TBoard::instance()) {
        hl->_layer = board->LYR_POSHL;
        hl->_eh_cell = Binding(board->cell_hover.bind<&TPosHighlighter::onCell>(hl));
        hl->_eh_load = Binding(board->loading.bind<&TPosHighlighter::onLoad>(hl));
    }
    if (auto* reset = board_settings::levelReset())
        hl->_eh_reset = Binding(reset->bind<&TPosHighlighter::onReset>(hl));
    return hl;
}

void TPosHighlighter::teardown() {
    freeAll();
    _eh_cell.reset();
    _eh_reset.reset();
    _eh_load.reset();
    _layer = nullptr;
    _cell = nullptr;
    _game = nullptr;
    PoolOfTPosHighlighter::instance().push(this);
}

std::int32_t TPosHighlighter::onLoad(TBoard* board) {
    if (board) _layer = board->LYR_POSHL;
    return 0;
}

std::int32_t TPosHighlighter::onReset() {
    // Everything goes at once without fading. With `_cell` cleared, the next hover lights both
    // lines.
    freeAll();
    _cell = nullptr;
    return 0;
}

// Moving from (3, 5) to (4, 5) keeps row 5. Only column 3 fades out and column 4 is lit, and (3,
// 5), unlit while hovered, gets the row image.
std::int32_t TPosHighlighter::onCell(TCell* cell) {
    const TCell* previous = _cell;
    const bool row_changed = !previous || !cell || cell->_iy != previous->_iy;
    const bool col_changed = !previous || !cell || cell->_ix != previous->_ix;
    _clear(cell);
    // The hovered cell itself shows no light, so a row or column light left on it goes.
    if (previous && cell) freeTweenAt(cell->_ix, cell->_iy);
    TBoard* board = TBoard::instance();
    if (cell && board) {
        if (row_changed) {
            for (std::int32_t x = 0; x < board->NUM_COLS; ++x)
                if (const TCell* at = board->GetCellAt(x, cell->_iy); at && x != cell->_ix)
                    _hl_cell(at, CImgH);
            lightRowPanel(cell);
        }
        if (col_changed) {
            for (std::int32_t y = 0; y < board->NUM_ROWS; ++y)
                if (const TCell* at = board->GetCellAt(cell->_ix, y); at && y != cell->_iy)
                    _hl_cell(at, CImgV);
            lightColumnPanel(cell);
        }
        // The cell just left stays in the line that is still lit.
        if (previous && row_changed != col_changed) _hl_cell(previous, row_changed ? CImgV : CImgH);
    }
    _cell = cell;
    return 0;
}

void TPosHighlighter::_clear(const TCell* cell) {
    const TCell* previous = _cell;
    if (!previous) return;
    if (!cell || cell->_iy != previous->_iy) {
        freeLine(true, previous->_iy);
        fadeOut(_row_num_light, _row_num_tw);
    }
    if (!cell || cell->_ix != previous->_ix) {
        freeLine(false, previous->_ix);
        fadeOut(_col_num_light, _col_num_tw);
    }
}

void TPosHighlighter::freeLine(bool row, std::int32_t line) {
    // Runs the layer's full length; indices outside the 20 by 15 grid are ignored by freeTweenAt.
    const std::int32_t length = row ? BoardLayer::MAX_COLS : BoardLayer::MAX_ROWS;
    for (std::int32_t i = 0; i < length; ++i)
        row ? freeTweenAt(i, line) : freeTweenAt(line, i);
}

void TPosHighlighter::_hl_cell(const TCell* cell, platform::Image* image) {
    const std::int32_t x = cell->_ix, y = cell->_iy;
    if (x < 0 || x >= 20 || y < 0 || y >= 15) return;
    freeTweenAt(x, y);
    // A light already in the slot fades out first. The alpha is 0.403 on an open cell and 0.43 on
    // a closed one.
    _lights[x][y] =
        lightUp(image, _blend, cell->_x, cell->_y, cell->highlight_value(), _tweens[x][y]);
}

TSprite* TPosHighlighter::lightUp(platform::Image* image, std::int32_t blend, float x, float y,
                                  float alpha, BTween*& tween) {
    // Without a layer nothing is made, and `tween` is left as it was.
    if (!_layer) return nullptr;
    TSprite* light = TSprite::create(image);
    light->pos(x, y);
    light->blend(blend);
    light->setAlpha(0);
    _layer->addChild(light);
    tween = nullptr;
    if (TweenMaker* tm = fadeInMaker(_game)) {
        tween = tm->target(light)->AlphaFromTo(0, alpha, FADE_IN)->freeWithTarget()->run();
        tm->target(nullptr);
        // When this fade-in is freed, its slot's tween pointer is cleared, so the slot never
        // points to a freed tween.
        tween->_free.queue_<&TPosHighlighter::onTweenFree>(this, light);
    } else {
        // With no tween maker, the light shows at full alpha at once and `tween` stays null.
        light->setAlpha(alpha);
    }
    return light;
}

std::int32_t TPosHighlighter::onTweenFree(TSprite* light) {
    // Only tween pointers are cleared; the light pointer stays with its slot until fadeOut or
    // freeAll.
    for (std::size_t x = 0; x < _lights.size(); ++x)
        for (std::size_t y = 0; y < _lights[x].size(); ++y)
            if (_lights[x][y] == light) _tweens[x][y] = nullptr;
    if (_row_num_light == light) _row_num_tw = nullptr;
    if (_col_num_light == light) _col_num_tw = nullptr;
    return 0;
}

void TPosHighlighter::fadeOut(TSprite*& light, BTween*& tween) {
    TSprite* leaving = light;
    // The slot is emptied before anything is freed, so it can take a new light while this one
    // fades.
    light = nullptr;
    if (BTween* fading_in = tween) {
        tween = nullptr;
        // A fade-in still running is freed before the fade-out starts from the current alpha.
        fading_in->poolFree();
    }
    if (!leaving) return;
    TweenMaker* tm = fadeOutMaker(_game);
    // The sprite is freed with the fade-out tween; without a second maker it goes at once.
    if (!tm) {
        leaving->free();
        return;
    }
    tm->target(leaving)->AlphaTo(0, FADE_OUT)->freeTargetWhenFree()->run();
    tm->target(nullptr);
}

BTween* TPosHighlighter::getTweenAt(std::int32_t x, std::int32_t y) const {
    if (x < 0 || x >= 20 || y < 0 || y >= 15) return nullptr;
    return _tweens[x][y];
}

TSprite* TPosHighlighter::getLightAt(std::int32_t x, std::int32_t y) const {
    if (x < 0 || x >= 20 || y < 0 || y >= 15) return nullptr;
    return _lights[x][y];
}

void TPosHighlighter::freeTweenAt(std::int32_t x, std::int32_t y) {
    if (x < 0 || x >= 20 || y < 0 || y >= 15) return;
    fadeOut(_lights[x][y], _tweens[x][y]);
}

void TPosHighlighter::lightRowPanel(const TCell* cell) {
    TBoard* board = TBoard::instance();
    const BoardLayer* layer = board ? board->lyr : nullptr;
    // Needs a selected layer with a row clue background; otherwise there is no panel light.
    if (!layer || !layer->_left_bgn) return;
    fadeOut(_row_num_light, _row_num_tw);
    // Over the row's clue background, from its far end to the grid.
    const float width = layer->_left_bgn->_scale_x * 132.0f;
    _row_num_light =
        lightUp(CImgLeft, platform::LIGHTBLEND, layer->_left_panel->_x + layer->_left_bgn->_x,
                cell->_y, PANEL_ALPHA, _row_num_tw);
    // A background scale x of 1.5 gives a width of 198, so the 38-wide light is stretched 5.21
    // times.
    if (_row_num_light) _row_num_light->setScale(width / kCell, 1);
}

void TPosHighlighter::lightColumnPanel(const TCell* cell) {
    TBoard* board = TBoard::instance();
    const BoardLayer* layer = board ? board->lyr : nullptr;
    if (!layer || !layer->_top_bgn) return;
    fadeOut(_col_num_light, _col_num_tw);
    const float height = layer->_top_bgn->_scale_y * 132.0f;
    _col_num_light = lightUp(CImgTop, platform::LIGHTBLEND, cell->_x,
                             layer->_top_panel->_y + layer->_top_bgn->_y, PANEL_ALPHA, _col_num_tw);
    // Stretched the same way, down the column clue background.
    if (_col_num_light) _col_num_light->setScale(1, height / kCell);
}

void TPosHighlighter::freeAll() {
    // Tween slots are emptied before their tweens are freed, and lights go at once with no fade.
    for (std::int32_t x = 0; x < 20; ++x)
        for (std::int32_t y = 0; y < 15; ++y) {
            if (BTween* tween = _tweens[x][y]) {
                _tweens[x][y] = nullptr;
                tween->poolFree();
            }
            freeAndNull(_lights[x][y]);
        }
    for (auto [light, tween] :
         {std::pair{&_row_num_light, &_row_num_tw}, std::pair{&_col_num_light, &_col_num_tw}}) {
        if (BTween* running = *tween) {
            *tween = nullptr;
            running->poolFree();
        }
        freeAndNull(*light);
    }
}
