#include "widgets/hints/HintBalloon.h"

#include "framework/display/TSprite.h"
#include "framework/resources/BitmapFont.h"
#include "platform/Graphics.h"
#include "widgets/text/TTextField.h"

#include <algorithm>

namespace hint_balloon {

namespace {
// The tail's length: the body is this much shorter on the tail's side.
constexpr float TAIL = 14;
} // namespace

platform::Image* selectBack(std::span<platform::Image* const> images, float w, float h) {
    platform::Image* best = nullptr;
    float best_ws = 0, best_hs = 0;
    for (platform::Image* img : images) {
        if (!img) continue;
        const float hs = static_cast<float>(img->height()) - h - 25;
        const float ws = static_cast<float>(img->width()) - w - 25;
        if (hs <= 0 || ws <= 0) continue;
        if (!best || (ws <= best_ws && hs <= best_hs)) {
            best = img;
            best_ws = ws;
            best_hs = hs;
        }
    }
    return best;
}

Labels makeLabels(const std::string& text1, const std::string& text2, BitmapFont* fnt1,
                  BitmapFont* fnt2, std::int32_t align2) {
    Labels labels;
    if (!text1.empty() && fnt1) {
        labels.fld1 = TTextField::create(fnt1, "", 0);
        labels.fld1->_text_align = 0;
        labels.fld1->text(text1);
    }
    if (!text2.empty() && fnt2) {
        const bool lines = text2.find('\n') != std::string::npos;
        labels.fld2 = TTextField::create(fnt2, "", lines ? 1 : 0);
        if (lines) {
            std::int32_t w = 0, h = 0;
            fnt2->TextBounds(text2, w, h);
            labels.fld2->setFixedWidth(w);
            labels.fld2->_text_align = align2;
        } else {
            labels.fld2->_text_align = 0;
        }
        labels.fld2->text(text2);
    }
    for (TTextField* fld : {labels.fld1, labels.fld2}) {
        if (!fld) continue;
        labels.w = std::max(labels.w, static_cast<float>(fld->width()));
        labels.h += static_cast<float>(fld->height());
    }
    return labels;
}

namespace {
// Single-line fields are centred on their x; a box starts at it.
void placeLine(TTextField* fld, float cx, float top) {
    if (fld->get_multiline())
        fld->pos(cx - static_cast<float>(fld->_fixedWidth) * 0.5f, top);
    else
        fld->pos(cx, top);
}
} // namespace

void centreLabels(const Labels& labels, float cx, float cy) {
    float top = cy - labels.h * 0.5f;
    for (TTextField* fld : {labels.fld1, labels.fld2}) {
        if (!fld) continue;
        placeLine(fld, cx, top);
        top += static_cast<float>(fld->height());
    }
}

TSprite* build(Side side, platform::Image* back, Labels& labels, float tip_x, float tip_y, float& x,
               float& y) {
    if (!back) {
        freeAndNull(labels.fld1);
        freeAndNull(labels.fld2);
        x = tip_x, y = tip_y;
        return nullptr;
    }
    const float w = static_cast<float>(back->width()), h = static_cast<float>(back->height());
    // Per side: the turn of the art, where the picture's centre lies from
    // the tip, and where the body's centre lies from the picture's.
    float sx = 1, sy = 1, cx = 0, cy = 0, bx = 0, by = 0;
    switch (side) {
    case Side::Below: // tail at the top centre
        cy = h * 0.5f, by = TAIL * 0.5f;
        break;
    case Side::Above: // tail at the bottom centre
        cy = -h * 0.5f, by = -TAIL * 0.5f;
        break;
    case Side::Left: // middle-left tail, mirrored to point right
        sx = -1, cx = -w * 0.5f, bx = -TAIL * 0.5f;
        break;
    case Side::Right: // middle-right tail, mirrored to point left
        sx = -1, cx = w * 0.5f, bx = TAIL * 0.5f;
        break;
    case Side::AboveLeft: // top-left tail, turned to point down-right
        sx = -1, sy = -1, cx = -w * 0.5f, cy = -h * 0.5f, by = -TAIL * 0.5f;
        break;
    }
    TSprite* balloon = TSprite::create();
    TSprite* picture = TSprite::create(back);
    picture->setScale(sx, sy);
    // The picture's centre at (-bx, -by) from the balloon's origin.
    picture->pos(-bx - sx * (w * 0.5f - back->handleX()), -by - sy * (h * 0.5f - back->handleY()));
    balloon->addChild(picture);
    for (TTextField* fld : {labels.fld1, labels.fld2})
        if (fld) balloon->addChild(fld);
    centreLabels(labels, 0, 0);
    x = tip_x + cx + bx;
    y = tip_y + cy + by;
    return balloon;
}

TSprite* make(const Recipe& recipe, Labels& labels, float& x, float& y) {
    labels = makeLabels(recipe.text1, recipe.text2, recipe.fnt1, recipe.fnt2, recipe.align2);
    platform::Image* back = selectBack(recipe.backs, labels.w, labels.h);
    return build(recipe.side, back, labels, recipe.tip_x, recipe.tip_y, x, y);
}

void slideFor(Side side, float& dx, float& dy) {
    dx = dy = 0;
    switch (side) {
    case Side::Below:
        dy = 10;
        break;
    case Side::Above:
        dy = -10;
        break;
    case Side::Left:
        dx = -10;
        break;
    case Side::Right:
        dx = 10;
        break;
    case Side::AboveLeft:
        dx = dy = -7;
        break;
    }
}

} // namespace hint_balloon
