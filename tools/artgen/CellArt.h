#pragma once

#include "Canvas.h"

// Shared look of the 38 × 38 board cells: every tile (closed cap, monochrome
// fills, colour tiles) has the same dark seam and bevel, so a board of mixed
// tiles reads as one carved grid.
namespace art {

constexpr int CELL = 38;

struct CellRelief {
    Color seam;  // the outermost pixel ring, shared with the neighbour's seam
    Color light; // bevel on the upper-left sides
    Color dark;  // bevel on the lower-right sides
    Paint face;  // the flat middle
};

// Paints an opaque cell: seam, bevel and face.
void drawCellRelief(Canvas& canvas, const CellRelief& relief);
// The face area inside the bevel (motifs are clipped to it).
Sdf cellFace();

// Brightness multiplied, alpha kept.
Color scaled(const Color& c, float k);
// Mixed towards white by t.
Color lighter(const Color& c, float t);

} // namespace art
