#pragma once

#include "framework/events/Event.h"
#include "framework/input/FMouse.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "framework/pools/Rectangle.h"
#include "platform/System.h"

#include <cstdint>

namespace platform {
class Image;
}
class DisplayObject;
class TextFieldBox;

// Raises `occur` for two left-button presses on a target within a delay
// (250 ms unless set). A press after the delay counts as a new first press.
// Handlers given to it are freed with it.
class DoubleClick : public ObjectFree {
public:
    // The millisecond clock the presses are timed with (tests replace it).
    static inline std::int32_t (*clock)() = &platform::millis;

    // Listens to `mouse_down` (enabled at once) for presses on `target`.
    static DoubleClick* create(DisplayObject* target, NodeMouseEvent* mouse_down);
    // Double clicks on a text input, reported to `handler`.
    static DoubleClick* forTextInput(TextFieldBox* input, FHandler* handler);

    DoubleClick* add(FHandler* handler);
    // Tests presses against `image` (with the target's transform) instead
    // of the target's own image.
    DoubleClick* hit_image(platform::Image* image);
    DoubleClick* target(DisplayObject* obj);
    DoubleClick* free_with(FEvent* event);
    DoubleClick* enable_with(FEvent* event);
    DoubleClick* disable_with(FEvent* event);
    DoubleClick* delay_sec(float seconds);
    DoubleClick* delay_ms(std::int32_t ms);

    std::int32_t is_hit(float x, float y);
    std::int32_t onEnable();
    std::int32_t onDisable();
    // Data: the mouse (the application's mouse when none is passed).
    std::int32_t onDown(AppMouse* mouse, FEvent* event);
    void teardown() override;

    Event<DoubleClick> occur{"double click"};
    DisplayObject* _target = nullptr;
    std::int32_t _pixel_perfect = 1;
    platform::Image* _hit_img = nullptr;
    float _alpha_value = 0.502f;
    Pooled<Rectangle> _hit_rect;
    std::int32_t _prev_ms = 0;
    std::int32_t _delay_ms = 250;
    std::int32_t _count = 0;
    // Generic on purpose: a node's mouse-down transmitter.
    FEvent* _mdn = nullptr;
    Binding _eh_down;
    Binding _eh_enable;
    Binding _eh_disable;
    Binding _eh_free;
    Event<DoubleClick> _free{"free"};

private:
    // Replaces one of the handlers that tie the recogniser to other events.
    void tie(Binding& slot, FHandler* handler, FEvent* event);
};

using PoolOfDoubleClick = Pool<DoubleClick>;
