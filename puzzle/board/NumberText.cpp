/*
 * Makes tinted sprites that show a number in a bitmap font. Each font-and-number pair is drawn
 * into an image once, and every later sprite for the same pair reuses that image. The width and
 * height helpers read the size of that image back from the sprite.
 */
#include "puzzle/board/NumberText.h"

#include "framework/display/TSprite.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/PoolOfTImage.h"

#include <map>
#include <string>
#include <utility>

namespace {

// Numbers are few (clues up to 20, strokes up to 20 cells), so each font's
// rendered numbers are kept for the whole run.
platform::Image* numberImage(BitmapFont* font, std::int32_t number) {
    static std::map<std::pair<const BitmapFont*, std::int32_t>, platform::Image*> images;
    const auto key = std::make_pair(font, number);
    if (auto found = images.find(key); found != images.end()) return found->second;
    platform::Image* image = font->TextToImage(std::to_string(number), platform::IMAGE_FILTERED);
    images[key] = image;
    return image;
}

} // namespace

TSprite* numberText(BitmapFont* font, std::int32_t number, std::int32_t rgb) {
    // A null font gives a sprite with no image, so its width and height both read as 0.
    TSprite* text = TSprite::create(font ? numberImage(font, number) : nullptr);
    text->colorFromInt(rgb);
    return text;
}

float numberTextWidth(const TSprite* text) {
    return text && text->_img ? static_cast<float>(text->_img->width()) : 0.0f;
}

float numberTextHeight(const TSprite* text) {
    return text && text->_img ? static_cast<float>(text->_img->height()) : 0.0f;
}
