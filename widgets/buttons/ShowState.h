#pragma once

class DisplayObject;
class DisplayObjectContainer;

// Adds a state picture to `layer` (when it is not there yet) and composes
// the transforms of its whole subtree at once, so the pointer can be tested
// against it before it is first drawn: a button pressed in one frame and
// released in the next is tested against its new picture in between.
void showStatePicture(DisplayObjectContainer* layer, DisplayObject* picture);
