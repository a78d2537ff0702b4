/*
 * Atom is a pooled sprite driven by its show and hide events. Showing attaches it to its layer and
 * starts an optional show tween. Hiding starts an optional hide tween, and when the hide ends the
 * atom leaves its parent. onShow and onHide each lock their own event and unlock the other, so
 * show and hide are accepted in alternation. The end of a hide comes from the hide tween's end
 * when one is set, otherwise from hideEnd. Init must run after create or pop, and teardown resets
 * the atom through _pool_clear before pooling it.
 */
#include "framework/display/Atom.h"

#include "framework/display/Node.h"
#include "framework/display/ShowHideTween.h"

#include <stdexcept>
#include <utility>

Atom::Atom() {
    // The handlers are made once per object and added to the events again by every Init, since
    // _pool_clear empties the events.
    _eh_show = Binding(FHandler::create<&Atom::onShow>(this));
    _eh_hide = Binding(FHandler::create<&Atom::onHide>(this));
    _eh_hide_end = Binding(FHandler::create<&Atom::onHideEnd>(this));
    _eh_show_to_showend = Binding(FHandler::create<&FEvent::raise>(&showEnd));
    _eh_hide_to_hideend = Binding(FHandler::create<&FEvent::raise>(&hideEnd));
    // Neither shown nor hidden until Init wires it.
    show.lock();
    hide.lock();
}

Atom* Atom::create(DisplayObjectContainer* layer, Node* node, std::int32_t show_now) {
    // A pooled atom is reused, so Init must set all of its wiring again.
    Atom* atom = PoolOfAtom::instance().pop();
    Init(atom, layer, node, show_now);
    return atom;
}

void Atom::Init(Atom* atom, DisplayObjectContainer* layer, Node* node, std::int32_t show_now) {
    // With no layer given, the node serves as the layer.
    if (!layer && !node) throw std::runtime_error("Atom::Init - layer and node can't be null both");
    atom->_layer = layer ? layer : node;
    atom->_node = node;
    // showEnd fires as the show step starts.
    atom->show.add(atom->_eh_show_to_showend.get());
    atom->show.add(atom->_eh_show.get());
    atom->show.unlock();
    // The hideEnd forwarder runs before onHide. Without a hide tween, raising hide calls
    // onHideEnd, which calls remove(). _needsHideStep is false while hideEnd raises, so no second
    // hide step runs, and then onHide locks hide and unlocks show.
    atom->hide.add(atom->_eh_hide_to_hideend.get());
    atom->hide.add(atom->_eh_hide.get());
    // Hide stays closed until the first show opens it.
    atom->hide.lock();
    if (atom->_tween_hide)
        atom->_tween_hide->addEndHandler(atom->_eh_hide_end.get());
    else
        atom->hideEnd.add(atom->_eh_hide_end.get());
    if (show_now) atom->show.raise();
}

void Atom::teardown() {
    _pool_clear();
    PoolOfAtom::instance().push(this);
}

void Atom::_init() {
    TSprite::_init();
    _layer = nullptr;
    _node = nullptr;
}

// True when the atom is attached outside a raise of show while show is still open, so attaching
// directly still runs the show step.
bool Atom::_needsShowStep() {
    return !show.isRaising() && !show.isLocked();
}

bool Atom::_needsHideStep() {
    // While hideEnd is raised, or while a hide tween plays (hide locked),
    // the hide step has run already.
    return !hideEnd.isRaising() && !hide.isLocked();
}

void Atom::remove() {
    // A direct remove runs the hide step, so the event locks and tweens match an atom that was
    // hidden.
    if (_needsHideStep()) onHide(nullptr, nullptr);
    TSprite::remove();
}

void Atom::_attached_() {
    if (_needsShowStep()) onShow(nullptr, nullptr);
    TSprite::_attached_();
}

void Atom::_attachToLayer() {
    // An atom that already has a parent takes it as its layer. The check against this keeps the
    // atom from being added to itself.
    if (parent)
        _layer = parent;
    else if (_layer && _layer != this)
        _layer->addChild(this);
}

void Atom::_showTweens() {
    // The opposite tween is stopped before the new one starts, so the two never play together.
    if (_tween_hide && _tween_hide->tweenRunning()) _tween_hide->stopTween();
    if (_tween_show) _tween_show->startTween();
}

void Atom::_hideTweens() {
    if (_tween_show && _tween_show->tweenRunning()) _tween_show->stopTween();
    if (_tween_hide) _tween_hide->startTween();
}

std::int32_t Atom::onShow(ObjectFree*, FEvent*) {
    // Locked first, so the attach below does not run the step again.
    show.lock();
    _attachToLayer();
    hide.unlock();
    _showTweens();
    return 0;
}

std::int32_t Atom::onHide(ObjectFree*, FEvent*) {
    hide.lock();
    show.unlock();
    _hideTweens();
    return 0;
}

std::int32_t Atom::onHideEnd(ObjectFree*, FEvent*) {
    if (parent) remove();
    return 0;
}

Atom* Atom::setPos(float x, float y) {
    pos(x, y);
    return this;
}

void Atom::setShowTween(ShowHideTween* tween) {
    // Setting the same tween again does nothing, so the tween in use is not released.
    if (_tween_show == tween) return;
    if (_tween_show) _tween_show->releaseTween();
    _tween_show = tween;
    if (tween) tween->keepAfterEnd();
}

void Atom::setHideTween(ShowHideTween* tween) {
    if (_tween_hide == tween) return;
    if (_tween_hide) {
        // The end handler goes through _only_hold before the old tween is released, the same step
        // _pool_clear takes.
        _eh_hide_end->_only_hold();
        _tween_hide->releaseTween();
    }
    _tween_hide = tween;
    if (tween) {
        tween->keepAfterEnd();
        tween->addEndHandler(_eh_hide_end.get());
    } else {
        // With no hide tween, the end of a hide again comes from hideEnd.
        hideEnd.add(_eh_hide_end.get());
    }
}

void Atom::_pool_clear() {
    TSprite::_pool_clear();
    _layer = nullptr;
    _node = nullptr;
    _eh_hide_end->_only_hold();
    // The fields are set to null before each tween is released.
    if (ShowHideTween* tween = std::exchange(_tween_show, nullptr)) tween->releaseTween();
    if (ShowHideTween* tween = std::exchange(_tween_hide, nullptr)) tween->releaseTween();
    show.clear();
    showEnd.clear();
    hide.clear();
    hideEnd.clear();
    // Both events are locked again, as in the constructor, so a pooled atom reacts to nothing
    // until Init.
    show.lock();
    hide.lock();
}
