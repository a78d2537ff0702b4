#include "CellArt.h"

#include <algorithm>

namespace art {

namespace {

constexpr float MID = CELL / 2.0f;

} // namespace

Sdf cellFace() {
    return roundedRect(3, 3, CELL - 6, CELL - 6, 3);
}

void drawCellRelief(Canvas& canvas, const CellRelief& relief) {
    canvas.fill(roundedRect(-4, -4, CELL + 8, CELL + 8, 1), relief.seam);
    // The bevel shades by which side is nearer: up-left lit, down-right shaded,
    // blending across the corners so the mitres stay soft.
    Paint bevel = [relief](float x, float y) {
        float t = std::clamp(((MID - x) + (MID - y)) / (MID - 2), -1.0f, 1.0f);
        Color middle = relief.light.mix(relief.dark, 0.5f);
        return t > 0 ? middle.mix(relief.light, t) : middle.mix(relief.dark, -t);
    };
    canvas.fill(roundedRect(1, 1, CELL - 2, CELL - 2, 4), bevel);
    canvas.fill(cellFace(), relief.face);
}

Color scaled(const Color& c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
            std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

Color lighter(const Color& c, float t) {
    return c.mix(Color{1, 1, 1, c.a}, t);
}

} // namespace art
