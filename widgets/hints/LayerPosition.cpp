/*
 * Finds where an object's origin lies inside a layer by summing, up the parent chain, each node's
 * position minus its handle. When the layer is an ancestor, the sum stops at it. Otherwise both
 * chains are summed to their roots and subtracted: an object at 50 and a layer at 20 give 30.
 */
#include "widgets/hints/LayerPosition.h"

#include "framework/display/DisplayObjectContainer.h"

namespace {
// The sum of the positions from `obj` up to (not including) `stop`.
void sumUpTo(const DisplayObject* obj, const DisplayObject* stop, float& x, float& y) {
    x = y = 0;
    for (const DisplayObject* at = obj; at && at != stop; at = at->parent) {
        x += at->_x - at->_handle_x;
        y += at->_y - at->_handle_y;
    }
}
} // namespace

void positionIn(const DisplayObject* obj, const DisplayObject* layer, float& x, float& y) {
    for (const DisplayObject* at = obj; at; at = at->parent)
        if (at == layer) {
            sumUpTo(obj, layer, x, y);
            return;
        }
    float ox, oy, lx, ly;
    sumUpTo(obj, nullptr, ox, oy);
    sumUpTo(layer, nullptr, lx, ly);
    x = ox - lx;
    y = oy - ly;
}
