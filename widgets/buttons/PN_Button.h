#pragma once

#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "framework/pools/Rectangle.h"
#include "widgets/buttons/PressPlug.h"

#include <cstdint>

class DisplayObject;
class DisplayObjectContainer;
class Button;
namespace platform {
class Image;
}

// The state logic of a four-state push button: out, over, pressed over and
// pressed out. One of the four state images is a child of `_layer` at a
// time.
//
// Out -> Over (pointer enters) -> OverPressed (button down) <-> OutPressed
// (pointer leaves / returns while down) -> Out (release; a release in
// OverPressed is a click). Break input, leaving the window and another
// widget's hover all return to Out. mouse_over / mouse_out carry the plug,
// ui_out the layer.
//
// The plug is freed together with its layer (the layer's `_free`); the
// images stay the caller's.
class PN_Button : public PressPlug {
public:
    static PN_Button* Create(DisplayObjectContainer* layer, Button* node, DisplayObject* imgOut,
                             DisplayObject* imgOver, DisplayObject* imgOutPressed,
                             DisplayObject* imgOverPressed, std::int32_t pixelPerfect = 1);

    void _init(DisplayObjectContainer* layer, Button* node, DisplayObject* imgOut,
               DisplayObject* imgOver, DisplayObject* imgOutPressed, DisplayObject* imgOverPressed,
               std::int32_t pixelPerfect);
    // Hit tests against `img` placed like the layer, limited to `rect` of it
    // (none: the whole image), instead of against the shown state image.
    void SetHitImage(platform::Image* img, const Rectangle* rect);
    std::int32_t hitTest() override;

    DisplayObjectContainer* _layer = nullptr;
    DisplayObject* _imgOut = nullptr;
    DisplayObject* _imgOver = nullptr;
    DisplayObject* _imgOutPressed = nullptr;
    DisplayObject* _imgOverPressed = nullptr;
    platform::Image* _hit_img = nullptr;
    Pooled<Rectangle> _hit_rect;

protected:
    void clearPlug() override;
    void pushToPool() override;
    void showState() override;
    void hideStates() override;
    ObjectFree* outData() override;

private:
    // Shows `img` as the only state image (none: no image).
    void showOnly(DisplayObject* img);
};

using PoolOfPN_Button = Pool<PN_Button>;
