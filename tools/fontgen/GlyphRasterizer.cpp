/*
 * Wraps one FreeType face behind a pimpl. The constructor opens the library and the face, and
 * setPixelSize fixes the size for every later render. render loads one glyph under an optional
 * horizontal scale, thickens its outline and copies the anti-aliased bitmap, with its placement
 * and advance, into a GlyphInk.
 */
#include "GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace fontgen {

struct GlyphRasterizer::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // The face belongs to the library, so it is released first; copying is deleted so that each
    // handle is released once.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// If opening the face throws, the Impl already built is still destroyed, so the library is
// released.
GlyphRasterizer::GlyphRasterizer(const std::string& fontFile) : _impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&_impl->library) != 0)
        throw std::runtime_error("FreeType could not start");
    if (FT_New_Face(_impl->library, fontFile.c_str(), 0, &_impl->face) != 0)
        throw std::runtime_error("Cannot open font file " + fontFile);
}

GlyphRasterizer::~GlyphRasterizer() = default;

void GlyphRasterizer::setPixelSize(float pixels) {
    // FreeType sizes are 26.6 fixed point, and at 72 dpi one point is one pixel: 15.5 px becomes
    // 992.
    FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(pixels * 64));
    if (FT_Set_Char_Size(_impl->face, size, size, 72, 72) != 0)
        throw std::runtime_error("Cannot set the font size");
}

bool GlyphRasterizer::hasGlyph(char32_t code) const {
    return FT_Get_Char_Index(_impl->face, code) != 0;
}

GlyphInk GlyphRasterizer::render(char32_t code, float xScale, float embolden) {
    FT_Face face = _impl->face;
    // A 16.16 fixed-point matrix that scales x only: xScale 0.9 gives 58982.
    FT_Matrix narrow{static_cast<FT_Fixed>(std::lround(xScale * 65536.0)), 0, 0, 0x10000};
    FT_Set_Transform(face, &narrow, nullptr);
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        throw std::runtime_error("The font has no glyph for code " + std::to_string(code));
    FT_GlyphSlot slot = face->glyph;
    if (embolden > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Pos strength = std::lround(embolden * 64);
        FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        throw std::runtime_error("Cannot render code " + std::to_string(code));

    GlyphInk ink;
    ink.left = slot->bitmap_left;
    ink.top = slot->bitmap_top;
    ink.width = static_cast<int>(slot->bitmap.width);
    ink.rows = static_cast<int>(slot->bitmap.rows);
    // The 26.6 advance is rounded to the nearest pixel: 600 (9.375 px) becomes (600 + 32) >> 6 =
    // 9.
    ink.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    ink.gray.resize(static_cast<size_t>(ink.width) * ink.rows);
    // Rows are read through the pitch because FreeType may pad each bitmap row; gray is packed to
    // exactly width bytes per row.
    for (int y = 0; y < ink.rows; ++y)
        for (int x = 0; x < ink.width; ++x)
            ink.gray[static_cast<size_t>(y) * ink.width + x] =
                slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    // Clears the transform, which would otherwise apply to later glyph loads on this face.
    FT_Set_Transform(face, nullptr, nullptr);
    return ink;
}

} // namespace fontgen
