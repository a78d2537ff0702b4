/*
 * Draws a frame sprite around the selected tab of the colour bar and, while it is shown, sprinkles
 * sparkles over it on a 0.09-second period. frame() moves the frame onto the tab's parent and
 * starts the period; a null or detached tab takes the frame down and stops the period. onTick
 * places each sparkle at a random point of the frame's area, then grows and fades it on the shared
 * update event.
 */
#include "puzzle/game/TSelectedLayerFrame.h"

#include "framework/display/DisplayObjectContainer.h"
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/ticks/Period.h"
#include "framework/ticks/RandomBitmapArea.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/Scale.h"
#include "platform/System.h"
#include "puzzle/game/GameTweens.h"
#include "puzzle/game/SidebarArt.h"
#include "widgets/buttons/TabButton.h"

TSelectedLayerFrame::TSelectedLayerFrame(BarColors* bar, UpdateEvent* update)
    : _bar(bar), _update(update) {
    _isExist = 1;
    platform::Image* edges = sidebar_art::image("tile-edges");
    _frame = TSprite::create(edges);
    _frame->blend(4);
    // The random area exists only when the edge image was found; onTick draws nothing without it.
    if (edges) _area = RandomBitmapArea::create(_frame, 0, 0.5f);
    _period = Period::create(update, 0.09f, FHandler::create<&TSelectedLayerFrame::onTick>(this));
}

TSelectedLayerFrame::~TSelectedLayerFrame() {
    if (_period) _period->free();
    if (_area) _area->free();
    freeAndNull(_frame);
}

void TSelectedLayerFrame::frame(TabButton* tab) {
    if (!tab || !tab->parent) {
        if (_frame->parent) _frame->remove();
        _period->stop();
        return;
    }
    // On the tab's page, above the tabs.
    if (_frame->parent != tab->parent) {
        if (_frame->parent) _frame->remove();
        tab->parent->addChild(_frame);
    } else {
        _frame->parent->addChild(_frame);
    }
    _frame->pos(tab->_x, tab->_y);
    // Checked so that calls for an already framed tab do not start the period again.
    if (!_period->isRunning()) _period->start();
}

std::int32_t TSelectedLayerFrame::onTick() {
    // No sparkles while the frame is off screen.
    if (!_frame->parent || !_area) return 0;
    platform::Image* image = sidebar_art::image("sparkle-star-4-24px");
    TSprite* spark = TSprite::create(image);
    spark->blend(4);
    spark->colorFromInt(platform::randomInt(0, 1) ? 0xFFF2B0 : 0xFFFFFF);
    float x = 0, y = 0;
    _area->out_rndf(x, y);
    spark->pos(_frame->_x + x, _frame->_y + y);
    spark->setScale(0.1f, 0.1f);
    _frame->parent->addChild(spark);
    // With life 0.5, the sparkle grows from 0.1 to its size over 0.25 s while fading over the full
    // 0.5 s.
    const float size = randomBetween(0.35f, 0.7f);
    const float life = randomBetween(0.35f, 0.6f);
    tieToGame(Scale::too(spark, size, size, life * 0.5f, QuadOut::instance(), _update), spark)
        ->run();
    // Only the fade frees the sparkle, because it lasts twice as long as the scale.
    freeTargetAtEnd(
        tieToGame(Alpha::FromTo(spark, 1.0f, 0.0f, life, QuadIn::instance(), _update), spark),
        spark)
        ->run();
    return 0;
}
