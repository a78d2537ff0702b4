// Pop-up hint balloons "popup-hint-<W>x<H>-<anchor>": a dark night-blue
// balloon with a gold edge and a pointer. The anchor code says where the tip
// of the pointer is: tc top centre, bc bottom centre, ml middle left, mr
// middle right, tl top left. The tip touches the image edge exactly there.
#include "Generators.h"
#include "UiStyle.h"

#include <cmath>
#include <stdexcept>

namespace art::ui {

namespace {

constexpr float TAIL = 14;      // how far the pointer reaches out of the body
constexpr float TAIL_HALF = 13; // half the width of the pointer where it meets the body
constexpr float EDGE = 2;       // room left around the body for its outline
constexpr float RADIUS = 14;

Canvas balloon(int w, int h, const std::string& anchor) {
    float x0 = EDGE, y0 = EDGE, x1 = w - EDGE, y1 = h - EDGE;
    std::vector<std::pair<float, float>> tail;
    const float mx = w / 2.0f, my = h / 2.0f;
    if (anchor == "tc") {
        y0 = TAIL;
        tail = {{mx - TAIL_HALF, y0 + 4}, {mx, 0.5f}, {mx + TAIL_HALF, y0 + 4}};
    } else if (anchor == "bc") {
        y1 = h - TAIL;
        tail = {{mx - TAIL_HALF, y1 - 4}, {mx, h - 0.5f}, {mx + TAIL_HALF, y1 - 4}};
    } else if (anchor == "ml") {
        x0 = TAIL;
        tail = {{x0 + 4, my - TAIL_HALF}, {0.5f, my}, {x0 + 4, my + TAIL_HALF}};
    } else if (anchor == "mr") {
        x1 = w - TAIL;
        tail = {{x1 - 4, my - TAIL_HALF}, {w - 0.5f, my}, {x1 - 4, my + TAIL_HALF}};
    } else if (anchor == "tl") {
        y0 = TAIL;
        tail = {{RADIUS - 2, y0 + 4}, {1.0f, 0.5f}, {RADIUS + 2 * TAIL_HALF, y0 + 4}};
    } else {
        throw std::runtime_error("unknown balloon anchor " + anchor);
    }
    Canvas c(w, h);
    const Sdf body = roundedRect(x0, y0, x1 - x0, y1 - y0, RADIUS);
    const Sdf shape = smoothUnite(body, polygon(tail), 5);
    c.fill(grow(shape, 1.2f), tone::INK.withAlpha(0.7f));
    c.fill(shape, verticalGradient(0, Color::hex(0xf2c766), h, Color::hex(0x9a6420)));
    const Sdf inner = grow(shape, -1.8f);
    c.fill(inner,
           verticalGradient(y0, Color::hex(0x1d3a5e, 0.95f), y1, Color::hex(0x0c1a2d, 0.95f)));
    innerEdge(c, inner, Color::hex(0x9cc0e8, 0.16f), 5);
    // A soft gleam along the top of the body.
    Sdf gleam = intersect(grow(body, -5), [y0](float, float y) { return y - (y0 + 14); });
    c.fill(gleam, verticalGradient(y0, Color{1, 1, 1, 0.08f}, y0 + 14, Color{1, 1, 1, 0}), 3);
    return c;
}

} // namespace

std::vector<Picture> drawHints() {
    struct Shape {
        int w, h;
        const char* anchor;
    };
    // The fourteen balloons the game names, a 366 × 76 one pointing down to
    // complete the bottom-centre set, and 366 × 96 and 520 × 96 ones for the
    // two-line hints of the level buttons.
    const Shape shapes[] = {{246, 96, "tc"},  {246, 76, "tc"},  {366, 76, "tc"},  {246, 96, "bc"},
                            {246, 76, "bc"},  {366, 76, "bc"},  {286, 96, "ml"},  {226, 76, "ml"},
                            {304, 126, "ml"}, {386, 156, "ml"}, {386, 126, "ml"}, {286, 76, "ml"},
                            {286, 96, "tl"},  {286, 96, "mr"},  {226, 76, "mr"},  {366, 96, "bc"},
                            {520, 96, "bc"}};
    std::vector<Picture> out;
    for (const Shape& s : shapes) {
        std::string key =
            "popup-hint-" + std::to_string(s.w) + "x" + std::to_string(s.h) + "-" + s.anchor;
        out.push_back(single(key, balloon(s.w, s.h, s.anchor)));
    }
    return out;
}

} // namespace art::ui
