/*
 * Implements the drawable object: its fields hold the local transform, colour and image frame, and
 * each draw composes `_abs` from the parent's transform before drawing the frame. pointDrawHandler
 * repoints the single `_eh_draw` binding at the whole-frame, rectangle-in-place or sub-image draw
 * function, so switching modes never takes it out of the parent's `_draw`. Hit tests and
 * GlobalToLocal invert `_abs`, so they use the transform of the last draw or attach. _pool_clear
 * and teardown undo events and attachment.
 */
#include "framework/display/DisplayObject.h"

#include "framework/display/DisplayObjectContainer.h"
#include "platform/Graphics.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Names objects for diagnostics.
std::int32_t g_object_number = 0;
} // namespace

DisplayObject::DisplayObject() {
    // In use from the start, so free() tears down an object that no pool
    // hands out (a root node); a pool marks the objects it stores itself.
    _isExist = 1;
    // Attached to the parent's `_draw` by addChild.
    _eh_draw = Binding(DrawEvent::handler<&DisplayObject::onDraw>(this));
}

void DisplayObject::teardown() {
    // A cleared `_eh_draw` marks an object that is already torn down, so a second teardown does
    // nothing.
    if (!_eh_draw) return;
    // Runs before the binding is reset so that remove() can still unhook `_eh_draw` from the
    // parent's event.
    _pool_clear();
    _eh_draw.reset();
    _abs.reset();
    _isExist = 0;
    platform::printLine("free display object");
}

void DisplayObject::_init() {
    _x = _y = 0;
    _img_frame = 0;
    _blend = platform::ALPHABLEND;
    _alpha = 1;
    _r = _g = _b = 255;
    _handle_x = _handle_y = 0;
    _scale_x = _scale_y = 1;
    _image_rotation = _rotation = 0;
    _sin = 0;
    _cos = 1;
    _alpha_check = 0.25f;
    // Frees any rectangle kept by setImgRect or setSubImageRect; pointDrawHandler(0) then returns
    // to drawing the whole frame.
    freeAndNull(_img_rect);
    pointDrawHandler(0);
    _abs.reset();
}

void DisplayObject::reset() {
    _init();
    // The counter only grows, so each reset gives a new name, for example [DisplayObject-0] and
    // then [DisplayObject-1].
    name = "[DisplayObject-" + std::to_string(g_object_number++) + "]";
}

void DisplayObject::pointDrawHandler(std::int32_t mode) {
    _draw_mode = mode;
    // The mode is stored even without a binding (after teardown); only the repoint is skipped.
    if (!_eh_draw) return;
    switch (mode) {
    case 1:
        DrawEvent::repoint<&DisplayObject::onDrawImgRect>(_eh_draw.get(), this);
        break;
    case 2:
        DrawEvent::repoint<&DisplayObject::onDrawSubImage>(_eh_draw.get(), this);
        break;
    default:
        DrawEvent::repoint<&DisplayObject::onDraw>(_eh_draw.get(), this);
        break;
    }
}

void DisplayObject::onDraw(DisplayObjectContainer* parent, FEvent*) {
    // When the frame is missing nothing is composed, so `_abs` keeps the values of the last draw
    // that did happen.
    if (!_img || !_img->hasFrame(_img_frame)) return;
    _abs.calc(this, parent);
    _abs.apply();
    platform::drawImage(*_img, _abs._x, _abs._y, _img_frame);
}

void DisplayObject::onDrawImgRect(DisplayObjectContainer* parent, FEvent*) {
    if (!_img || !_img_rect || !_img->hasFrame(_img_frame)) return;
    _abs.calc(this, parent);
    _abs.apply();
    platform::drawImageRect(*_img, _abs._x, _abs._y, _img_rect->x, _img_rect->y, _img_rect->width,
                            _img_rect->height, _img_frame);
}

void DisplayObject::onDrawSubImage(DisplayObjectContainer* parent, FEvent*) {
    if (!_img || !_img_rect || !_img->hasFrame(_img_frame)) return;
    _abs.calc(this, parent);
    _abs.apply();
    platform::drawSubImage(*_img, _abs._x, _abs._y, _img_rect->x, _img_rect->y, _img_rect->width,
                           _img_rect->height, _img_frame);
}

void DisplayObject::setImgRect(const Rectangle* rect) {
    freeAndNull(_img_rect);
    if (rect) _img_rect = rect->copy();
    pointDrawHandler(rect ? 1 : 0);
}

void DisplayObject::setSubImageRect(const Rectangle* rect) {
    freeAndNull(_img_rect);
    if (rect) _img_rect = rect->copy();
    pointDrawHandler(rect ? 2 : 0);
}

std::int32_t DisplayObject::hitTestPoint(float x, float y, std::int32_t exact) {
    return hitTestImgPoint(_img, x, y, exact, _alpha_check, _img_rect);
}

std::int32_t DisplayObject::hitTestImgPoint(platform::Image* image, float x, float y,
                                            std::int32_t exact, float alpha_check,
                                            const Rectangle* rect) {
    if (!image || image->width() <= 0 || image->height() <= 0) return 0;
    if (_abs._alpha < alpha_check) return 0;
    // A zero scale would divide by zero in the inverse below, so such an object is never hit.
    if (_abs._scale_x == 0 || _abs._scale_y == 0) return 0;
    // Inverse of the draw transform: remove the offset, rotate back by the absolute angle,
    // unscale, then add the image handle. Example: `_abs` at (100,50), no rotation (cos 1, sin 0),
    // scale 2, handle (0,0); the point (110,60) becomes local (5,5).
    const float dx = x - _abs._x, dy = y - _abs._y;
    const float lx = (dx * _abs._cos + dy * _abs._sin) / _abs._scale_x + image->handleX();
    const float ly = (dy * _abs._cos - dx * _abs._sin) / _abs._scale_y + image->handleY();
    // Inside the image only from its edge on: a point up to a pixel before
    // the edge is outside, not in pixel 0. Checked before the conversion, so
    // far-away (or not-a-number) points never reach it.
    if (!(lx >= 0.0f && ly >= 0.0f && lx < image->width() && ly < image->height())) return 0;
    const auto ix = static_cast<std::int32_t>(lx), iy = static_cast<std::int32_t>(ly);
    // With a rectangle set, the pixel must also lie within it, in image pixel coordinates.
    if (rect &&
        (ix < rect->x || ix > rect->x + rect->width || iy < rect->y || iy > rect->y + rect->height))
        return 0;
    if (!exact) return 1;
    const std::uint32_t pixel = image->pixel(0, ix, iy);
    // The top byte is taken as alpha, scaled to 0..1 and multiplied by the object's alpha. For
    // example, 255 with `_abs._alpha` 0.5 gives 0.5, which is a hit against the default threshold
    // of 0.25.
    return (static_cast<float>(pixel >> 24) / 255.0f) * _abs._alpha > alpha_check ? 1 : 0;
}

void DisplayObject::GlobalToLocal(float& x, float& y) {
    const float dx = x - _abs._x, dy = y - _abs._y;
    // A zero scale is treated as 1 so the result stays finite; unlike the hit test, this adds the
    // object's handle as well as the image's handle.
    const float sx = _abs._scale_x != 0 ? _abs._scale_x : 1.0f;
    const float sy = _abs._scale_y != 0 ? _abs._scale_y : 1.0f;
    x = (dx * _abs._cos + dy * _abs._sin) / sx + _handle_x;
    y = (dy * _abs._cos - dx * _abs._sin) / sy + _handle_y;
    if (_img) {
        x += _img->handleX();
        y += _img->handleY();
    }
}

DisplayObject* DisplayObject::pos(float x, float y) {
    _x = x;
    _y = y;
    return this;
}

void DisplayObject::assignPosition(const DisplayObject* other) {
    _x = other->_x;
    _y = other->_y;
}

void DisplayObject::move(float forward, float side) {
    // Rotates the step by the entity rotation: at 90 degrees (sin 1, cos 0), move(10, 0)
    // translates by (0, -10).
    translate(forward * _cos + side * _sin, -forward * _sin + side * _cos);
}

void DisplayObject::translate(float dx, float dy) {
    _x += dx;
    _y += dy;
}

void DisplayObject::setRotation(float degrees) {
    rotateEntity(degrees);
    _image_rotation = degrees;
}

void DisplayObject::turn(float degrees) {
    turnEntity(degrees);
    turnImage(degrees);
}

void DisplayObject::rotateEntity(float degrees) {
    _rotation = degrees;
    // The sine and cosine are cached here, so move() follows only rotations set through
    // rotateEntity, turnEntity, setRotation or turn.
    _sin = std::sin(degrees * kRadiansPerDegree);
    _cos = std::cos(degrees * kRadiansPerDegree);
}

void DisplayObject::turnEntity(float degrees) {
    rotateEntity(_rotation + degrees);
}

void DisplayObject::rotateImage(float degrees) {
    _image_rotation = degrees;
}

void DisplayObject::turnImage(float degrees) {
    _image_rotation += degrees;
}

void DisplayObject::setScale(float sx, float sy) {
    _scale_x = sx;
    _scale_y = sy;
}

void DisplayObject::assignColor(const DisplayObject* other) {
    _r = other->_r;
    _g = other->_g;
    _b = other->_b;
}

void DisplayObject::setColor(std::int32_t r, std::int32_t g, std::int32_t b) {
    _r = r;
    _g = g;
    _b = b;
}

void DisplayObject::colorFromInt(std::int32_t rgb) {
    // Splits 0xRRGGBB: for example, 0x336699 gives r 51, g 102 and b 153.
    setColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
}

void DisplayObject::colorInc(std::int32_t dr, std::int32_t dg, std::int32_t db) {
    _r += dr;
    _g += dg;
    _b += db;
}

void DisplayObject::setAlpha(float a) {
    _alpha = a;
}

void DisplayObject::alphaInc(float da) {
    _alpha = std::clamp(_alpha + da, 0.0f, 1.0f);
}

void DisplayObject::setHandle(float hx, float hy) {
    _handle_x = hx;
    _handle_y = hy;
    setImgHandle(hx, hy);
}

void DisplayObject::setImgHandle(float hx, float hy) {
    if (_img) _img->setHandle(hx, hy);
}

float DisplayObject::getAngle() const {
    // Uses atan2(y, x): a position of (0, 10) gives 90 degrees and (-10, 0) gives 180.
    return std::atan2(_y, _x) * kDegreesPerRadian;
}

float DisplayObject::getDistance() const {
    return std::sqrt(_x * _x + _y * _y);
}

void DisplayObject::getColor(float& r, float& g, float& b) const {
    r = static_cast<float>(_r);
    g = static_cast<float>(_g);
    b = static_cast<float>(_b);
}

void DisplayObject::remove() {
    if (!parent) return;
    // Raised while the object is still attached, so handlers see the old parent.
    removed.raise(this);
    // A `removed` handler may have moved the object already.
    if (!parent) return;
    parent->unlinkChild(this);
    parent = nullptr;
    // Unhooks the draw handler from the old parent's `_draw`, so the object is no longer drawn
    // there.
    _eh_draw->remove();
}

void DisplayObject::_attached_() {
    // Gives the object a current absolute transform at once, so hit tests and GlobalToLocal use
    // the new parent before the first draw.
    _abs.calc(this, parent);
}

Rectangle DisplayObject::getRect(const DisplayObject* target) {
    Rectangle box;
    // Without a target the box uses only the local position and handle; rotation and scale are
    // ignored.
    if (!target) {
        if (_img)
            box.set(_x - _img->handleX(), _y - _img->handleY(), static_cast<float>(_img->width()),
                    static_cast<float>(_img->height()));
        else
            box.set(_x - _handle_x, _y - _handle_y, 0, 0);
        return box;
    }
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (_img) {
        x0 = -_img->handleX();
        y0 = -_img->handleY();
        x1 = x0 + static_cast<float>(_img->width());
        y1 = y0 + static_cast<float>(_img->height());
    }
    // The image corners, taken relative to the handle, are rotated by the difference of the
    // absolute rotations, scaled by the ratio of the absolute scales and offset by the difference
    // of the absolute positions; the box bounds the four results. A zero target scale collapses
    // that axis to 0, and without an image the box is a point at the offset.
    const ParentTransform& t = target->_abs;
    const float angle = (_abs._rotation - t._rotation) * kRadiansPerDegree;
    const float c = std::cos(angle), s = std::sin(angle);
    const float kx = t._scale_x != 0 ? _abs._scale_x / t._scale_x : 0.0f;
    const float ky = t._scale_y != 0 ? _abs._scale_y / t._scale_y : 0.0f;
    const float ox = _abs._x - t._x, oy = _abs._y - t._y;
    float lo_x = 0, lo_y = 0, hi_x = 0, hi_y = 0;
    const float corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    for (int i = 0; i < 4; ++i) {
        const float px = (corners[i][0] * c - corners[i][1] * s) * kx + ox;
        const float py = (corners[i][0] * s + corners[i][1] * c) * ky + oy;
        if (i == 0 || px < lo_x) lo_x = px;
        if (i == 0 || px > hi_x) hi_x = px;
        if (i == 0 || py < lo_y) lo_y = py;
        if (i == 0 || py > hi_y) hi_y = py;
    }
    box.set(lo_x, lo_y, hi_x - lo_x, hi_y - lo_y);
    return box;
}

platform::Pixmap DisplayObject::pixmap(std::int32_t frame) const {
    if (!_img || !_img->hasFrame(frame)) return {};
    return _img->framePixmap(frame);
}

std::int32_t DisplayObject::numFrames() const {
    return _img ? _img->frameCount() : 0;
}

std::int32_t DisplayObject::width() {
    return _img ? _img->width() : 0;
}

std::int32_t DisplayObject::height() {
    return _img ? _img->height() : 0;
}

void DisplayObject::_pool_clear() {
    // Raised first, while the object is still attached and still has its image.
    _free.raise(this);
    if (parent) remove();
    _img = nullptr;
    freeAndNull(_img_rect);
    pointDrawHandler(0);
    // The object's own events are cleared last, after remove() may have raised `removed`.
    removed.clear();
    _free.clear();
    name.clear();
}
