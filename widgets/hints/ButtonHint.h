#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/Pool.h"
#include "widgets/hints/HintBalloon.h"
#include "widgets/hints/HintPopup.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class BitmapFont;
class SwitchButton;
class TTextField;
namespace platform {
class Image;
}

// A balloon with one or two lines of text that pops up when the pointer
// rests on a button (see HintPopup for the timing). The chainable setters
// adjust it after it is made:
//   bind_to_on_state / bind_to_off_state  shown only while the target switch
//        is on / off; switching it while the pointer is over it runs the
//        pointer-over step again, so the right hint of a pair appears
//   hold_with / unhold_with (event)  the hint goes quiet (hidden) / wakes up
//        whenever the event fires
//   hide_when_button_clicks (the default) / no_hide_when_button_clicks
//   delay (seconds), translate (slide offset), set_align2 (second line's
//        text alignment), free_with (event)
class ButtonHint : public HintPopup {
public:
    // A hint showing `back` (a balloon sprite, owned from now on; none: the
    // hint never shows) at (x, y) of `layer` while the pointer rests on
    // `button`; `fld1` / `fld2` are its text lines (part of `back`).
    static ButtonHint* create(Button* button, TSprite* back, TTextField* fld1, TTextField* fld2,
                              DisplayObjectContainer* layer, float x, float y);
    // A hint whose balloon is made from `recipe` when it first shows, its
    // slide the usual one for the recipe's side.
    static ButtonHint* later(Button* button, hint_balloon::Recipe recipe,
                             DisplayObjectContainer* layer);
    // Balloons of their own kind whose tail touches (x, y) of `layer`: above
    // and left of that point / left of it.
    static ButtonHint* topleft(Button* button, const std::string& text1, const std::string& text2,
                               DisplayObjectContainer* layer, float x, float y);
    static ButtonHint* left(Button* button, const std::string& text1, const std::string& text2,
                            DisplayObjectContainer* layer, float x, float y);

    ButtonHint* bind_to_on_state();
    ButtonHint* bind_to_off_state();
    ButtonHint* hold_with(FEvent* event);
    ButtonHint* unhold_with(FEvent* event);
    ButtonHint* set_align2(std::int32_t align);
    ButtonHint* no_hide_when_button_clicks();
    ButtonHint* hide_when_button_clicks();
    ButtonHint* delay(float seconds);
    ButtonHint* translate(float dx, float dy);
    ButtonHint* free_with(FEvent* event);
    std::int32_t isBindedToOn() const;
    // True when the hint would show now on hovering its button: not held,
    // and bound to the switch state the button is in (or to no switch).
    bool offered() const;
    std::int32_t isBinded() const;
    // The balloon, made now if it was still to be made (none: never shows).
    TSprite* balloon();
    // The hint's text lines ("" for none).
    std::string text1() const;
    std::string text2() const;

    std::int32_t onToggle(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onClick(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onHold(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onUnhold(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onFreeWith(ObjectFree* sender = nullptr, FEvent* event = nullptr);

    // Raises `_free`, frees the balloon and every handler, back to the pool.
    void teardown() override;

    TTextField* _fld1 = nullptr;
    TTextField* _fld2 = nullptr;
    std::int32_t _hide_when_click = 1;
    SwitchButton* _switch = nullptr;
    // The switch state the hint follows (1 on, 0 off).
    std::int32_t _bind_on = 1;
    BitmapFont* _fnt1 = nullptr;
    BitmapFont* _fnt2 = nullptr;
    std::array<platform::Image*, 6> _backs_left{};
    platform::Image* _backs_topleft = nullptr;
    Binding _eh_click;
    Binding _eh_toggle_on;
    Binding _eh_toggle_off;
    Binding _eh_hold;
    Binding _eh_unhold;
    Binding _eh_free_with;
    std::int32_t _held = 0;
    Event<ButtonHint> _free{"hint free"};

protected:
    bool mayShow() override;
    bool spritePending() const override { return _recipe != nullptr; }
    void makeSprite() override;

private:
    void setUp(Button* button, TSprite* back, TTextField* fld1, TTextField* fld2,
               DisplayObjectContainer* layer, float x, float y);
    // Kept until the balloon is made.
    std::unique_ptr<hint_balloon::Recipe> _recipe;
    ButtonHint* bindToState(std::int32_t on);
    // The fonts and balloon pictures of the hint's own kinds.
    void loadOwnArt();
};

using PoolOfButtonHint = Pool<ButtonHint>;
