/*
 * Builds pooled double-click detectors. create attaches onDown to a mouse-down event, and two hits
 * on the target within `_delay_ms` raise `occur` with the detector. Handlers made by free_with,
 * enable_with and disable_with join other events and are kept in bindings; teardown resets each
 * field before returning the detector to the pool.
 */
#include "framework/input/DoubleClick.h"

#include "framework/display/DisplayObject.h"
#include "framework/input/AppMouse.h"
#include "framework/input/TextFieldBox.h"
#include "framework/shell/APP.h"

DoubleClick* DoubleClick::create(DisplayObject* target, NodeMouseEvent* mouse_down) {
    DoubleClick* dc = PoolOfDoubleClick::instance().pop();
    dc->_target = target;
    dc->_mdn = mouse_down;
    // Made held: onEnable() attaches it.
    dc->_eh_down = Binding(mouse_down ? mouse_down->bind<&DoubleClick::onDown>(dc, 0) : nullptr);
    dc->onEnable();
    return dc;
}

DoubleClick* DoubleClick::forTextInput(TextFieldBox* input, FHandler* handler) {
    // The handler is given to `occur`, which frees it at teardown.
    return create(input->fieldObject(), input->fieldMouseDown())->add(handler);
}

DoubleClick* DoubleClick::add(FHandler* handler) {
    if (handler) occur.add(handler);
    return this;
}

DoubleClick* DoubleClick::hit_image(platform::Image* image) {
    _hit_img = image;
    return this;
}

DoubleClick* DoubleClick::target(DisplayObject* obj) {
    _target = obj;
    return this;
}

void DoubleClick::tie(Binding& slot, FHandler* handler, FEvent* event) {
    slot = Binding(handler);
    // The handler joins the event only when one is given; `slot` keeps it for teardown.
    if (event) event->add(handler);
}

DoubleClick* DoubleClick::free_with(FEvent* event) {
    tie(_eh_free, FHandler::create<&DoubleClick::free>(this, event), event);
    return this;
}

DoubleClick* DoubleClick::enable_with(FEvent* event) {
    tie(_eh_enable, FHandler::create<&DoubleClick::onEnable>(this, event), event);
    return this;
}

DoubleClick* DoubleClick::disable_with(FEvent* event) {
    tie(_eh_disable, FHandler::create<&DoubleClick::onDisable>(this, event), event);
    return this;
}

DoubleClick* DoubleClick::delay_sec(float seconds) {
    // 0.25 s gives 250 ms; any fraction below a millisecond is cut off.
    _delay_ms = static_cast<std::int32_t>(seconds * 1000.0f);
    return this;
}

DoubleClick* DoubleClick::delay_ms(std::int32_t ms) {
    _delay_ms = ms;
    return this;
}

std::int32_t DoubleClick::is_hit(float x, float y) {
    if (!_target) return 0;
    // With an image set, the hit test uses it with `_alpha_value` and `_hit_rect`; otherwise the
    // target's own shape.
    if (_hit_img)
        return _target->hitTestImgPoint(_hit_img, x, y, _pixel_perfect, _alpha_value,
                                        _hit_rect.get());
    return _target->hitTestPoint(x, y, _pixel_perfect);
}

std::int32_t DoubleClick::onEnable() {
    if (_eh_down) _eh_down->unhold();
    return 0;
}

std::int32_t DoubleClick::onDisable() {
    if (_eh_down) _eh_down->hold();
    return 0;
}

std::int32_t DoubleClick::onDown(AppMouse* mouse, FEvent*) {
    if (!mouse) mouse = APP::mouse;
    // Only the first button counts, and a press off the target leaves the count as it was.
    if (!mouse || !mouse->isDown[0]) return 0;
    if (!is_hit(mouse->x, mouse->y)) return 0;
    const std::int32_t now = clock();
    if (_count == 0) {
        _count = 1;
        _prev_ms = now;
        return 0;
    }
    // The clock wraps like a 32-bit counter: the difference is taken
    // modulo 2^32.
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                                   static_cast<std::uint32_t>(_prev_ms));
    // Example: presses at 1000 and 1200 with the default 250 give 200, so `occur` fires and
    // counting restarts; at 1300 instead, 300 makes the second press the new first.
    if (elapsed <= _delay_ms) {
        _count = 0;
        occur.raise(this);
    } else {
        _prev_ms = now;
    }
    return 0;
}

void DoubleClick::teardown() {
    // Raised first, while every field still holds its value.
    _free.raise(this);
    for (Binding* binding : {&_eh_down, &_eh_enable, &_eh_disable, &_eh_free})
        binding->reset();
    // The handlers on `occur` were given to it: they go with it.
    for (FHandler* handler; (handler = occur._head._next) != &occur._head;)
        handler->free();
    occur.clear();
    _free.clear();
    _hit_rect.reset();
    _target = nullptr;
    _hit_img = nullptr;
    _mdn = nullptr;
    // These are the values the next create() from the pool starts with, since create sets only the
    // target, event and down handler.
    _pixel_perfect = 1;
    _alpha_value = 0.502f;
    _prev_ms = 0;
    _delay_ms = 250;
    _count = 0;
    PoolOfDoubleClick::instance().push(this);
}
