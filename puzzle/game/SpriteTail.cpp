/*
 * Emits evenly spaced points along a sprite's path. create fills a pooled tail, starts it at the
 * sprite's current position, and binds it to an update event and to the sprite's free event. Each
 * update moves the last emission point toward the sprite in whole steps and calls the callback at
 * each step. When the sprite is freed the tail frees itself, and teardown unbinds both handlers,
 * clears the pointers and returns the tail to its pool.
 */
#include "puzzle/game/SpriteTail.h"

#include "framework/display/TSprite.h"
#include "framework/events/FEvent.h"
#include "framework/events/FHandler.h"
#include "framework/pools/FloatPoint.h"
#include "framework/shell/UpdateEvent.h"

#include <cmath>

SpriteTail* SpriteTail::create(TSprite* target, UpdateEvent* update, float distance,
                               Callback callback, void* object, std::int32_t relative) {
    SpriteTail* tail = PoolOfSpriteTail::instance().pop();
    tail->_target = target;
    tail->_relative = relative;
    // The spacing never goes below 0.5. A zero distance would divide by zero in onUpdate, and a
    // tiny one would emit a huge number of steps.
    tail->_distance = distance > 0.5f ? distance : 0.5f;
    // Stores the squared spacing, so onUpdate can skip the square root on most frames, those where
    // the sprite moved less than one step.
    tail->_distance2 = tail->_distance * tail->_distance;
    tail->_callback_mp = callback;
    tail->_callback_obj = object;
    // Starts from the sprite's present position, so the first update measures from there rather
    // than from the origin.
    tail->position(tail->_prev_x, tail->_prev_y);
    tail->_eh_update = Binding(update->bind<&SpriteTail::onUpdate>(tail));
    tail->_eh_free = Binding(target->_free.bind<&SpriteTail::onTargetFree>(tail));
    return tail;
}

void SpriteTail::teardown() {
    _eh_update.reset();
    _eh_free.reset();
    _target = nullptr;
    _callback_mp = nullptr;
    _callback_obj = nullptr;
    PoolOfSpriteTail::instance().push(this);
}

void SpriteTail::position(float& x, float& y) const {
    if (_relative) {
        x = _target->_x;
        y = _target->_y;
    } else {
        x = _target->_abs._x;
        y = _target->_abs._y;
    }
}

void SpriteTail::onUpdate(TDeltaTime*, FEvent*) {
    if (!_target) return;
    float x = 0, y = 0;
    position(x, y);
    const float dx = x - _prev_x;
    const float dy = y - _prev_y;
    const float way2 = dx * dx + dy * dy;
    if (way2 < _distance2) return;
    const float way = std::sqrt(way2);
    // Truncates toward zero, and the remainder carries over to later updates. With distance 10 and
    // a move of (30, 40), the way is 50, giving 5 steps of (6, 8). With a move of (0, 25), there
    // are 2 steps and 5 units are left over.
    const auto steps = static_cast<std::int32_t>(way / _distance);
    const float step_x = dx / way * _distance;
    const float step_y = dy / way * _distance;
    for (std::int32_t i = 1; i <= steps; ++i) {
        _prev_x += step_x;
        _prev_y += step_y;
        if (_callback_mp) {
            // The point is freed as soon as the callback returns, so a callback that needs it
            // later must copy it.
            FloatPoint* at = FloatPoint::Create(_prev_x, _prev_y);
            _callback_mp(_callback_obj, at, _target);
            at->free();
        }
        // The callback may have freed the trail.
        if (!_isExist || !_target) return;
    }
}

std::int32_t SpriteTail::onTargetFree(ObjectFree*, FEvent*) {
    // Freeing the tail unbinds both handlers, so it stops updating once its sprite is gone.
    free();
    return 0;
}
