#pragma once

#include "framework/display/DisplayObject.h"

#include <cstdint>

// Walks a container's children in order. The next child is read before the
// current one is handed out, so the current one may leave the container.
class ChildEnumerator {
public:
    explicit ChildEnumerator(DisplayObject* first) : _next(first) {}
    bool hasNext() const { return _next != nullptr; }
    DisplayObject* nextObject() {
        DisplayObject* current = _next;
        _next = current ? current->_link.next : nullptr;
        return current;
    }

private:
    DisplayObject* _next;
};

// The ordered children of a container.
struct ChildList {
    DisplayObject* first = nullptr;
    DisplayObject* last = nullptr;
};

// A display object with ordered children. Its `_draw` event holds the
// children's draw handlers in child order, so children are drawn over their
// container and later children over earlier ones.
class DisplayObjectContainer : public DisplayObject {
public:
    // The end of a container that no pool takes back.
    void teardown() override;

    // Composes the transform (even without an image, so the children get a
    // current parent transform), draws the own image, then the children.
    void onDraw(DisplayObjectContainer* parent, FEvent* event) override;
    void onDrawImgRect(DisplayObjectContainer* parent, FEvent* event) override;
    void onDrawSubImage(DisplayObjectContainer* parent, FEvent* event) override;

    // Its own image, else the first child (in order) that is hit.
    std::int32_t hitTestPoint(float x, float y, std::int32_t exact) override;
    Rectangle getRect(const DisplayObject* target = nullptr) override;
    std::int32_t width() override;
    std::int32_t height() override;
    // Clears the object, then frees every child through its own free.
    void _pool_clear() override;

    std::int32_t numChildren() const { return _num_children; }
    // Appends `child` (taking it from its old parent first).
    DisplayObject* addChild(DisplayObject* child);
    // Inserts `child` before the child at `index` (0: below all of them; past
    // the end: appended).
    DisplayObject* addChildAt(DisplayObject* child, std::int32_t index);
    DisplayObject* getChildAt(std::int32_t index) const;
    std::int32_t contains(const DisplayObject* obj) const;
    ChildEnumerator objectEnumerator() const { return ChildEnumerator(_childs.first); }

    // Takes `child` out of the list (used by DisplayObject::remove).
    void unlinkChild(DisplayObject* child);

    ChildList _childs;
    std::int32_t _num_children = 0;
    DrawEvent _draw{"draw"};

protected:
    // Links `child` before `at` (none: at the end) and sets its parent.
    void linkChild(DisplayObject* child, DisplayObject* at);
    // Stops on a child that would make the tree a cycle.
    void checkNewChild(const DisplayObject* child) const;
    // Frees every child; a child whose free leaves it attached is detached.
    void freeChildren();
};
