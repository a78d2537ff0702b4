#pragma once

#include "UiDraw.h"

// Pictograms drawn on buttons and switches, as shapes centred on (cx, cy)
// with `s` the half size of the box they fill (a glyph of s = 10 is about
// 20 px across). They are outlined and coloured by the caller.
namespace art::ui::glyph {

Sdf power(float cx, float cy, float s);
Sdf question(float cx, float cy, float s);
Sdf info(float cx, float cy, float s);
Sdf pause(float cx, float cy, float s);
Sdf people(float cx, float cy, float s);
Sdf picture(float cx, float cy, float s);
Sdf plus(float cx, float cy, float s);
Sdf minus(float cx, float cy, float s);
// A chevron pointing up (dir = −1) or down (dir = 1).
Sdf chevron(float cx, float cy, float s, int dir);
Sdf padlock(float cx, float cy, float s);
Sdf note(float cx, float cy, float s);
Sdf speaker(float cx, float cy, float s);
Sdf cross(float cx, float cy, float s);
Sdf fullscreen(float cx, float cy, float s);
Sdf wideWindow(float cx, float cy, float s);
Sdf check(float cx, float cy, float s);
// A five-pointed star.
Sdf star5(float cx, float cy, float s, float turn = 0);

} // namespace art::ui::glyph
