// A review sheet of the board art: every colour tile and fill tile (as 2 × 2
// blocks, to show how neighbours join), the board pieces, two mock boards
// composed the way the game draws them over their backgrounds, and small
// versions of the backgrounds and water frames.
#include "Generators.h"

#include "platform/Files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace art {

namespace {

// Side of one board cell in pixels; it is the source size of the TILE × TILE highlight images
// stretched onto the clue panels.
constexpr int TILE = 38;

// Paths are joined to the root passed to writeBoardSheet with a single slash.
Canvas load(const std::string& root, const std::string& relative) {
    return Canvas::fromPixmap(platform::loadPixmap(root + "/" + relative));
}

// A key names a PNG under assets/images, e.g. "cell-cap" reads assets/images/cell-cap.png.
Canvas image(const std::string& root, const std::string& key) {
    return load(root, "assets/images/" + key + ".png");
}

// Draw modes of the game: alpha blending with a tint, or additive light.
void drawTinted(Canvas& dst, const Canvas& src, float x, float y, const Color& tint, float alpha,
                bool additive = false) {
    // Placement snaps to whole pixels with floor rather than truncation, so -0.5 lands on -1, not
    // 0; there is no sub-pixel resampling.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            Color c = src.get(sx, sy);
            // Only colour is tinted; the tint's alpha is ignored and the given alpha scales
            // coverage instead. Pixels falling off dst are dropped by the bounds checks of blend
            // and addLight.
            c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * alpha};
            if (additive)
                dst.addLight(ix + sx, iy + sy, c);
            else
                dst.blend(ix + sx, iy + sy, c);
        }
}

// Centred like the game's sprites (handle in the middle).
void drawCentred(Canvas& dst, const Canvas& src, float cx, float cy, float alpha = 1,
                 bool additive = false) {
    // Halving in float lets odd sizes land on a half pixel before drawTinted floors it; a 38-wide
    // sprite centred at 57 starts at x = 38.
    drawTinted(dst, src, cx - src.width() / 2.0f, cy - src.height() / 2.0f, Color{1, 1, 1, 1},
               alpha, additive);
}

// A rectangle of the source stretched over a rectangle of the destination.
void drawStretched(Canvas& dst, const Canvas& src, int sx, int sy, int sw, int sh, float dx,
                   float dy, float dw, float dh, float alpha = 1, bool additive = false) {
    int x0 = static_cast<int>(std::floor(dx)), y0 = static_cast<int>(std::floor(dy));
    // The covered destination area is rounded outward, e.g. dx = 10.2 and dw = 5 give columns 10
    // to 15.
    int x1 = static_cast<int>(std::ceil(dx + dw)), y1 = static_cast<int>(std::ceil(dy + dh));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Maps the destination pixel centre back into the source rectangle; stretching 86
            // pixels over 172, the first centre (0.5) reads u = 0.25.
            float u = sx + (x + 0.5f - dx) / dw * sw, v = sy + (y + 0.5f - dy) / dh * sh;
            // Border pixels from the outward rounding whose centre falls outside the source
            // rectangle are skipped rather than painted.
            if (u < sx || v < sy || u > sx + sw || v > sy + sh) continue;
            // Keeping u and v half a pixel inside stops the bilinear sample, which reads the next
            // texel too, from mixing in pixels outside the rectangle.
            u = std::clamp(u, sx + 0.5f, sx + sw - 0.5f);
            v = std::clamp(v, sy + 0.5f, sy + sh - 0.5f);
            Color c = src.sample(u, v);
            c.a *= alpha;
            if (additive)
                dst.addLight(x, y, c);
            else
                dst.blend(x, y, c);
        }
}

// Area-averaged reduction by an integer factor.
Canvas shrink(const Canvas& src, int factor) {
    // Integer division drops leftover rows and columns; a width of 1366 shrunk by 4 gives 341, and
    // the last 2 source columns are ignored.
    Canvas out(src.width() / factor, src.height() / factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Color sum{0, 0, 0, 0};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    Color c = src.get(x * factor + i, y * factor + j);
                    // Colour is summed weighted by alpha, so transparent pixels do not pull the
                    // average towards black.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            float n = static_cast<float>(factor * factor);
            // Dividing by summed alpha restores straight colour, while alpha is averaged over all
            // factor² pixels: two opaque red pixels out of four give red at alpha 0.5. A fully
            // transparent block stays transparent black.
            out.set(x, y,
                    sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n}
                              : Color{0, 0, 0, 0});
        }
    return out;
}

// Copies pixels without blending, so transparency is kept exactly.
Canvas crop(const Canvas& src, int x, int y, int w, int h) {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.set(i, j, src.get(x + i, y + j));
    return out;
}

// The clue-number font, read from its sheet and descriptor.
class ClueFont {
public:
    // The descriptor holds a token, the grid's column count, cell width and height, a space value
    // and the spacing, then code/width pairs. Glyphs are laid out row-major in descriptor order:
    // with 16 columns, the 18th pair is at cell column 1, row 1.
    explicit ClueFont(const std::string& root) {
        _sheet = load(root, "assets/fonts/side-cs-22.png");
        std::ifstream in(root + "/assets/fonts/side-cs-22.txt");
        std::string magic;
        int columns = 0, space = 0;
        in >> magic >> columns >> _cellW >> _cellH >> space >> _spacing;
        int code = 0, width = 0, index = 0;
        // Reading stops at the first pair that fails to parse. A repeated code overwrites the
        // earlier glyph, but its cell is still counted.
        while (in >> code >> width) {
            _glyphs[code] = {(index % columns) * _cellW, (index / columns) * _cellH, width};
            ++index;
        }
    }

    int height() const { return _cellH; }

    // Sums glyph widths with spacing between them and ignores characters missing from the font.
    // With widths 10 and 12 and spacing 2, "12" measures 24; empty text measures 0.
    int width(const std::string& text) const {
        int w = 0;
        for (char ch : text) {
            auto it = _glyphs.find(ch);
            if (it != _glyphs.end()) w += it->second.width + _spacing;
        }
        return std::max(0, w - _spacing);
    }

    // Advances exactly as width() measures, so text centred with width() is drawn centred; unknown
    // characters are skipped without moving x.
    void draw(Canvas& dst, const std::string& text, float x, float y, const Color& tint,
              float alpha) const {
        for (char ch : text) {
            auto it = _glyphs.find(ch);
            if (it == _glyphs.end()) continue;
            const Glyph& g = it->second;
            // Each glyph is cut at its own width but at the full cell height.
            Canvas glyph = crop(_sheet, g.x, g.y, g.width, _cellH);
            drawTinted(dst, glyph, x, y, tint, alpha);
            x += g.width + _spacing;
        }
    }

private:
    struct Glyph {
        int x, y, width;
    };
    // A 1 × 1 placeholder until the constructor loads the real sheet.
    Canvas _sheet{1, 1};
    int _cellW = 0, _cellH = 0, _spacing = 0;
    std::map<int, Glyph> _glyphs;
};

// Turns a line into its clue: the lengths of consecutive '#' runs. The appended '.' closes a run
// that reaches the end, so "..##..##.." gives {2, 2}; a line with no '#' gives {0}.
std::vector<int> runs(const std::string& line) {
    std::vector<int> out;
    int n = 0;
    for (char ch : line + ".") {
        if (ch == '#') {
            ++n;
        } else if (n > 0) {
            out.push_back(n);
            n = 0;
        }
    }
    if (out.empty()) out.push_back(0);
    return out;
}

// Darkens or lightens the colour channels while leaving alpha alone.
Color lightness(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A mock board drawn in the game's order: clue panels and numbers, the night
// backdrop, tiles and marks, every fifth grid line, the frame, and the
// row/column light of the hovered cell.
struct MockBoard {
    // Every row must be as long as the first, since the column count is taken from row 0; opened
    // and tiles must have the same shape.
    std::vector<std::string> solution; // '#' picture cell, '.' empty
    std::vector<std::string> opened;   // 'o' opened, '-' closed
    // Left empty for monochrome boards, which then use fill index 0 for every cell.
    std::vector<std::string> tiles;    // per cell: colour-tile index char for colour boards
    Color clueColor{1, 1, 1, 1};
    // -1 means no hovered row or column.
    int hoverX = -1, hoverY = -1;
};

// (ox, oy) is the centre of cell (0, 0), and cell (x, y) is centred 38 pixels per step from it.
// fillFor is indexed by the tile letter minus 'a'.
void drawMockBoard(Canvas& dst, const std::string& root, const ClueFont& font, const MockBoard& b,
                   float ox, float oy, const std::vector<Canvas>& fillFor) {
    const int rows = static_cast<int>(b.solution.size());
    const int cols = static_cast<int>(b.solution[0].size());
    Canvas cap = image(root, "cell-cap"), cross = image(root, "cell-cross");
    Canvas lightH = image(root, "cell-light-h"), lightV = image(root, "cell-light-v");
    Canvas hlH = image(root, "cell-hl-h2"), hlV = image(root, "cell-hl-v2");
    Canvas clueCross = image(root, "cross-03"), frame = image(root, "frame2-b");

    // Column clues come from reading each column top to bottom into a string, then applying the
    // same run rule as rows.
    std::vector<std::vector<int>> rowClues, colClues;
    for (const std::string& r : b.solution)
        rowClues.push_back(runs(r));
    for (int x = 0; x < cols; ++x) {
        std::string col;
        for (int y = 0; y < rows; ++y)
            col += b.solution[y][x];
        colClues.push_back(runs(col));
    }
    // A line counts as done when every picture cell in it is opened; closed empty cells do not
    // matter.
    auto lineDone = [&](bool row, int i) {
        int n = row ? cols : rows;
        for (int k = 0; k < n; ++k) {
            int x = row ? k : i, y = row ? i : k;
            if (b.solution[y][x] == '#' && b.opened[y][x] != 'o') return false;
        }
        return true;
    };

    // Panels: 0x19316E with alpha rising towards the grid.
    const float gridL = ox - 19, gridT = oy - 19, gridR = ox + 38 * cols - 19,
                gridB = oy + 38 * rows - 19;
    // The left panel is 96 wide and the top panel 110 tall, each 7 pixels off the grid edge. The
    // grid edge lies half a cell (19) before the first cell centre.
    const float panelW = 96, panelH = 110;
    Color panel = Color::hex(0x19316e);
    // Alpha rises from 124/255 at the outer edge to about 253.6/255 at i = 95, next to the grid;
    // the float panelW keeps the division fractional.
    for (int y = static_cast<int>(gridT); y < gridB + 1; ++y)
        for (int i = 0; i < panelW; ++i)
            dst.blend(static_cast<int>(gridL - 7 - panelW) + i, y,
                      panel.withAlpha((124 + 131 * i / panelW) / 255.0f));
    // The top panel uses the same ramp row by row, most opaque at its lowest row.
    for (int j = 0; j < panelH; ++j)
        for (int x = static_cast<int>(gridL); x < gridR + 1; ++x)
            dst.blend(x, static_cast<int>(gridT - 7 - panelH) + j,
                      panel.withAlpha((124 + 131 * j / panelH) / 255.0f));
    // Numbers: the last group nearest the grid.
    for (int y = 0; y < rows; ++y) {
        bool done = lineDone(true, y);
        // The clue nearest the grid is centred 34 pixels left of the first cell's centre. Each
        // earlier group moves left by its width plus 6, so {3, 1} draws "1" at ox - 34, then "3"
        // further left.
        float right = ox - 27 - 7;
        for (int k = static_cast<int>(rowClues[y].size()) - 1; k >= 0; --k) {
            std::string text = std::to_string(rowClues[y][k]);
            int w = font.width(text);
            float cx = right, cy = oy + 38 * y;
            // Finished lines dim both tint and alpha to 0.777, and a cross is drawn over each
            // number.
            Color tint = done ? lightness(b.clueColor, 0.777f) : b.clueColor;
            font.draw(dst, text, cx - w / 2.0f, cy - font.height() / 2.0f, tint, done ? 0.777f : 1);
            if (done)
                drawTinted(dst, clueCross, cx - clueCross.width() / 2.0f,
                           cy - clueCross.height() / 2.0f, lightness(b.clueColor, 0.777f), 1);
            right -= w + 6;
        }
    }
    for (int x = 0; x < cols; ++x) {
        bool done = lineDone(false, x);
        // Column numbers stand with their bottom 9 pixels above the grid edge and stack upward,
        // overlapping by 4 pixels (font height - 4 per step). cy is used only to centre the cross.
        float bottom = oy - 19 - 7 - 2;
        for (int k = static_cast<int>(colClues[x].size()) - 1; k >= 0; --k) {
            std::string text = std::to_string(colClues[x][k]);
            int w = font.width(text);
            float cx = ox + 38 * x, cy = bottom - font.height() / 2.0f;
            Color tint = done ? lightness(b.clueColor, 0.777f) : b.clueColor;
            font.draw(dst, text, cx - w / 2.0f, bottom - font.height(), tint, done ? 0.777f : 1);
            if (done)
                drawTinted(dst, clueCross, cx - clueCross.width() / 2.0f,
                           cy - clueCross.height() / 2.0f, lightness(b.clueColor, 0.777f), 1);
            bottom -= font.height() - 4;
        }
    }
    // Panel lights of the hovered row and column (additive).
    if (b.hoverY >= 0)
        drawStretched(dst, hlH, 0, 0, TILE, TILE, gridL - 7 - panelW, oy + 38 * b.hoverY - 19,
                      panelW, TILE, 0.43f, true);
    // Like the row's panel light above it, the column's panel light stretches the TILE × TILE
    // image, here over one cell width and the panel's full height, added at 0.43.
    if (b.hoverX >= 0)
        drawStretched(dst, hlV, 0, 0, TILE, TILE, ox + 38 * b.hoverX - 19, gridT - 7 - panelH, TILE,
                      panelH, 0.43f, true);

    // The dark backdrop goes over the panel area only after the clues, and under the tiles; it
    // covers up to the grid's right and bottom edges, exclusive.
    for (int y = static_cast<int>(gridT); y < gridB; ++y)
        for (int x = static_cast<int>(gridL); x < gridR; ++x)
            dst.blend(x, y, Color::hex(0x222222, 0xAA / 255.0f));
    // Every cell gets a cap. Opened picture cells then get their fill, opened empty cells a cross,
    // and closed cells stay plain caps.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            float cx = ox + 38 * x, cy = oy + 38 * y;
            drawCentred(dst, cap, cx, cy);
            if (b.opened[y][x] != 'o') continue;
            if (b.solution[y][x] == '#') {
                // Tile letters 'a' to 'e' select colourFills entries 0 to 4.
                int index = b.tiles.empty() ? 0 : b.tiles[y][x] - 'a';
                drawCentred(dst, fillFor[index], cx, cy);
            } else {
                drawCentred(dst, cross, cx, cy);
            }
        }
    // Only inner multiples of 5 are drawn: k = 5 falls on the edge between rows 4 and 5, so a
    // 7-row board gets one horizontal line and a 10-column board one vertical line.
    for (int k = 5; k < rows; k += 5)
        for (int x = static_cast<int>(gridL); x < gridR; ++x)
            dst.blend(x, static_cast<int>(oy + 38 * k - 19), Color::hex(0x333300));
    for (int k = 5; k < cols; k += 5)
        for (int y = static_cast<int>(gridT); y < gridB; ++y)
            dst.blend(static_cast<int>(ox + 38 * k - 19), y, Color::hex(0x333300));

    // Frame slices around the grid, 24 pixels wide, outside it.
    const int w = frame.width(), h = frame.height();
    // frame2-b is used as a nine-slice with 24-pixel borders: the edge strips stretch along the
    // grid and sit wholly outside it. The image must be at least 48 pixels each way.
    drawStretched(dst, frame, 24, 0, w - 48, 24, gridL, gridT - 24, gridR - gridL, 24);
    drawStretched(dst, frame, 24, h - 24, w - 48, 24, gridL, gridB, gridR - gridL, 24);
    drawStretched(dst, frame, 0, 24, 24, h - 48, gridL - 24, gridT, 24, gridB - gridT);
    drawStretched(dst, frame, w - 24, 24, 24, h - 48, gridR, gridT, 24, gridB - gridT);
    // The four corners are copied at 1:1.
    drawStretched(dst, frame, 0, 0, 24, 24, gridL - 24, gridT - 24, 24, 24);
    drawStretched(dst, frame, w - 24, 0, 24, 24, gridR, gridT - 24, 24, 24);
    drawStretched(dst, frame, 0, h - 24, 24, 24, gridL - 24, gridB, 24, 24);
    drawStretched(dst, frame, w - 24, h - 24, 24, 24, gridR, gridB, 24, 24);

    // Row and column light of the hovered cell.
    for (int x = 0; x < cols && b.hoverY >= 0; ++x) {
        // The hovered cell itself gets no line light, only the others in its row and column.
        if (x == b.hoverX) continue;
        // Opened cells get a slightly weaker light (0.403) than closed ones (0.43).
        float v = b.opened[b.hoverY][x] == 'o' ? 0.403f : 0.43f;
        drawCentred(dst, lightH, ox + 38 * x, oy + 38 * b.hoverY, v);
    }
    for (int y = 0; y < rows && b.hoverX >= 0; ++y) {
        if (y == b.hoverY) continue;
        float v = b.opened[y][b.hoverX] == 'o' ? 0.403f : 0.43f;
        drawCentred(dst, lightV, ox + 38 * b.hoverX, oy + 38 * y, v);
    }
}

// Lays the sheet out in rows, left to right.
struct Cursor {
    // Starts inside a 20-pixel margin; rowHeight tracks the tallest item in the current row.
    int x = 20, y = 20, rowHeight = 0;
    // Makes room for a w × h item, starting a new row when it does not fit.
    void place(int w, int h, int width, int gap = 12) {
        // Wraps when the item's right edge would pass width - 20, using the given gap as the row
        // gap. place does not move x; advance must follow drawing.
        if (x + w > width - 20) newRow(gap);
        rowHeight = std::max(rowHeight, h);
    }
    void advance(int w, int gap = 12) { x += w + gap; }
    void newRow(int gap = 24) {
        // The next row starts below the tallest item of this one plus the gap, back at the left
        // margin.
        y += rowHeight + gap;
        x = 20;
        rowHeight = 0;
    }
};

} // namespace

bool writeBoardSheet(const std::string& root) {
    const int width = 1440;
    Canvas sheet(width, 2350);
    // The rectangle overhangs every edge by 10 pixels with radius 0, so the whole canvas is
    // painted.
    sheet.fill(roundedRect(-10, -10, width + 20, 2370, 0), Color::hex(0x0d1422));
    Cursor at;

    // Colour tiles, each as a 2 × 2 block.
    std::vector<Canvas> colorTiles;
    // Tile names count from 001, so colorTiles[i] holds color-tile-(i + 1).
    for (int i = 1; i <= 52; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "color-tile-%03d", i);
        colorTiles.push_back(image(root, key));
    }
    // Each tile is drawn four times at 38-pixel offsets to form a 76 × 76 block. A row of 13
    // blocks spans 20 + 13 × 86 = 1138 pixels, so the i % 13 break wraps before place ever needs
    // to, giving 4 rows.
    for (int i = 0; i < 52; ++i) {
        at.place(76, 76, width, 10);
        for (int j = 0; j < 4; ++j)
            sheet.draw(colorTiles[i], at.x + 38 * (j % 2), at.y + 38 * (j / 2));
        at.advance(76, 10);
        if (i % 13 == 12) at.newRow(10);
    }
    at.newRow(14);

    // Monochrome fills, each as a 2 × 2 block.
    std::vector<Canvas> fills;
    // Fill names count from 00, unlike the colour tiles; the 12 blocks fit one row (20 + 12 × 86 =
    // 1052).
    for (int i = 0; i < 12; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "fill-%02d", i);
        fills.push_back(image(root, key));
        at.place(76, 76, width, 10);
        for (int j = 0; j < 4; ++j)
            sheet.draw(fills[i], at.x + 38 * (j % 2), at.y + 38 * (j / 2));
        at.advance(76, 10);
    }
    at.newRow();

    // Pieces, each over what the game draws it on.
    Canvas cap = image(root, "cell-cap"), cross = image(root, "cell-cross");
    // A 3 × 2 patch of caps with crosses on cells (1, 0) and (2, 1), plus a 0.777-alpha cross on
    // (0, 1).
    at.place(114, 76, width);
    for (int j = 0; j < 6; ++j)
        sheet.draw(cap, at.x + 38 * (j % 3), at.y + 38 * (j / 3));
    drawCentred(sheet, cross, at.x + 57, at.y + 19);
    drawCentred(sheet, cross, at.x + 95, at.y + 57);
    drawCentred(sheet, cross, at.x + 19, at.y + 57, 0.777f); // remove-tool preview
    at.advance(114, 24);
    // The strip holds 16 frames of 38 × 38 side by side, so frame f starts at x = f × 38.
    Canvas blinkStrip = image(root, "blink@38x38x16");
    at.place(16 * 40, 80, width);
    for (int f = 0; f < 16; ++f) {
        Canvas frame = crop(blinkStrip, f * 38, 0, 38, 38);
        sheet.fill(roundedRect(at.x + f * 40, at.y, 38, 38, 0), Color::hex(0x000000));
        // Each frame is added at full strength over black, then at 0.35 over fills[0] just below,
        // at a 40-pixel pitch.
        drawCentred(sheet, frame, at.x + f * 40 + 19, at.y + 19, 1, true);
        sheet.draw(fills[0], at.x + f * 40, at.y + 40);
        drawCentred(sheet, frame, at.x + f * 40 + 19, at.y + 59, 0.35f, true);
    }
    at.advance(16 * 40, 24);
    Canvas tileEdges = image(root, "tile-edges"), layerDone = image(root, "lyr-complete");
    at.place(150, 76, width);
    sheet.fill(roundedRect(at.x, at.y, 150, 76, 6), Color::hex(0x1b2a48));
    // colorTiles[21] is color-tile-022 and colorTiles[10] is color-tile-011.
    drawCentred(sheet, colorTiles[21], at.x + 38, at.y + 38);
    drawCentred(sheet, tileEdges, at.x + 38, at.y + 38);
    drawCentred(sheet, colorTiles[10], at.x + 110, at.y + 38);
    drawCentred(sheet, layerDone, at.x + 110, at.y + 38);
    at.advance(150, 24);
    Canvas frame = image(root, "frame2-b");
    at.place(172, 172, width);
    // The top-left 86 × 86 of the frame is shown at 2× size.
    drawStretched(sheet, frame, 0, 0, 86, 86, at.x, at.y, 172, 172);
    at.advance(172, 24);
    at.newRow();

    // Mock boards over 1:1 parts of their backgrounds.
    ClueFont font(root);
    Canvas bgMono = load(root, "assets/images/bgn/bgn_0.jpg");
    Canvas bgColor = load(root, "assets/images/bgn/bgn_3.jpg");
    MockBoard mono;
    mono.solution = {"..##..##..", ".########.", "##########", "##########",
                     ".########.", "..######..", "....##...."};
    mono.opened = {"oooooooooo", "oooooo----", "oo-o------", "----------",
                   "------o---", "ooo---oooo", "oooooooooo"};
    mono.hoverX = 6;
    mono.hoverY = 3;
    // The board is drawn into a 690 × 470 cut of the background at 1:1, and anything outside the
    // cut is clipped. With origin (150, 170) the grid spans x 131 to 511 and y 151 to 417, the
    // left panel starts at x 28 and the top panel at y 34.
    Canvas panelA = crop(bgMono, 290, 100, 690, 470);
    drawMockBoard(panelA, root, font, mono, 150, 170, fills);
    at.place(690, 470, width);
    sheet.draw(panelA, at.x, at.y);
    // The second board is drawn at the next x without place: 20 + 690 + 20 + 690 = 1420, exactly
    // width - 20, so it shares this row.
    at.advance(690, 20);

    MockBoard color;
    color.solution = {"..####....", ".######...", "##.##.##..", "########..",
                      ".#.##.#...", "..####....", "...##....."};
    color.tiles = {"..aaaa....", ".aaaaaa...", "aabaabaa..", "aaaaaaaa..",
                   ".c.cc.c...", "..dddd....", "...ee....."};
    color.opened = {"oooooooooo", "ooooooo---", "ooo-------", "o---------",
                    "oooo------", "ooooooo---", "oooooooooo"};
    color.clueColor = Color::hex(0xff806d);
    color.hoverX = 2;
    color.hoverY = 2;
    // Letters a to e map in order to color-tile-003, 039, 022, 011 and 008.
    std::vector<Canvas> colorFills = {colorTiles[2], colorTiles[38], colorTiles[21], colorTiles[10],
                                      colorTiles[7]};
    Canvas panelB = crop(bgColor, 290, 100, 690, 470);
    drawMockBoard(panelB, root, font, color, 150, 170, colorFills);
    sheet.draw(panelB, at.x, at.y);
    at.newRow();

    // Backgrounds at a quarter of their size, then the water frames.
    const char* pictures[] = {"bgn_0", "bgn_1", "bgn_2", "bgn_3",   "bgn_4",
                              "bgn_5", "bgn_6", "bgn_7", "bgn_menu"};
    for (const char* name : pictures) {
        // Each background is shown at a quarter size, using area averaging.
        Canvas small = shrink(load(root, std::string("assets/images/bgn/") + name + ".jpg"), 4);
        at.place(small.width(), small.height(), width, 10);
        sheet.draw(small, at.x, at.y);
        at.advance(small.width(), 10);
    }
    at.newRow(10);
    Canvas menu = load(root, "assets/images/bgn/bgn_menu.jpg");
    // f takes 0, 3, 6 and 9, giving water_00, water_03, water_06 and water_09.
    for (int f = 0; f < 10; f += 3) {
        char name[64];
        std::snprintf(name, sizeof name, "assets/images/bgn/water_%02d.png", f);
        // Copying the menu gives each water frame a fresh background.
        Canvas composed = menu;
        Canvas water = load(root, name);
        // The water is centred vertically on y = 384 + 263 = 647.
        composed.draw(water, 0, 768 / 2 + 263 - water.height() / 2);
        // Only the lower strip, y 440 to 768, is kept: 1366 × 328 becomes 341 × 82.
        Canvas small = shrink(crop(composed, 0, 440, 1366, 328), 4);
        at.place(small.width(), small.height(), width, 10);
        sheet.draw(small, at.x, at.y);
        at.advance(small.width(), 10);
    }
    at.newRow(20);

    // Trims the sheet to the bottom of the last row; min keeps the crop inside if the layout ran
    // past 2350.
    Canvas out = crop(sheet, 0, 0, width, std::min(sheet.height(), at.y));
    std::string path = root + "/docs/art-board.png";
    // The docs folder is created first so savePng has a place to write; the function returns
    // whether saving succeeded.
    platform::createFolders(root + "/docs");
    bool ok = platform::savePng(out.toPixmap(), path);
    if (ok) std::printf("wrote docs/art-board.png (%dx%d)\n", out.width(), out.height());
    return ok;
}

} // namespace art
