#pragma once

class DisplayObject;

// Where `obj`'s origin lies in `layer`'s coordinates, from the positions up
// both parent chains (rotation and scale are not taken into account; a
// layer that is not an ancestor is reached through their common root).
void positionIn(const DisplayObject* obj, const DisplayObject* layer, float& x, float& y);
