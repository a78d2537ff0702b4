#pragma once

#include "UiStyle.h"

// The small characters of the game drawn in more than one picture: the fairy,
// the magical lantern and the gold star.
namespace art::ui {

// A fairy centred on (cx, cy), about 2·s tall. `wing` (−1 … 1) tilts the
// wings for flight frames; `light` (0 … 1) is how brightly she shines; a
// `ghost` is only a faint outline (a fairy already called away).
void drawFairy(Canvas& canvas, float cx, float cy, float s, float wing, float light,
               bool ghost = false);

// A hanging lantern centred on (cx, cy), 2·s tall. Lit lanterns glow warm;
// out ones show dark glass and a thread of smoke.
void drawLantern(Canvas& canvas, float cx, float cy, float s, bool lit, Press p = Press::Out);

// A five-pointed star of outer radius r. Earned stars are gold and bright;
// empty ones are a dark hollow with a thin gold edge.
void drawStar(Canvas& canvas, float cx, float cy, float r, bool earned, float turn = 0,
              Press p = Press::Out);

} // namespace art::ui
