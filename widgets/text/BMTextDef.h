#pragma once

#include "widgets/text/TextDef.h"

#include <cstdint>
#include <memory>
#include <string_view>

class BitmapFont;
class DisplayObjectContainer;
class TBitmap;

// A text rendered once with a bitmap font: on one line, or laid out in a box
// with word wrap, alignment, a paragraph indent and justification (see
// TextBoxLayout for the rules).
//
// Text alignment codes (`align`): 0 centre, 1 left, 2 right, 3 justified.
// `nalign` is the RectAlign anchor of the rendered image (-1: its corner).
class BMTextDef : public TextDef {
public:
    static std::unique_ptr<BMTextDef> create(BitmapFont* font, std::int32_t color = 0xFFFFFF,
                                             float alpha = 1.0f);

    // The text rendered into an image from PoolOfTImage (give it back with
    // PoolOfTImage::push), its handle on the `nalign` anchor (whole pixels);
    // nullptr for text with nothing to show, or without a font.
    //
    // With `multiline` set the text is laid out in a box trunc(boxW) wide;
    // a text without line feeds that fits the box on one line is rendered
    // exactly as on one line. Glyphs are composited as the one-line
    // renderer composites them, so wrapped text looks the same.
    platform::Image* GetImage(std::string_view text) override;
    // A description with the same font, colour, alpha, blend and position;
    // every other setting at its default.
    std::unique_ptr<TextDef> Copy(std::int32_t variant) const override;
    // Box layout on, with the box size, paragraph indent and the share by
    // which spaces may shrink to keep a word on its line.
    BMTextDef* SetTextBox(float w, float h, std::int32_t indent, float ratio);
    // A bitmap showing the text tinted with `color` (and this description's
    // alpha and blend), added to `container` when one is given. With
    // `nalign` -1 it is placed at (px, py); otherwise its `nalign` anchor is.
    // Text with nothing to show gives an empty bitmap at that place.
    TBitmap* MakeBitmap(std::string_view text, DisplayObjectContainer* container);

    BitmapFont* font = nullptr;
    std::int32_t color = 0xFFFFFF;
    float alpha = 1.0f;
    std::int32_t flags = -1;
    std::int32_t align = 0;
    std::int32_t nalign = -1;
    std::int32_t multiline = 0;
    std::int32_t wordWrap = 0;
    float boxW = 300, boxH = 100;
    std::int32_t paragraph_indent = 20;
    float space_compression_ratio = 0.25f;

private:
    platform::Image* renderBox(std::string_view text);
};
