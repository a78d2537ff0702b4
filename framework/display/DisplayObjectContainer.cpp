/*
 * Keeps the children in a doubly linked list through each child's `_link` and mirrors that order
 * in `_draw`, which the container raises after drawing itself. addChild and addChildAt check for
 * cycles, detach the child from any old parent, link it, hook its `_eh_draw` into `_draw` at the
 * matching place and call its `_attached_`. Bounds, sizes and hit tests walk the list from
 * `_childs.first`.
 */
#include "framework/display/DisplayObjectContainer.h"

#include "platform/Graphics.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void DisplayObjectContainer::teardown() {
    if (!_eh_draw) return;
    DisplayObject::teardown();
    // Freed after the base teardown, whose _pool_clear has already freed the children and cleared
    // this event.
    _draw.free();
}

void DisplayObjectContainer::onDraw(DisplayObjectContainer* parent, FEvent*) {
    _abs.calc(this, parent);
    if (_img && _img->hasFrame(_img_frame)) {
        _abs.apply();
        platform::drawImage(*_img, _abs._x, _abs._y, _img_frame);
    }
    _draw.raise(this);
}

void DisplayObjectContainer::onDrawImgRect(DisplayObjectContainer* parent, FEvent*) {
    _abs.calc(this, parent);
    if (_img && _img_rect && _img->hasFrame(_img_frame)) {
        _abs.apply();
        platform::drawImageRect(*_img, _abs._x, _abs._y, _img_rect->x, _img_rect->y,
                                _img_rect->width, _img_rect->height, _img_frame);
    }
    _draw.raise(this);
}

void DisplayObjectContainer::onDrawSubImage(DisplayObjectContainer* parent, FEvent*) {
    _abs.calc(this, parent);
    // A container always shows the sub-image of its first frame.
    if (_img && _img_rect && _img->hasFrame(0)) {
        _abs.apply();
        platform::drawSubImage(*_img, _abs._x, _abs._y, _img_rect->x, _img_rect->y,
                               _img_rect->width, _img_rect->height, 0);
    }
    _draw.raise(this);
}

std::int32_t DisplayObjectContainer::hitTestPoint(float x, float y, std::int32_t exact) {
    if (DisplayObject::hitTestPoint(x, y, exact)) return 1;
    for (DisplayObject* child = _childs.first; child; child = child->_link.next)
        if (child->hitTestPoint(x, y, exact)) return 1;
    return 0;
}

Rectangle DisplayObjectContainer::getRect(const DisplayObject* target) {
    Rectangle box = DisplayObject::getRect(target);
    float lo_x = box.x, lo_y = box.y, hi_x = box.x + box.width, hi_y = box.y + box.height;
    // Without a target the children's boxes are in this container's
    // coordinates: move them into the parent's, like the own box.
    const float ox = target ? 0.0f : _x, oy = target ? 0.0f : _y;
    for (DisplayObject* child = _childs.first; child; child = child->_link.next) {
        Rectangle c = child->getRect(target);
        lo_x = std::min(lo_x, c.x + ox);
        lo_y = std::min(lo_y, c.y + oy);
        hi_x = std::max(hi_x, c.x + ox + c.width);
        hi_y = std::max(hi_y, c.y + oy + c.height);
    }
    box.set(lo_x, lo_y, hi_x - lo_x, hi_y - lo_y);
    return box;
}

std::int32_t DisplayObjectContainer::width() {
    float lo = 0, hi = 0;
    // Without an image the span starts as 0..0, so the origin is always included.
    if (_img) {
        lo = -_img->handleX();
        hi = lo + static_cast<float>(_img->width());
    }
    for (DisplayObject* child = _childs.first; child; child = child->_link.next) {
        // Each child counts from its truncated x minus its image handle. Example: an own image 20
        // wide with handle 10 spans -10..10, and a child at 15.7 with a 10-wide image and handle 0
        // spans 15..25, so the width is 35.
        float l = std::trunc(child->_x);
        if (child->_img) l -= child->_img->handleX();
        const float r = l + static_cast<float>(child->width());
        lo = std::min(lo, l);
        hi = std::max(hi, r);
    }
    return static_cast<std::int32_t>(hi - lo);
}

std::int32_t DisplayObjectContainer::height() {
    float lo = 0, hi = 0;
    if (_img) {
        lo = -_img->handleY();
        hi = lo + static_cast<float>(_img->height());
    }
    for (DisplayObject* child = _childs.first; child; child = child->_link.next) {
        float t = std::trunc(child->_y);
        if (child->_img) t -= child->_img->handleY();
        const float b = t + static_cast<float>(child->height());
        lo = std::min(lo, t);
        hi = std::max(hi, b);
    }
    return static_cast<std::int32_t>(hi - lo);
}

void DisplayObjectContainer::_pool_clear() {
    // The base clear runs first: it raises `_free` and detaches the container before the children
    // are freed.
    DisplayObject::_pool_clear();
    freeChildren();
    _draw.clear();
}

void DisplayObjectContainer::freeChildren() {
    // The head is read again on each pass because a child's free may change the list; a child that
    // its free left in place is removed, so the loop always moves on.
    while (DisplayObject* child = _childs.first) {
        child->free();
        if (_childs.first == child) child->remove();
    }
}

void DisplayObjectContainer::linkChild(DisplayObject* child, DisplayObject* at) {
    // Inserting before `at` takes over at's previous neighbour; with no `at` the child goes after
    // the last child. The count is kept in step with the list for numChildren().
    child->_link.next = at;
    child->_link.prev = at ? at->_link.prev : _childs.last;
    if (child->_link.prev)
        child->_link.prev->_link.next = child;
    else
        _childs.first = child;
    if (at)
        at->_link.prev = child;
    else
        _childs.last = child;
    child->parent = this;
    ++_num_children;
}

void DisplayObjectContainer::unlinkChild(DisplayObject* child) {
    // Splices the child out, moving the head or tail when the child was at an end, then clears its
    // own link.
    if (child->_link.prev)
        child->_link.prev->_link.next = child->_link.next;
    else
        _childs.first = child->_link.next;
    if (child->_link.next)
        child->_link.next->_link.prev = child->_link.prev;
    else
        _childs.last = child->_link.prev;
    child->_link = ChildLink{};
    --_num_children;
}

void DisplayObjectContainer::checkNewChild(const DisplayObject* child) const {
    // Walks up from this container; meeting the child means it is this container or one of its
    // ancestors, so adding it would make a cycle.
    for (const DisplayObject* up = this; up; up = up->parent)
        if (up == child)
            throw std::runtime_error("DisplayObjectContainer::addChild - a container can't be "
                                     "added to itself or to one of its descendants");
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObject* child) {
    checkNewChild(child);
    // Detaching first keeps the child in a single list and its draw handler bound to a single
    // `_draw`.
    if (child->parent) child->remove();
    linkChild(child, nullptr);
    _draw.add(child->_eh_draw.get());
    child->_attached_();
    return child;
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObject* child, std::int32_t index) {
    checkNewChild(child);
    if (child->parent) child->remove();
    DisplayObject* at = _childs.first;
    // An index of 0 or less, or an empty list, puts the child first in both the list and `_draw`.
    if (index <= 0 || !at) {
        linkChild(child, at);
        _draw.addFirst(child->_eh_draw.get());
    } else {
        // Walks to the child at `index`; past the end `at` becomes null and the child is appended.
        // Example: with children A, B and C, index 2 inserts before C.
        for (std::int32_t i = 0; i < index && at; ++i)
            at = at->_link.next;
        linkChild(child, at);
        // Drawn just before the child it was put in front of; the handler of
        // that child may be waiting to be attached (added during a draw).
        if (at && at->_eh_draw->isLinked())
            at->_eh_draw->insertPrev(child->_eh_draw.get());
        else
            _draw.add(child->_eh_draw.get());
    }
    child->_attached_();
    return child;
}

DisplayObject* DisplayObjectContainer::getChildAt(std::int32_t index) const {
    // A negative index returns null, and so does an index past the end, because the walk runs off
    // the list.
    if (index < 0) return nullptr;
    DisplayObject* child = _childs.first;
    for (std::int32_t i = 0; i < index && child; ++i)
        child = child->_link.next;
    return child;
}

std::int32_t DisplayObjectContainer::contains(const DisplayObject* obj) const {
    // Counts direct children only; a deeper descendant gives 0.
    return obj && obj->parent == this ? 1 : 0;
}
