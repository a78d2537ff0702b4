/*
 * Frame tweens come from their pool armed by fromTo. Each update adds the elapsed milliseconds and
 * sets the target's image frame by a linear step. When time is up, the last frame is written
 * before `ends` is raised. A cleared tween forgets its target before it goes back to the pool.
 */
#include "framework/tweens/FrameTween.h"
#include "framework/shell/UpdateEvent.h"

#include <algorithm>
#include <stdexcept>

FrameTween* FrameTween::fromTo(DisplayObject* target, std::int32_t frame0, std::int32_t frame1,
                               float sec, UpdateEvent* update) {
    FrameTween* tween = PoolOfFrameTween::instance().pop();
    if (!update && secondsToMs(sec) > 0) update = defaultUpdateEvent();
    tween->arm(sec, update);
    tween->_tdo = target;
    tween->_frame0 = std::max(frame0, 0);
    tween->_frame1 = frame1 < 0 ? targetLastFrame(target) : frame1;
    // Example: frames 2 to 12 over 500 ms give 10 / 500 = 0.02 frames per ms, and after 260 ms the
    // step is 5.2, truncated to 5, so frame 7 shows. A zero duration leaves the rate at 0, so the
    // division is never reached.
    tween->_mul = tween->_duration > 0 ? static_cast<float>(tween->_frame1 - tween->_frame0) /
                                             static_cast<float>(tween->_duration)
                                       : 0.0f;
    return tween;
}

void FrameTween::onUpdate(TDeltaTime* delta, FEvent*) {
    _dt += delta->dt_ms;
    if (_dt >= _duration) {
        if (_tdo) _tdo->_img_frame = _frame1;
        ends.raise(this);
        return;
    }
    if (!_tdo) return;
    const auto step = static_cast<std::int32_t>(static_cast<float>(_dt) * _mul);
    if (_frame1 >= _frame0)
        _tdo->_img_frame = std::min(_frame0 + step, _frame1);
    else
        _tdo->_img_frame = std::max(_frame0 + step, _frame1);
}

void FrameTween::poolClear() {
    BTween::poolClear();
    _tdo = nullptr;
}

BTween* FrameTween::hide(std::int32_t) {
    throw std::runtime_error("Hiding is not supported in Frame Tween");
}

void FrameTween::pushToPool() {
    PoolOfFrameTween::instance().push(this);
}
