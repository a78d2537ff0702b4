/*
 * Adds a state picture to its layer and immediately composes absolute transforms for the picture
 * and each of its descendants, recursing depth-first.
 */
#include "widgets/buttons/ShowState.h"

#include "framework/display/DisplayObjectContainer.h"

namespace {
void composeSubtree(DisplayObject* obj) {
    // The parent is composed before the recursion reaches its children, so each child composes
    // against an already updated parent.
    obj->_abs.calc(obj, obj->parent);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(obj))
        for (DisplayObject* child = container->_childs.first; child; child = child->_link.next)
            composeSubtree(child);
}
} // namespace

void showStatePicture(DisplayObjectContainer* layer, DisplayObject* picture) {
    if (!picture || picture->parent == layer) return;
    layer->addChild(picture);
    composeSubtree(picture);
}
