// Illustrations of the two help dialogs (the dialog writes its explanations
// around them) and the help emblem.
#include "Generators.h"
#include "Glyphs.h"
#include "SheetFont.h"
#include "UiStyle.h"

#include <cmath>
#include <string>
#include <vector>

namespace art::ui {

namespace {

enum class Cell { Closed, Filled, Crossed };

// One board cell of `size` px with its top-left corner at (x, y). Filled
// cells take `fill` (gold for monochrome pages, the layer colour otherwise).
void cell(Canvas& c, float x, float y, float size, Cell kind,
          const Color& fill = Color::hex(0xe9b44c)) {
    const Sdf tile = roundedRect(x + 1.5f, y + 1.5f, size - 3, size - 3, size * 0.14f);
    Box box = Box::of(x, y, size, size);
    switch (kind) {
    case Cell::Closed:
        fillIn(c, tile, verticalGradient(y, Color::hex(0x44505e), y + size, Color::hex(0x262e3a)),
               1.0f, box);
        break;
    case Cell::Filled:
        fillIn(c, tile, verticalGradient(y, lighter(fill, 0.35f), y + size, darker(fill, 0.2f)),
               1.0f, box);
        break;
    case Cell::Crossed:
        fillIn(c, tile, Color::hex(0x0c1828, 0.9f), 1.0f, box);
        fillIn(c, glyph::cross(x + size / 2, y + size / 2, size * 0.3f), Color::hex(0xd8c9a8, 0.9f),
               1.0f, box);
        break;
    }
    fillIn(
        c, [tile](float px, float py) { return std::abs(tile(px, py)) - 0.6f; },
        Color::hex(0x000000, 0.35f), 1.0f, box);
}

void row(Canvas& c, float x, float y, float size, std::initializer_list<Cell> cells,
         const Color& fill = Color::hex(0xe9b44c)) {
    for (Cell k : cells) {
        cell(c, x, y, size, k, fill);
        x += size;
    }
}

// A dark clue panel of w × h at (x, y) with the given numbers written in it.
void cluePanel(Canvas& c, const SheetFont& font, float x, float y, float w, float h,
               const std::string& text, const Color& ink = tone::CREAM) {
    c.fill(roundedRect(x, y, w, h, 6), Color::hex(0x19316e, 0.9f));
    font.drawCentred(c, text, x + w / 2, y + h / 2 + 1, 1.0f, solid(ink));
}

// A computer mouse seen from above; the left button glows gold (it fills)
// and the right one is blue (it crosses out).
void mouse(Canvas& c, float cx, float top, float scale) {
    const float w = 110 * scale, h = 170 * scale;
    const Sdf body = roundedBox(cx, top + h / 2, w, h, w * 0.48f);
    shadow(c, body, 0, 4, 8, tone::INK.withAlpha(0.6f));
    c.fill(body, verticalGradient(top, Color::hex(0x5a6e88), top + h, Color::hex(0x26324a)));
    innerEdge(c, body, Color{1, 1, 1, 0.2f}, 3);
    const float split = top + h * 0.42f;
    const Sdf upper = intersect(grow(body, -4), [split](float, float y) { return y - split; });
    const Sdf left = intersect(upper, [cx](float x, float) { return x - (cx - 2.5f); });
    const Sdf right = intersect(upper, [cx](float x, float) { return (cx + 2.5f) - x; });
    c.glow(left, tone::GOLD.withAlpha(0.6f), 10);
    c.fill(left, verticalGradient(top, tone::GOLD_LIGHT, split, tone::GOLD));
    c.fill(right, verticalGradient(top, Color::hex(0x6f9fd8), split, Color::hex(0x2f5a94)));
    c.fill(roundedBox(cx, top + h * 0.24f, 7 * scale, 24 * scale, 3.5f * scale),
           Color::hex(0x1a2230));
    const float iy = top + h * 0.25f, s = 11 * scale;
    c.fill(roundedBox(cx - w * 0.22f, iy, s * 1.6f, s * 1.6f, 3), Color::hex(0x7a4a12));
    c.fill(glyph::cross(cx + w * 0.22f, iy, s * 0.9f), Color::hex(0xf2ecd8));
}

// The colour-layer bar: arrows at both ends, colour tabs between them, the
// selected tab framed in gold.
void layerBar(Canvas& c, float cx, float top, float h, const std::vector<Color>& colours,
              int selected) {
    const float w = 56;
    const Sdf panel = roundedBox(cx, top + h / 2, w, h, 18);
    c.fill(panel, verticalGradient(top, tone::GOLD_LIGHT, top + h, tone::GOLD_DARK));
    c.fill(grow(panel, -2.5f), Color::hex(0x0c1a2c));
    for (int dir : {-1, 1}) {
        float y = dir < 0 ? top + 20 : top + h - 20;
        c.fill(roundedBox(cx, y, 40, 24, 10), Color::hex(0x24497a));
        c.fill(glyph::chevron(cx, y, 7, dir), tone::CREAM);
    }
    float y = top + 40;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        cell(c, cx - 17, y, 34, Cell::Filled, colours[i]);
        if (static_cast<int>(i) == selected) {
            Sdf frame = roundedBox(cx, y + 17, 40, 40, 7);
            Sdf band = [frame](float px, float py) { return std::abs(frame(px, py)) - 1.6f; };
            c.glow(band, tone::GOLD_LIGHT.withAlpha(0.6f), 5);
            c.fill(band, tone::GOLD_LIGHT);
        }
        y += 40;
    }
}

// A thin gold pointer from a label's side (x0, y) to the thing it explains,
// ending in a dot on it.
void leader(Canvas& c, float x0, float x1, float y) {
    c.fill(segment(x0, y, x1, y, 1.2f), tone::GOLD_LIGHT.withAlpha(0.8f));
    c.fill(circle(x1, y, 3.5f), tone::GOLD_LIGHT);
}

// Both pages leave room for the explanations the help dialog writes on them
// (it places each text in its gap).
//
// Monochrome page (760 x 520): the mouse at the top centre with a pointer to each
// button (texts left and right of it, the cancelling text below it); two
// rows that "1 2" fits in different ways at the bottom left ("or" between
// them, the explanation below); the "4" column at the bottom right with
// its explanation beside it.
Canvas monoPage(const std::string& root) {
    const SheetFont clues = SheetFont::load(root, "side-c-22");
    Canvas c(760, 520);
    mouse(c, 380, 20, 1.0f);
    leader(c, 300, 333, 56);
    leader(c, 460, 427, 56);
    const float size = 34, rx = 130;
    cluePanel(c, clues, rx - 70, 290, 62, size, "1 2");
    row(c, rx, 290, size, {Cell::Filled, Cell::Crossed, Cell::Filled, Cell::Filled, Cell::Crossed});
    cluePanel(c, clues, rx - 70, 372, 62, size, "1 2");
    row(c, rx, 372, size, {Cell::Crossed, Cell::Filled, Cell::Crossed, Cell::Filled, Cell::Filled});
    const float colX = 450;
    cluePanel(c, clues, colX, 282, size, 44, "4");
    for (int i = 0; i < 5; ++i)
        cell(c, colX, 334 + i * size, size, i < 4 ? Cell::Filled : Cell::Crossed);
    return c;
}

// Colour page (780 x 540): the colour-layer bar on the left with its
// explanation beside it; the mouse at the top right (texts on both sides,
// cancelling below); a small board with the green layer selected at the
// bottom right: its second row reads "1 2" (explained left of it) and its
// last column "4" (explained right of it).
Canvas colourPage(const std::string& root) {
    const SheetFont clues = SheetFont::load(root, "side-c-22");
    Canvas c(780, 540);
    const Color red = Color::hex(0xff3920), green = Color::hex(0x299729),
                blue = Color::hex(0x5b95f3), yellow = Color::hex(0xe0a100);
    layerBar(c, 42, 4, 300, {red, green, blue, yellow, Color::hex(0xbe6cff)}, 1);
    mouse(c, 590, 4, 0.8f);
    leader(c, 536, 553, 38);
    leader(c, 644, 627, 38);
    // The board: the green layer selected, the others' tiles shown where
    // they are already solved.
    const float size = 32, bx = 458, by = 346;
    const Cell F = Cell::Filled, X = Cell::Closed;
    const Color g = green;
    struct Tile {
        Cell kind;
        Color colour;
    };
    const Tile grid[5][6] = {
        {{F, red}, {F, red}, {X, g}, {F, blue}, {F, blue}, {F, blue}},
        {{F, g}, {X, g}, {X, g}, {X, g}, {F, g}, {F, g}},
        {{X, g}, {F, red}, {F, g}, {X, g}, {X, g}, {F, g}},
        {{F, yellow}, {F, g}, {F, g}, {X, g}, {X, g}, {F, g}},
        {{F, yellow}, {F, yellow}, {F, g}, {X, g}, {F, blue}, {F, g}},
    };
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 6; ++k)
            cell(c, bx + k * size, by + r * size, size, grid[r][k].kind, grid[r][k].colour);
    // The clues of the selected (green) layer, counted from the grid.
    auto isGreen = [&](int r, int k) { return grid[r][k].kind == F && grid[r][k].colour.g == g.g; };
    auto runs = [](auto&& on, int n) {
        std::vector<int> out;
        int run = 0;
        for (int i = 0; i <= n; ++i) {
            if (i < n && on(i)) {
                ++run;
            } else if (run > 0) {
                out.push_back(run);
                run = 0;
            }
        }
        return out;
    };
    const Color ink = lighter(g, 0.45f);
    for (int r = 0; r < 5; ++r) {
        std::string text;
        for (int n : runs([&](int k) { return isGreen(r, k); }, 6)) {
            if (!text.empty()) text += ' ';
            text.append(std::to_string(n));
        }
        cluePanel(c, clues, bx - 58, by + r * size + 1, 54, size - 2, text, ink);
    }
    for (int k = 0; k < 6; ++k) {
        std::vector<int> numbers = runs([&](int r) { return isGreen(r, k); }, 5);
        const float x = bx + k * size + 1;
        cluePanel(c, clues, x, by - 62, size - 2, 58, "", ink);
        float y = by - 6 - 24.0f * numbers.size();
        for (int n : numbers) {
            clues.drawCentred(c, std::to_string(n), x + (size - 2) / 2, y + 13, 1.0f, solid(ink));
            y += 24;
        }
    }
    return c;
}

// An open book with a question mark rising from it.
Canvas helpEmblem() {
    Canvas c(128, 128);
    softDot(c, 64, 60, 60, tone::GOLD.withAlpha(0.25f));
    Sdf leftPage = polygon({{64, 92}, {20, 80}, {20, 104}, {64, 114}});
    Sdf rightPage = polygon({{64, 92}, {108, 80}, {108, 104}, {64, 114}});
    Sdf book = unite(leftPage, rightPage);
    c.fill(grow(book, 3), verticalGradient(78, tone::GOLD_LIGHT, 116, tone::GOLD_DARK));
    c.fill(book, verticalGradient(80, Color::hex(0xfff6de), 114, Color::hex(0xe6d3a8)));
    c.fill(segment(64, 92, 64, 114, 1.5f), Color::hex(0x8a6a3a));
    for (int i = 0; i < 3; ++i) {
        float y = 90 + i * 6;
        c.fill(segment(28, y - 2, 56, y + 4, 1.2f), Color::hex(0xb8a27a));
        c.fill(segment(72, y + 4, 100, y - 2, 1.2f), Color::hex(0xb8a27a));
    }
    icon(c, glyph::question(64, 44, 26), 18, 72, Press::Over);
    return c;
}

} // namespace

std::vector<Picture> drawHelpPages(const std::string& root) {
    std::vector<Picture> out;
    out.push_back(single("help-mono", monoPage(root)));
    out.push_back(single("help-color", colourPage(root)));
    out.push_back(single("dlg-help", helpEmblem()));
    return out;
}

} // namespace art::ui
