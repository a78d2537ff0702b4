/*
 * Lays out every level entry as one pixmap: entries are split into a monochrome and a colour
 * section, empty sections are dropped, the sheet size is computed from fixed tile geometry, and
 * each section gets a title followed by tiles ten to a row. Each tile is drawn by drawTile: the
 * number or file name, the difficulty or UNFAIR on the right, the trimmed name, then drawPicture's
 * grid centred in a box sized for the largest level. The height sum in drawContactSheet and the y
 * advance in its drawing loop use the same formula and must stay in step.
 */
#include "tools/levelsheet/ContactSheet.h"

#include "puzzle/CellSkin.h"
#include "tools/levelsheet/PixelFont.h"

#include <algorithm>
#include <string>

namespace {

constexpr int TILES_PER_ROW = 10;
constexpr int MARGIN = 16;
constexpr int GAP = 12;
// With CELL 7, a 20x15 level's grid is 141 by 106 pixels; the extra 1 is the closing grid line.
constexpr int CELL = 7; // pixels from one cell to the next, grid line included
constexpr int PICTURE_WIDTH = LevelText::MAX_COLS * CELL + 1;
constexpr int PICTURE_HEIGHT = LevelText::MAX_ROWS * CELL + 1;
constexpr int NUMBER_SCALE = 2;
// Room for the number line at double scale, 3 pixels, the name line at scale 1, and 4 pixels
// before the picture.
constexpr int LABEL_HEIGHT =
    pixelfont::GLYPH_HEIGHT * NUMBER_SCALE + 3 + pixelfont::GLYPH_HEIGHT + 4;
constexpr int TILE_WIDTH = PICTURE_WIDTH;
constexpr int TILE_HEIGHT = LABEL_HEIGHT + PICTURE_HEIGHT;
constexpr int TITLE_SCALE = 3;
constexpr int TITLE_HEIGHT = pixelfont::GLYPH_HEIGHT * TITLE_SCALE + GAP;

constexpr std::uint32_t BACKGROUND = 0xFFF4F5F7;
constexpr std::uint32_t INK = 0xFF20262E;
constexpr std::uint32_t SOFT_INK = 0xFF5A6470;
constexpr std::uint32_t WARNING = 0xFFC02020;
// Empty cells are a light grey so that white picture cells still show.
constexpr std::uint32_t BOARD = 0xFFD9DEE4;
constexpr std::uint32_t GRID = 0xFFC2C8D0;
constexpr std::uint32_t GRID_BLOCK = 0xFF848C97;
constexpr std::uint32_t MONO_FILL = 0xFF1E2228;

struct Section {
    const char* title;
    std::vector<const LevelEntry*> entries;
};

int rowsFor(const Section& section) {
    // Rounds up: 11 entries need 2 rows, 10 need 1, and 0 need none.
    return (static_cast<int>(section.entries.size()) + TILES_PER_ROW - 1) / TILES_PER_ROW;
}

void fillRect(platform::Pixmap& target, int x, int y, int w, int h, std::uint32_t argb) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            target.writePixel(xx, yy, argb);
}

std::uint32_t cellColour(const LevelText& text, std::int32_t value) {
    if (value == LevelText::EMPTY) return BOARD;
    if (!text.isColor) return MONO_FILL;
    return 0xFF000000u | static_cast<std::uint32_t>(CellSkin::colorRgb(value));
}

// The grid at its own size, centred in the picture box at (x, y); lines every
// cell and darker ones every five cells, as on the board.
void drawPicture(platform::Pixmap& target, int x, int y, const LevelText& text) {
    // Grid lines are drawn first; each cell is then filled 1 pixel in from its top-left line, so a
    // 6x6 fill leaves the lines visible. Lines whose index is a multiple of 5 are darker,
    // including the outer edge at index 0.
    const int w = text.width * CELL + 1;
    const int h = text.height * CELL + 1;
    // Integer division centres smaller levels in the box, with any odd pixel falling to the right
    // and bottom.
    const int left = x + (PICTURE_WIDTH - w) / 2;
    const int top = y + (PICTURE_HEIGHT - h) / 2;
    for (int gx = 0; gx <= text.width; ++gx)
        fillRect(target, left + gx * CELL, top, 1, h, gx % 5 == 0 ? GRID_BLOCK : GRID);
    for (int gy = 0; gy <= text.height; ++gy)
        fillRect(target, left, top + gy * CELL, w, 1, gy % 5 == 0 ? GRID_BLOCK : GRID);
    for (int cy = 0; cy < text.height; ++cy)
        for (int cx = 0; cx < text.width; ++cx)
            fillRect(target, left + cx * CELL + 1, top + cy * CELL + 1, CELL - 1, CELL - 1,
                     cellColour(text, text.at(cx, cy)));
}

// The name, cut to the width of the tile.
std::string fittedName(const LevelEntry& entry) {
    std::string name = entry.text.hasName ? entry.text.name : std::string("(no name)");
    // Drops one byte at a time from the end until the name fits; a name that never fits ends up
    // empty.
    while (!name.empty() && pixelfont::textWidth(name, 1) > TILE_WIDTH)
        name.pop_back();
    return name;
}

void drawTile(platform::Pixmap& target, int x, int y, const LevelEntry& entry) {
    // Numeric file names show their number, and any other file name is shown as it stands.
    const std::string label = entry.number >= 0 ? std::to_string(entry.number) : entry.fileName;
    pixelfont::drawText(target, x, y, label, NUMBER_SCALE, INK);

    const bool fair = entry.check.isFair();
    const std::string difficulty = fair ? "D " + entry.difficultyText() : "UNFAIR";
    // Places the scale-1 difficulty text so that its bottom lines up with the bottom of the
    // scale-2 number.
    const int difficultyY = y + (pixelfont::GLYPH_HEIGHT * NUMBER_SCALE - pixelfont::GLYPH_HEIGHT);
    // Right-aligned to the tile edge by subtracting the text width.
    pixelfont::drawText(target, x + TILE_WIDTH - pixelfont::textWidth(difficulty, 1), difficultyY,
                        difficulty, 1, fair ? SOFT_INK : WARNING);

    const int nameY = y + pixelfont::GLYPH_HEIGHT * NUMBER_SCALE + 3;
    pixelfont::drawText(target, x, nameY, fittedName(entry), 1, SOFT_INK);

    drawPicture(target, x, y + LABEL_HEIGHT, entry.text);
}

} // namespace

platform::Pixmap drawContactSheet(const std::vector<LevelEntry>& entries) {
    // Index 0 collects monochrome levels and index 1 colour ones. The sections hold pointers into
    // entries, which stay valid while this function runs.
    std::vector<Section> sections = {{"MONOCHROME", {}}, {"COLOUR", {}}};
    for (const LevelEntry& entry : entries)
        sections[entry.text.isColor ? 1 : 0].entries.push_back(&entry);
    // Dropping empty sections means no title is drawn for a kind of level that is absent.
    std::erase_if(sections, [](const Section& s) { return s.entries.empty(); });

    // The width is always that of a full row of ten tiles, even when fewer entries exist.
    const int width = 2 * MARGIN + TILES_PER_ROW * TILE_WIDTH + (TILES_PER_ROW - 1) * GAP;
    int height = MARGIN;
    for (const Section& section : sections)
        height += TITLE_HEIGHT + rowsFor(section) * (TILE_HEIGHT + GAP) + GAP;
    // With no entries at all, the sheet is still 2*MARGIN tall rather than only MARGIN.
    height = std::max(height, 2 * MARGIN);

    platform::Pixmap sheet(width, height);
    sheet.fill(BACKGROUND);
    int y = MARGIN;
    for (const Section& section : sections) {
        pixelfont::drawText(sheet, MARGIN, y, section.title, TITLE_SCALE, INK);
        y += TITLE_HEIGHT;
        for (std::size_t i = 0; i < section.entries.size(); ++i) {
            const int column = static_cast<int>(i) % TILES_PER_ROW;
            const int row = static_cast<int>(i) / TILES_PER_ROW;
            drawTile(sheet, MARGIN + column * (TILE_WIDTH + GAP), y + row * (TILE_HEIGHT + GAP),
                     *section.entries[i]);
        }
        y += rowsFor(section) * (TILE_HEIGHT + GAP) + GAP;
    }
    return sheet;
}
