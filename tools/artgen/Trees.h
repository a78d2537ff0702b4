#pragma once

#include "Canvas.h"

// Single large trees for the foreground of the backgrounds: layered pines and
// round-crowned broadleaf trees with trunks and branches, lit along the side
// that faces the moon.
namespace art::scenery {

struct Tree {
    float x = 0, groundY = 0, height = 300;
    bool pine = true;
    Color body;                   // silhouette colour (lower part)
    Color top;                    // silhouette colour towards the crown
    Color rim{1, 1, 1, 0};        // moonlit edge
    float lightX = 0, lightY = 0; // where the light comes from
    Color snow{1, 1, 1, 0};       // snow on the pine tiers when alpha > 0
    Color blossom{1, 1, 1, 0};    // blossom on the crown when alpha > 0
    float lean = 0;               // horizontal shift of the top, in fractions of the height
    unsigned seed = 1;
};

void tree(Canvas& c, const Tree& t);

} // namespace art::scenery
