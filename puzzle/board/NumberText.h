#pragma once

#include <cstdint>

class BitmapFont;
class TSprite;

// A number drawn in a bitmap font, its top-left corner at the sprite's
// origin; the sprite's colour tints it. Free it like any sprite.
TSprite* numberText(BitmapFont* font, std::int32_t number, std::int32_t rgb);
// The size of the drawn number (0 when nothing is drawn).
float numberTextWidth(const TSprite* text);
float numberTextHeight(const TSprite* text);
