/*
 * Builds one soft white cell image at construction. On each onBlink it gathers the board's cells
 * into reused weak arrays and splits them into closed and partly opened cells. Over each of those
 * it puts a sprite in the board's hint layer that pulses through a tween sequence and is freed
 * when the sequence ends. _count holds the number of sprites made by the last blink.
 */
#include "puzzle/game/LayerSwitchBlinker.h"

#include "framework/display/TSprite.h"
#include "framework/pools/PArray.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/TweenSequence.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "puzzle/game/GameTweens.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int CELL = 38;

// A white square with soft, rounded edges, one cell large.
platform::Pixmap cellLight() {
    platform::Pixmap pixels(CELL, CELL);
    const float half = CELL * 0.5f;
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) {
            // Measures how far the pixel lies beyond an inner square inset 8 pixels from each
            // side; inside that square it is 0. Example: x = 0 gives |0.5 - 19| - 11 = 7.5.
            const float dx = std::max(std::abs(x + 0.5f - half) - (half - 8.0f), 0.0f);
            const float dy = std::max(std::abs(y + 0.5f - half) - (half - 8.0f), 0.0f);
            const float edge = std::sqrt(dx * dx + dy * dy);
            // Alpha falls from 1 at the inner square to 0 eight pixels out, and squaring it
            // softens the edge. Example: x = 0 at mid-height gives edge 7.5, a = 0.0625 and an
            // alpha byte of 0.
            const float a = std::clamp(1.0f - edge / 8.0f, 0.0f, 1.0f);
            pixels.writePixel(x, y, (static_cast<std::uint32_t>(a * a * 255.0f) << 24) | 0xFFFFFF);
        }
    return pixels;
}

} // namespace

LayerSwitchBlinker::LayerSwitchBlinker(UpdateEvent* update) : _update(update) {
    _isExist = 1;
    _pxm_cell = std::make_unique<platform::Pixmap>(cellLight());
    _img_cell = platform::Image::create(*_pxm_cell);
    _open_some = PArray::Weak();
    _closed = PArray::Weak();
    _cells = PArray::Weak();
}

LayerSwitchBlinker::~LayerSwitchBlinker() {
    for (PArray** array : {&_open_some, &_closed, &_cells})
        freeAndNull(*array);
}

std::int32_t LayerSwitchBlinker::onBlink() {
    TBoard* board = TBoard::instance();
    // Reset before the early return, so blinkingCells reads 0 when there is no board or hint
    // layer.
    _count = 0;
    if (!board || !board->lyr || !board->LYR_HINTS) return 0;
    // The arrays persist between blinks, so they are emptied before filling.
    _cells->Clear(0);
    _open_some->Clear(0);
    _closed->Clear(0);
    board->GainCells(_cells);
    for (ObjectFree* item : *_cells) {
        auto* cell = static_cast<TCell*>(item);
        // Closed is tested first; a cell that is neither closed nor partly open gets no light.
        if (cell->isClosed())
            _closed->add(cell);
        else if (cell->IsOpenSome())
            _open_some->add(cell);
    }
    const auto blink = [&](const PArray* cells, float peak, std::int32_t times) {
        for (ObjectFree* item : *cells) {
            auto* cell = static_cast<TCell*>(item);
            TSprite* light = TSprite::create(_img_cell.get());
            light->blend(4);
            // Starts invisible, so nothing shows before the first step fades in.
            light->setAlpha(0.0f);
            light->pos(cell->_x, cell->_y);
            board->LYR_HINTS->addChild(light);
            TweenSequence* seq = TweenSequence::Create();
            // Example: closed cells with times 2 get four steps, 0.72 seconds, peaking at 0.55.
            // Partly opened cells get one 0.36 second pulse at 0.25.
            for (std::int32_t i = 0; i < times; ++i) {
                seq->add(Alpha::FromTo(light, 0.0f, peak, 0.14f, nullptr, _update));
                seq->add(Alpha::FromTo(light, peak, 0.0f, 0.22f, nullptr, _update));
            }
            // The sequence goes with the light or with the game's end, and frees the light when it
            // ends.
            freeTargetAtEnd(tieToGame(seq, light), light)->run();
            ++_count;
        }
    };
    blink(_closed, 0.55f, 2);
    blink(_open_some, 0.25f, 1);
    // Emptied after use, so the array holds no cells between blinks.
    _cells->Clear(0);
    return 0;
}
