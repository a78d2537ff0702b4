#pragma once

#include "framework/display/TSprite.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class BitmapFont;
class DisplayObjectContainer;
class TTextField;

// One clue number beside the board. Its text is centred on the label's
// origin; crossing it lays a cross over the number and dims it.
class GroupOfPieces : public TSprite {
public:
    // A label from the pool showing `num` in `colour` at (x, y) in `parent`.
    static GroupOfPieces* Create(std::int32_t num, std::int32_t colour, float x, float y,
                                 DisplayObjectContainer* parent);
    static std::int32_t lightness(std::int32_t rgb, float k);

    // Once only: the cross over the number, the number at alpha 0.777 in
    // the cross colour.
    void cross();
    // Takes the cross away: full alpha and the number colour again.
    void reset() override;
    std::int32_t isCrossed() const { return _cross ? 1 : 0; }
    // Size of the number's text.
    float textWidth() const;
    float textHeight() const;
    // Moves the text so that its top-left corner is at (x, y) in the label.
    void placeText(float x, float y);
    void teardown() override;

    BitmapFont* _fnt = nullptr;
    platform::Image* _img_cross = nullptr;
    std::int32_t _color = 0xFFFFFF;
    std::int32_t _color_cross = 0xFFFFFF;
    TTextField* _fld = nullptr;
    TSprite* _cross = nullptr;
    std::int32_t _num = -1;
};

using PoolOfGroupOfPieces = Pool<GroupOfPieces>;
