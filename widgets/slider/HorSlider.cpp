/*
 * A pooled horizontal slider. Create resets a pooled object and wires the bar's press handler;
 * SetValue clamps the value, cuts the fore and back pictures at it and moves the knob. A drag
 * takes one of two routes: from the bar (OnMouseDn, then OnCheckMouseX on each root check, then
 * OnMouseUpX) or from the knob (OnBnDn, then OnBnDrag, then OnBnUp). startDrag unholds only the
 * chosen route's handlers; holdDrag holds all of them again, and endDrag also raises change_end.
 * Knob hover is tracked by OnBnMouseMove, _setBnOverState and _resetButton, which hold and unhold
 * the knob-press and ui_over handlers. teardown unbinds everything and pushes the slider back to
 * the pool.
 */
#include "widgets/slider/HorSlider.h"

#include "framework/display/Node.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppMouse.h"
#include "framework/pools/Rectangle.h"
#include "framework/shell/APP.h"
#include "platform/Graphics.h"
#include "widgets/buttons/UIEvents.h"
#include "widgets/buttons/UIRec.h"

#include <cmath>

HorSlider* HorSlider::Create(Node* node, TSprite* fore, TSprite* back, float x, float y,
                             float value, float gap_start, float gap_end) {
    // The pool can return a slider that teardown emptied earlier, so every field is set again
    // here.
    HorSlider* s = PoolOfHorSlider::instance().pop();
    s->change.init();
    s->change_end.init();
    s->pos(x, y);
    s->_imgFore = fore;
    s->_imgBack = back;
    s->addChild(back);
    s->addChild(fore);
    s->_gap_start = gap_start;
    s->_gap_end = gap_end;
    const float width = static_cast<float>(back->width());
    const float height = static_cast<float>(back->height());
    // E.g. a bar picture 200 wide with gaps of 10 and 10 gives an active length of 180.
    s->_length = width - gap_start - gap_end;
    // These two rectangles are reused by SetValue for every cut of the pictures.
    s->_rect_f.reset(Rectangle::Create(0, 0, width, height));
    s->_rect_b.reset(Rectangle::Create(0, 0, width, height));
    s->_is_mouse_dn = 0;
    s->_is_bn_over = 0;
    s->_clicked = 0;
    s->_drag_x = s->_drag_y = 0;
    // Not a value SetValue could keep, so the bars are cut now.
    s->_value = -1;
    s->SetValue(value);
    // The root check and mouse-up handlers matter only during a bar drag: startDrag unholds them
    // and holdDrag holds them again.
    s->_eh_mdn = Binding(node->mouse->dn->bind<&HorSlider::OnMouseDn>(s));
    s->_ex_checkMouse =
        Binding(FHandler::create<&HorSlider::OnCheckMouseX>(s, APP::root->check.get()));
    s->_ex_mup = Binding(APP::mouse->up->bind<&HorSlider::OnMouseUpX>(s, 0));
    s->_eh_break = Binding(node->break_input->bind<&HorSlider::OnBreak>(s));
    s->uiOver.reset(UIRec::Create(s));
    return s;
}

HorSlider* HorSlider::Create(Node* node, platform::Image* fore, platform::Image* back, float x,
                             float y, float value, float gap_start, float gap_end) {
    return Create(node, TSprite::create(fore), TSprite::create(back), x, y, value, gap_start,
                  gap_end);
}

HorSlider* HorSlider::SetValue(float v) {
    // NaN fails every comparison and would pass the clamps, so it is turned into 0 first.
    if (std::isnan(v)) v = 0;
    if (v > 1) v = 1;
    if (v < 0) v = 0;
    if (v == _value) return this;
    _value = v;
    // E.g. length 180, gap_start 10 and value 0.5: filled is 90 and the cut is at 100, so the fore
    // picture shows 0..100 and the back shows 100..200.
    const float filled = std::round(v * _length);
    const float width = static_cast<float>(_imgBack->width());
    const float height = static_cast<float>(_imgBack->height());
    // At exactly 1 the fore picture covers the end margin as well, instead of stopping at width -
    // _gap_end, and the back gets zero width.
    if (v != 1) {
        const float split = _gap_start + filled;
        _imgFore->setImgRect(_rect_f->set(0, 0, split, height));
        _imgBack->setImgRect(_rect_b->set(split, 0, width - split, height));
    } else {
        _imgFore->setImgRect(_rect_f->set(0, 0, width, height));
        _imgBack->setImgRect(_rect_b->set(width, 0, 0, height));
    }
    _moveButton();
    change.raise(this);
    return this;
}

void HorSlider::_moveButton() {
    if (!_btn) return;
    const platform::Image* bar = _imgBack->_img;
    // The knob is centred vertically on the bar and shifted by the bar image's handle, so that it
    // lines up with the bar's image coordinates.
    const float hx = bar ? bar->handleX() : 0, hy = bar ? bar->handleY() : 0;
    _btn->pos(std::round(_length * _value) + _gap_start - hx,
              static_cast<float>(_imgBack->height()) * 0.5f - hy);
}

HorSlider* HorSlider::AddButton(Node* node, platform::Image* normal, platform::Image* over,
                                platform::Image* down) {
    return AddButton_3s(node, TSprite::create(normal), TSprite::create(over),
                        TSprite::create(down));
}

HorSlider* HorSlider::AddButton_3f(Node* node, platform::Image* frames) {
    // Three sprites of the same image, showing frames 0, 1 and 2.
    return AddButton_3s(node, TSprite::create(frames)->frame(0), TSprite::create(frames)->frame(1),
                        TSprite::create(frames)->frame(2));
}

HorSlider* HorSlider::AddButton_3s(Node* node, TSprite* normal, TSprite* over, TSprite* down) {
    // A second call keeps the first knob and ignores the new sprites.
    if (_btn) return this;
    _btn = TSprite::create();
    addChild(_btn);
    _bn_n = normal, _bn_o = over, _bn_d = down;
    showKnob(_bn_n);
    _moveButton();
    wireKnob(node);
    return this;
}

void HorSlider::wireKnob(Node* node) {
    _eh_bn_mmove = Binding(node->mouse->move->bind<&HorSlider::OnBnMouseMove>(this));
    _ex_bn_mdn = Binding(APP::mouse->dn->bind<&HorSlider::OnBnDn>(this, 0));
    _ex_bn_mmove = Binding(APP::mouse->move->bind<&HorSlider::OnBnDrag>(this, 0));
    _ex_bn_mup = Binding(APP::mouse->up->bind<&HorSlider::OnBnUp>(this, 0));
    _eh_ui_over = Binding(FHandler::create<&HorSlider::OnOtherOver>(this, &ui_over));
}

void HorSlider::showKnob(TSprite* sprite) {
    if (!_btn) return;
    for (TSprite* s : {_bn_n, _bn_o, _bn_d})
        if (s && s != sprite && s->parent == _btn) s->remove();
    if (sprite && sprite->parent != _btn) _btn->addChild(sprite);
}

std::int32_t HorSlider::knobHit() const {
    // Gives 0 with no knob, with the slider off the display, or with the pointer outside.
    if (!_btn || !parent || !APP::mouse->_is_inside) return 0;
    return _btn->hitTestPoint(APP::mouse->x, APP::mouse->y, 1);
}

void HorSlider::pointerOnBar(float& x, float& y) const {
    x = APP::mouse->x;
    y = APP::mouse->y;
    _imgBack->GlobalToLocal(x, y);
}

void HorSlider::startDrag(FHandler* check, FHandler* up) {
    // Only the given route's check and up handlers are unheld, so a drag follows one route.
    check->unholdFirst();
    up->unholdFirst();
    _is_mouse_dn = 1;
    // While dragging, another widget's ui_over does not reset the knob, and a new knob press is
    // ignored.
    if (_eh_ui_over) _eh_ui_over->hold();
    if (_ex_bn_mdn) _ex_bn_mdn->hold();
    showKnob(_bn_d);
}

void HorSlider::holdDrag() {
    _ex_checkMouse->hold();
    _ex_mup->hold();
    if (_ex_bn_mmove) _ex_bn_mmove->hold();
    if (_ex_bn_mup) _ex_bn_mup->hold();
    // All four drag handlers are held, whichever route was used.
    _is_mouse_dn = 0;
}

void HorSlider::endDrag(FEvent* event) {
    event->break_();
    holdDrag();
    // Back to the hover state, without a second hover sound.
    if (_btn) {
        // _setBnOverState clears this flag and skips its ui_over raise.
        if (knobHit()) {
            _clicked = 1;
            _setBnOverState();
        } else {
            _resetButton();
        }
    }
    change_end.raise(this);
}

std::int32_t HorSlider::OnMouseDn(ObjectFree*, FEvent* event) {
    // Only a fresh left-button press on a slider that has a parent starts a drag.
    if (_is_mouse_dn || !parent || !APP::mouse->isDown[0]) return 0;
    float x, y;
    pointerOnBar(x, y);
    // Presses outside the active span are ignored; with gap_start 10 and length 180 the accepted x
    // runs from 10 to 190.
    if (x < _gap_start || x > _gap_start + _length || y < 0 ||
        y > static_cast<float>(_imgBack->height()))
        return 0;
    // A bar drag has no grab offset, so the value jumps to the pointer.
    _drag_x = _drag_y = 0;
    ui_over.raise(uiOver.get());
    startDrag(_ex_checkMouse.get(), _ex_mup.get());
    event->breakAll();
    return 0;
}

std::int32_t HorSlider::OnCheckMouseX(ObjectFree*, FEvent* event) {
    float x, y;
    pointerOnBar(x, y);
    // E.g. x 55 gives (55 - 10) / 180 = 0.25; a pointer past either end is clamped by SetValue.
    SetValue((x - _gap_start) / _length);
    event->breakAll();
    return 0;
}

std::int32_t HorSlider::OnMouseUpX(ObjectFree*, FEvent* event) {
    // An up event while the left button is still down, such as another button being released, does
    // not end the drag.
    if (APP::mouse->isDown[0]) return 0;
    endDrag(event);
    return 0;
}

// Input was broken off: the drag ends without change_end.
std::int32_t HorSlider::OnBreak(ObjectFree*, FEvent*) {
    holdDrag();
    if (_btn) _resetButton();
    return 0;
}

std::int32_t HorSlider::OnBnMouseMove(ObjectFree*, FEvent*) {
    if (_is_mouse_dn) return 0;
    const std::int32_t hit = knobHit();
    // State changes only on entering or leaving, so ui_over and ui_out are raised once per
    // crossing.
    if (hit && !_is_bn_over)
        _setBnOverState();
    else if (!hit && _is_bn_over)
        _resetButton();
    return 0;
}

std::int32_t HorSlider::OnOtherOver(ObjectFree*, FEvent*) {
    _resetButton();
    return 0;
}

std::int32_t HorSlider::OnBnDn(ObjectFree*, FEvent* event) {
    if (_is_mouse_dn || !APP::mouse->isDown[0] || !knobHit()) return 0;
    float x, y;
    pointerOnBar(x, y);
    // The grab offset keeps the same point of the knob under the pointer: with the knob at 100 and
    // the pointer at 104 it is 4.
    _drag_x = x - (std::round(_length * _value) + _gap_start);
    _drag_y = y;
    startDrag(_ex_bn_mmove.get(), _ex_bn_mup.get());
    event->break_();
    return 0;
}

std::int32_t HorSlider::OnBnDrag(ObjectFree*, FEvent*) {
    float x, y;
    pointerOnBar(x, y);
    SetValue((x - _gap_start - _drag_x) / _length);
    return 0;
}

std::int32_t HorSlider::OnBnUp(ObjectFree*, FEvent* event) {
    if (APP::mouse->isDown[0]) return 0;
    endDrag(event);
    return 0;
}

void HorSlider::_setBnOverState() {
    _is_bn_over = 1;
    showKnob(_bn_o);
    // A press on the knob is listened for only while it is hovered; _resetButton holds that
    // handler again.
    _ex_bn_mdn->unholdFirst();
    if (_clicked)
        _clicked = 0;
    else
        ui_over.raise(uiOver.get());
    // After the raise, so our own ui_over does not reach us.
    _eh_ui_over->unhold();
}

void HorSlider::_resetButton() {
    const std::int32_t was_over = _is_bn_over;
    _is_bn_over = 0;
    _clicked = 0;
    showKnob(_bn_n);
    if (_ex_bn_mdn) _ex_bn_mdn->hold();
    if (_eh_ui_over) _eh_ui_over->hold();
    // ui_out is raised only when the knob was hovered before.
    if (was_over) ui_out.raise(_btn);
}

void HorSlider::teardown() {
    for (Binding* h : {&_eh_mdn, &_ex_mup, &_ex_checkMouse, &_eh_break, &_eh_bn_mmove,
                       &_ex_bn_mmove, &_ex_bn_mdn, &_ex_bn_mup, &_eh_ui_over})
        h->reset();
    uiOver.reset();
    _rect_f.reset();
    _rect_b.reset();
    // The knob sprites not on display are not children: free them here.
    for (TSprite* s : {_bn_n, _bn_o, _bn_d})
        if (s && s->parent != _btn) s->free();
    _bn_n = _bn_o = _bn_d = nullptr;
    _btn = nullptr;
    _imgFore = _imgBack = nullptr;
    change.clear();
    change_end.clear();
    _is_mouse_dn = _is_bn_over = _clicked = 0;
    _pool_clear();
    // Back in the pool for a later Create.
    PoolOfHorSlider::instance().push(this);
}
