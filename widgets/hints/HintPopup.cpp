/*
 * Runs the pointer-driven show and hide cycle of a button hint. wireHint binds the target's over,
 * out and free events and makes a wait timer on the root update; wireSprite makes the fade-in,
 * slide and fade-out tweens of the sprite. onOver starts the wait, onDelayEnd puts the sprite on
 * the layer and runs fade and slide together, onOut and hideNow stop the wait and start the
 * fade-out, and onFadedOut takes the sprite off the layer. The handlers use _wait and the tweens
 * without null checks, so a sprite that gets shown needs wireSprite to have run for it; clearHint
 * undoes all of it.
 */
#include "widgets/hints/HintPopup.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/shell/APP.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/Wait.h"
#include "widgets/buttons/Button.h"

void HintPopup::wireHint(Button* target, TSprite* sprite, DisplayObjectContainer* layer, float x,
                         float y) {
    shown.init();
    _button = target;
    _back = sprite;
    _layer = layer;
    _x = x, _y = y;
    _dx = _dy = 0;
    _delay = 1.2f;
    UpdateEvent* update = APP::root->update.get();
    _eh_over = Binding(target->_mouse_over->bind<&HintPopup::onOver>(this));
    _eh_out = Binding(target->_mouse_out->bind<&HintPopup::onOut>(this));
    _eh_target_free = Binding(target->_free.bind<&HintPopup::onTargetFee>(this));
    _eh_delay_end = Binding(FHandler::create<&HintPopup::onDelayEnd>(this));
    // Built once with _delay; onOver sets the duration again before each run, so a later change to
    // _delay still takes effect.
    _wait = Wait::sec(_delay, update);
    _wait->pooled(0);
    _wait->whenEnd(_eh_delay_end.get());
    // Without a sprite no tweens are made here; onOver and onDelayEnd then go on only while
    // spritePending reports a sprite still to come.
    if (sprite) wireSprite(sprite, x, y);
}

void HintPopup::wireSprite(TSprite* sprite, float x, float y) {
    UpdateEvent* update = APP::root->update.get();
    _back = sprite;
    _x = x, _y = y;
    // The start alpha and its change are overwritten before every run, in onOver and onDelayEnd.
    _fade_in = Alpha::FromTo(_back, 0, 1, 0.205f, nullptr, update);
    _fade_in->pooled(0);
    // The end points here are placeholders: onDelayEnd sets start, end and delta from _x, _y, _dx
    // and _dy before each run.
    _slide = Move::FromTo(_back, x, y, x, y, 0.25f, nullptr, update);
    _slide->pooled(0);
    _fade_out = Alpha::Too(_back, 0, 0.25f, nullptr, update);
    _fade_out->pooled(0);
    _eh_faded_out = Binding(FHandler::create<&HintPopup::onFadedOut>(this));
    _fade_out->whenEnd(_eh_faded_out.get());
}

void HintPopup::clearHint() {
    // The member is nulled before poolFree, so the hint never holds a tween given back to its
    // pool, and a second clearHint skips it.
    auto release = [](auto*& tween) {
        if (auto* held = tween) {
            tween = nullptr;
            held->poolFree();
        }
    };
    release(_wait);
    release(_fade_in);
    release(_slide);
    release(_fade_out);
    for (Binding* h : {&_eh_over, &_eh_out, &_eh_target_free, &_eh_delay_end, &_eh_faded_out})
        h->reset();
    freeAndNull(_back);
    shown.clear();
    _button = nullptr;
    _layer = nullptr;
}

bool HintPopup::isShown() const {
    // A sprite that was made but never added, or that onFadedOut removed, has another parent or
    // none, so it counts as hidden.
    return _back && _back->parent && _back->parent == _layer;
}

std::int32_t HintPopup::onOver(ObjectFree*, FEvent*) {
    if (!mayShow()) {
        hideNow();
        return 0;
    }
    // No sprite and none to come: the hint never shows, so no wait is started.
    if (!_back && !spritePending()) return 0;
    if (isShown()) {
        // Back over while it fades out: it fades in again where it is.
        if (_fade_out->isRunning()) {
            _fade_out->stop.raise(_fade_out);
            // The fade resumes from the current alpha, e.g. 0.4 gives a start of 0.4 and a change
            // of 0.6, ending at 1.
            _fade_in->_a0 = _back->_alpha;
            _fade_in->_da = 1 - _back->_alpha;
            _fade_in->run();
        }
        return 0;
    }
    // A wait already under way is not restarted, so moving over again does not lengthen the delay.
    if (_wait->isRunning()) return 0;
    _wait->set_duration(_delay);
    _wait->run();
    return 0;
}

std::int32_t HintPopup::onDelayEnd(ObjectFree*, FEvent*) {
    if (!mayShow()) return 0;
    // The sprite is made only now, on first show.
    if (!_back && spritePending()) makeSprite();
    if (!_back) return 0;
    placeSprite();
    _back->setAlpha(0);
    // E.g. _x 100 and _dx -10: the sprite starts at 90 and the slide moves it by +10 to 100.
    _back->pos(_x + _dx, _y + _dy);
    _layer->addChild(_back);
    _fade_in->_a0 = 0;
    _fade_in->_da = 1;
    _slide->_x0 = _x + _dx, _slide->_y0 = _y + _dy;
    _slide->_x1 = _x, _slide->_y1 = _y;
    _slide->_dx = -_dx, _slide->_dy = -_dy;
    _fade_in->run();
    _slide->run();
    shown.raise(this);
    return 0;
}

std::int32_t HintPopup::onOut(ObjectFree*, FEvent*) {
    hideNow();
    return 0;
}

void HintPopup::hideNow() {
    if (_wait && _wait->isRunning()) _wait->stop.raise(_wait);
    // Nothing to hide, or the fade-out is already running; otherwise the fade-in and slide are
    // stopped so they do not run against the fade-out.
    if (!isShown() || _fade_out->isRunning()) return;
    if (_fade_in->isRunning()) _fade_in->stop.raise(_fade_in);
    if (_slide->isRunning()) _slide->stop.raise(_slide);
    _fade_out->run();
}

std::int32_t HintPopup::onFadedOut(ObjectFree*, FEvent*) {
    if (isShown()) _back->remove();
    return 0;
}

std::int32_t HintPopup::onTargetFee(ObjectFree*, FEvent*) {
    free();
    return 0;
}
