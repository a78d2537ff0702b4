/*
 * Sweeps a glint over the board's open picture cells. create starts a Period on the board's update
 * event that first fires after FIRST_TRY_SEC. onTick stops it, finds the lowest diagonal holding
 * an open picture cell and hands over to onNext, which lights one diagonal per call and chains
 * itself through a pooled Wait of STEP_SEC. When the diagonals run out, or none had an open cell,
 * waitRandomPeriod restarts the same Period with a random total. _wait holds the pending step so
 * that teardown and onWaitFree can let go of it.
 */
#include "puzzle/board/BlinkFx.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/ticks/Period.h"
#include "framework/tweens/FrameTween.h"
#include "framework/tweens/Wait.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "puzzle/board/BoardImages.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"

namespace {
constexpr float FIRST_TRY_SEC = 0.25f;
}

BlinkFx* BlinkFx::create(TBoard* board) {
    BlinkFx* fx = PoolOfBlinkFx::instance().pop();
    fx->_board = board;
    fx->_image = board_images::named("blink");
    fx->_eh_tick = Binding(FHandler::create<&BlinkFx::onTick>(fx));
    fx->_period = Period::create(board->update.get(), FIRST_TRY_SEC, fx->_eh_tick.get());
    fx->_period->start();
    return fx;
}

void BlinkFx::teardown() {
    // Cleared before freeing, so a call back into onWaitFree finds nothing left to clear.
    if (BTween* wait = _wait) {
        _wait = nullptr;
        wait->poolFree();
    }
    freeAndNull(_period);
    _eh_tick.reset();
    _board = nullptr;
    PoolOfBlinkFx::instance().push(this);
}

TCell* BlinkFx::openPictureCellAt(std::int32_t x, std::int32_t y) const {
    TCell* cell = _board->GetFilledMLCellAt(x, y);
    return cell && cell->IsOpen() ? cell : nullptr;
}

std::int32_t BlinkFx::onTick() {
    _period->stop();
    const std::int32_t c = _board->NUM_COLS, r = _board->NUM_ROWS;
    // Diagonal i starts at column i of the bottom row; the last ones start
    // right of the grid and reach into it higher up.
    for (std::int32_t i = 0; i < c + r; ++i)
        for (std::int32_t x = i, y = r - 1; x >= 0 && y >= 0; --x, --y)
            if (x < c && openPictureCellAt(x, y)) {
                // One less than the found diagonal, since onNext increments first: finding i = 2
                // makes onNext light diagonal 2.
                _ix = i - 1;
                onNext();
                return 0;
            }
    waitRandomPeriod();
    return 0;
}

std::int32_t BlinkFx::onNext() {
    // The pause that called us is over.
    _wait = nullptr;
    ++_ix;
    // Diagonals run from 0 to NUM_COLS + NUM_ROWS - 1; past that the sweep ends and the random
    // wait starts.
    if (_ix < _board->NUM_COLS + _board->NUM_ROWS) {
        blinkCellsFrom(_ix);
        BTween* wait = Wait::sec(STEP_SEC, _board->update.get())->pooled(1);
        wait->whenEnd(FHandler::create<&BlinkFx::onNext>(this)->auto_());
        wait->whenFree(Event<BTween>::handler<&BlinkFx::onWaitFree>(this)->auto_());
        _wait = wait;
        wait->run();
        return 0;
    }
    waitRandomPeriod();
    return 0;
}

std::int32_t BlinkFx::onWaitFree(BTween* wait) {
    if (wait == _wait) _wait = nullptr;
    return 0;
}

std::int32_t BlinkFx::nextTryWaitMs() const {
    return _period && _period->isRunning() ? _period->_total_ms : 0;
}

void BlinkFx::waitRandomPeriod() {
    // A new total in milliseconds, drawn by platform::randomInt over min_period and max_period.
    _period->_total_ms = platform::randomInt(min_period, max_period);
    _period->start();
}

void BlinkFx::blinkCellsFrom(std::int32_t i) {
    for (std::int32_t x = i, y = _board->NUM_ROWS - 1; x >= 0 && y >= 0; --x, --y)
        if (x < _board->NUM_COLS)
            if (TCell* cell = openPictureCellAt(x, y)) glint(cell);
}

void BlinkFx::glint(TCell* cell) {
    // Nothing is drawn without the blink image or a particle layer.
    if (!_image || !_board->LYR_PARTICLES) return;
    TSprite* spark = TSprite::create(_image);
    spark->blend(platform::LIGHTBLEND);
    spark->setAlpha(GLINT_ALPHA);
    spark->pos(cell->_x, cell->_y);
    _board->LYR_PARTICLES->addChild(spark);
    BTween* frames = FrameTween::fromTo(spark, 0, -1, GLINT_SEC, _board->update.get())->pooled(1);
    // The glint goes at the end of its frames, or with its cell; the frames
    // go with the glint.
    frames->FreeWith(&spark->_free, 1);
    frames->whenEnd(FHandler::create<&TSprite::free>(spark)->auto_());
    FHandler* drop = FHandler::create<&TSprite::free>(spark)->auto_();
    cell->_free.add(drop);
    // The cell's handler goes when the glint does, so a cell freed later does not free the glint
    // again.
    drop->freeWith(&spark->_free);
    frames->run();
}
