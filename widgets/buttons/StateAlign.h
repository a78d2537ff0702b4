#pragma once

#include <cstdint>

class DisplayObject;

// Anchors the image a state object shows by a RectAlign code (snapped to
// whole pixels); nothing for NONE, unknown codes or an object without an
// image.
void alignStateImage(std::int32_t code, DisplayObject* img);
