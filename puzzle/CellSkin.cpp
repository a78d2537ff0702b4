/*
 * Holds the board's colour table and its monochrome fill images in one instance, kept by a
 * function-local unique_ptr. create fills the name and colour arrays, then onAppStart and later
 * onReset pick the fill image for each level. The two colour lookups are static and read the
 * shared tables directly, so they also work before create runs.
 */
#include "puzzle/CellSkin.h"

#include "platform/System.h"

#include <cstdio>
#include <memory>

namespace {

// Tile numbers per colour index: reds and browns, then greens (with the
// olive tiles 031..033 after the yellows), blues, violets, greys and skins.
constexpr std::array<std::int32_t, CellSkin::NUM_COLOR_TILES> kTileNumbers = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  31, 32, 33, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 40, 41, 42, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    34, 35, 36, 37, 38, 39, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};

constexpr std::array<std::int32_t, CellSkin::NUM_COLOR_FONTS> kColorRgb = {
    0xBB2211, 0xFF3920, 0xFF806D, 0xC45C1B, 0xE17426, 0xEE9944, 0xB16A1D, 0xE0A100, 0xF3DB7D,
    0x678C0E, 0x77A600, 0xA7C45E, 0x299729, 0x00C40D, 0x74F27D, 0x208E52, 0x00B35C, 0x6CE0A8,
    0x1FA693, 0x24D6B5, 0x7AFFEB, 0x2FA0C8, 0x18BBE4, 0x7CD5E3, 0x499AE5, 0x76C7FF, 0xB1E4FF,
    0x5B95F3, 0x64ADFF, 0xBFE1FF, 0xBE6CFF, 0xD68AFF, 0xF7CCFF, 0xD06AE8, 0xEF7EFF, 0xFFC4FF,
    0xE264C1, 0xFF78E0, 0xFFB7FF, 0x888888, 0xBBBBBB, 0xFFFFFF, 0xF4D0C2, 0xFFDABF, 0xFAE8DC,
    0x999999, 0xAAAAAA, 0xCCCCCC, 0x308E2E, 0x2DC437, 0x40E645, 0xD47D17, 0xE0A100, 0xF2D97C};

// Built once, on first use, by tileNames(). An index maps through kTileNumbers to a three-digit
// name; for example, index 9 gives tile 31 and "color-tile-031".
struct TileNames {
    std::array<std::string, CellSkin::NUM_COLOR_TILES> names;
    TileNames() {
        char text[32];
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::snprintf(text, sizeof text, "color-tile-%03d", kTileNumbers[i]);
            names[i] = text;
        }
    }
};

const TileNames& tileNames() {
    static const TileNames names;
    return names;
}

std::unique_ptr<CellSkin>& theInstance() {
    static std::unique_ptr<CellSkin> skin;
    return skin;
}

} // namespace

CellSkin* CellSkin::create() {
    auto skin = std::make_unique<CellSkin>();
    char text[16];
    for (std::int32_t i = 0; i < NUM_MONO_TILES; ++i) {
        // Produces the names "fill-00" to "fill-11", one for each of the twelve fill tiles.
        std::snprintf(text, sizeof text, "fill-%02d", static_cast<int>(i));
        skin->mono_tiles[i] = text;
    }
    skin->color_tiles = tileNames().names;
    skin->color_fonts = kColorRgb;
    // A later call replaces the instance held here and destroys the earlier one.
    theInstance() = std::move(skin);
    theInstance()->onAppStart();
    return theInstance().get();
}

CellSkin* CellSkin::instance() {
    return theInstance().get();
}

void CellSkin::onAppStart() {
    last_image = mono_tiles[platform::randomInt(0, NUM_MONO_TILES - 1)];
}

void CellSkin::onReset() {
    // Two levels in a row never share a fill image.
    std::string chosen;
    do {
        chosen = mono_tiles[platform::randomInt(0, NUM_MONO_TILES - 1)];
    } while (chosen == last_image);
    last_image = chosen;
}

const char* CellSkin::colorTileName(std::int32_t index) {
    if (index < 0 || index >= NUM_COLOR_TILES) return "";
    // The string lives in the static table, so the returned pointer stays valid for the rest of
    // the run.
    return tileNames().names[index].c_str();
}

std::int32_t CellSkin::colorRgb(std::int32_t index) {
    // The clue-colour table has two more entries than the tile table, so indices 52 and 53 have a
    // colour but no tile.
    if (index < 0 || index >= NUM_COLOR_FONTS) return 0xFFFFFF;
    return kColorRgb[index];
}
