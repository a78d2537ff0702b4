/*
 * Pooled clue-number labels. Create takes a label from the pool, sets its font, cross image and
 * two colours, adds a text field with the number, and centres that text on the label's origin
 * before placing the label in its parent. cross and reset add or remove a tinted cross sprite and
 * switch the text between full and dimmed colour. placeText is the one place that moves the text,
 * and it keeps any cross centred over it. teardown clears the children and returns the label to
 * the pool.
 */
#include "puzzle/board/GroupOfPieces.h"

#include "framework/resources/TRes.h"
#include "puzzle/board/BoardImages.h"
#include "puzzle/board/Lightness.h"
#include "widgets/text/TTextField.h"

#include <cmath>
#include <string>

GroupOfPieces* GroupOfPieces::Create(std::int32_t num, std::int32_t colour, float x, float y,
                                     DisplayObjectContainer* parent) {
    GroupOfPieces* label = PoolOfGroupOfPieces::instance().pop();
    label->_fnt = TRes::instance().font("side-cs-22");
    label->_img_cross = board_images::named("cross-03");
    label->_num = num;
    label->_color = colour;
    // Each byte is scaled by 0.777 and truncated, e.g. 0xFF8000 gives 0xC66300 (255 → 198, 128 →
    // 99, 0 → 0).
    label->_color_cross = lightness(colour, 0.777f);
    // Cleared before the first placeText, so on a reused label only the new text is moved.
    label->_cross = nullptr;
    label->_fld = TTextField::create(label->_fnt, std::to_string(num));
    label->_fld->colorFromInt(colour);
    label->addChild(label->_fld);
    label->placeText(-std::floor(label->textWidth() * 0.5f),
                     -std::floor(label->textHeight() * 0.5f));
    label->pos(x, y);
    if (parent) parent->addChild(label);
    return label;
}

std::int32_t GroupOfPieces::lightness(std::int32_t rgb, float k) {
    return ::lightness(rgb, k);
}

float GroupOfPieces::textWidth() const {
    return _fld ? static_cast<float>(_fld->_width) : 0.0f;
}

float GroupOfPieces::textHeight() const {
    return _fld ? static_cast<float>(_fld->_height) : 0.0f;
}

void GroupOfPieces::placeText(float x, float y) {
    if (_fld) _fld->pos(x, y);
    if (_cross)
        _cross->pos(x + std::floor(textWidth() * 0.5f), y + std::floor(textHeight() * 0.5f));
}

void GroupOfPieces::cross() {
    if (_cross) return;
    _cross = TSprite::create(_img_cross);
    _cross->colorFromInt(_color_cross);
    addChild(_cross);
    // Placing the text at its own position again puts the new cross at the text's top-left plus
    // half its size, over the middle of the number.
    placeText(_fld->_x, _fld->_y);
    _fld->setAlpha(0.777f);
    _fld->colorFromInt(_color_cross);
}

void GroupOfPieces::reset() {
    freeAndNull(_cross);
    if (!_fld) return;
    _fld->setAlpha(1.0f);
    _fld->colorFromInt(_color);
}

void GroupOfPieces::teardown() {
    // The text and the cross are children and go with the label.
    _pool_clear();
    _fld = nullptr;
    _cross = nullptr;
    _num = -1;
    PoolOfGroupOfPieces::instance().push(this);
}
