#pragma once

#include <array>
#include <cstdint>
#include <string>

// The colour table of the board: which tile image and which clue colour
// belong to each colour index of a colour level, and which fill image the
// cells of a monochrome level show. Images are named as in the resource
// registry.
class CellSkin {
public:
    static constexpr std::int32_t NUM_MONO_TILES = 12;
    static constexpr std::int32_t NUM_COLOR_TILES = 52;
    static constexpr std::int32_t NUM_COLOR_FONTS = 54;

    // Builds the single instance and runs onAppStart on it.
    static CellSkin* create();
    // The instance made by create(), null before.
    static CellSkin* instance();

    // Picks the first monochrome fill image.
    void onAppStart();
    // A new level: draws a monochrome fill image other than the previous one.
    void onReset();

    // The tile image of a colour index, "" when it has none (52 and above).
    static const char* colorTileName(std::int32_t index);
    // The clue colour (0xRRGGBB) of a colour index, white outside the table.
    static std::int32_t colorRgb(std::int32_t index);

    std::array<std::string, NUM_MONO_TILES> mono_tiles;
    std::array<std::string, NUM_COLOR_TILES> color_tiles;
    std::array<std::int32_t, NUM_COLOR_FONTS> color_fonts{};
    // The monochrome fill image of the level in play.
    std::string last_image;
};
