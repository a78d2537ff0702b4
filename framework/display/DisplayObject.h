#pragma once

#include "framework/display/ParentTransform.h"
#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Rectangle.h"
#include "platform/Pixmap.h"

#include <cstdint>
#include <string>

namespace platform {
class Image;
}

class DisplayObject;
class DisplayObjectContainer;

// A container's draw: raised with the container, heard by its children.
using DrawEvent = Event<DisplayObjectContainer>;

// An object's entry in its parent's child list.
struct ChildLink {
    DisplayObject* prev = nullptr;
    DisplayObject* next = nullptr;
};

// Something drawable: a position in its parent's coordinates, rotation,
// scale, colour, alpha, blend mode and an optional image frame. It draws
// itself from its handler `_eh_draw` on its parent's `_draw` event, after
// composing its absolute transform `_abs` from the parent's.
//
// Angles are degrees, colours 0..255 per channel, alpha 0..1. The image is
// shared, never owned.
class DisplayObject : public ObjectFree {
public:
    DisplayObject();
    ~DisplayObject() override = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // The end of an object that no pool takes back: clears it for good.
    void teardown() override;
    // Back to the defaults; runs on every pop from a pool.
    virtual void _init();

    // Draw handlers (bound to the parent's `_draw`; the data is the parent).
    virtual void onDraw(DisplayObjectContainer* parent, FEvent* event);
    virtual void onDrawImgRect(DisplayObjectContainer* parent, FEvent* event);
    virtual void onDrawSubImage(DisplayObjectContainer* parent, FEvent* event);
    // Draws only `rect` of the frame, in its place / as if it were the
    // whole image. Keeps a copy of `rect`; none goes back to the whole frame.
    virtual void setImgRect(const Rectangle* rect);
    virtual void setSubImageRect(const Rectangle* rect);

    // Hit tests with a point in screen coordinates, against the transform of
    // the last draw. `exact` tests the pixel's alpha as well as the box.
    virtual std::int32_t hitTestPoint(float x, float y, std::int32_t exact);
    virtual std::int32_t hitTestImgPoint(platform::Image* image, float x, float y,
                                         std::int32_t exact, float alpha_check,
                                         const Rectangle* rect);
    // Screen coordinates to the object's image coordinates, in place.
    virtual void GlobalToLocal(float& x, float& y);

    // The defaults, and a diagnostic name.
    virtual void reset();
    virtual DisplayObject* pos(float x, float y);
    virtual void x(float v) { _x = v; }
    virtual void y(float v) { _y = v; }
    virtual void assignPosition(const DisplayObject* other);
    // A step along the object's own heading.
    virtual void move(float forward, float side);
    virtual void translate(float dx, float dy);
    // Rotates the object and its subtree, and its image.
    virtual void setRotation(float degrees);
    virtual void turn(float degrees);
    // The rotation of the subtree alone.
    virtual void rotateEntity(float degrees);
    virtual void turnEntity(float degrees);
    // The rotation of the image alone.
    virtual void rotateImage(float degrees);
    virtual void turnImage(float degrees);
    virtual void setScale(float sx, float sy);
    virtual void assignColor(const DisplayObject* other);
    virtual void setColor(std::int32_t r, std::int32_t g, std::int32_t b);
    // 0xRRGGBB.
    virtual void colorFromInt(std::int32_t rgb);
    // Adds to the channels without clamping.
    virtual void colorInc(std::int32_t dr, std::int32_t dg, std::int32_t db);
    virtual void setAlpha(float a);
    // Adds and clamps to 0..1.
    virtual void alphaInc(float da);
    // Sets the object's handle and the (shared) image's handle.
    virtual void setHandle(float hx, float hy);
    virtual void setImgHandle(float hx, float hy);
    virtual void blend(std::int32_t mode) { _blend = mode; }
    // Angle of the position from the origin, in degrees.
    virtual float getAngle() const;
    virtual float getDistance() const;
    virtual void getColor(float& r, float& g, float& b) const;

    // Leaves the parent (raising `removed`); nothing when not attached.
    virtual void remove();
    // Called by the container right after the object was attached.
    virtual void _attached_();
    // The box of the image in the parent's coordinates (no target), or in
    // the coordinates of `target`.
    virtual Rectangle getRect(const DisplayObject* target = nullptr);
    virtual platform::Pixmap pixmap(std::int32_t frame) const;
    virtual std::int32_t numFrames() const;
    virtual std::int32_t width();
    virtual std::int32_t height();
    // Clears the object for its pool: raises `_free`, leaves the parent,
    // forgets the image and the image rectangle, clears its own events.
    virtual void _pool_clear();

    std::string name;
    float _x = 0, _y = 0;
    platform::Image* _img = nullptr;
    std::int32_t _img_frame = 0;
    std::int32_t _blend = 3;
    float _alpha = 1;
    std::int32_t _r = 255, _g = 255, _b = 255;
    float _handle_x = 0, _handle_y = 0;
    float _scale_x = 1, _scale_y = 1;
    float _image_rotation = 0;
    float _rotation = 0;
    float _sin = 0, _cos = 1;
    float _alpha_check = 0.25f;
    DisplayObjectContainer* parent = nullptr;
    ChildLink _link;
    Binding _eh_draw;
    Rectangle* _img_rect = nullptr;
    ParentTransform _abs;
    Event<DisplayObject> removed{"removed"};
    Event<DisplayObject> _free{"free"};

protected:
    // Points `_eh_draw` at the draw function that matches the rectangle mode.
    void pointDrawHandler(std::int32_t mode);
    // 0: whole frame, 1: rectangle in place, 2: rectangle as a whole image.
    std::int32_t _draw_mode = 0;
};
