#pragma once

#include "framework/display/TSprite.h"
#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pooled.h"

#include <cstdint>

class Alpha;
class Button;
class DisplayObjectContainer;
class FHandler;
class Move;
class Wait;

// The pop-up behaviour shared by button hints: when the pointer has rested
// `_delay` seconds on the target, the sprite is put on its layer, faded in
// over 0.205 s while it slides from (_x + _dx, _y + _dy) to (_x, _y) over
// 0.25 s, and `shown` is raised; when the pointer leaves, it fades out over
// 0.25 s and leaves the layer. Freeing the target frees the hint.
//
// The timers run on the root node's update, so a hint still fades out when
// the target's screen is locked behind a dialog.
class HintPopup : public ObjectFree {
public:
    // Pointer over the target: the wait starts (unless the sprite is shown).
    std::int32_t onOver(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // Pointer out: the wait stops, a shown sprite fades out.
    std::int32_t onOut(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onDelayEnd(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onTargetFee(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onFadedOut(ObjectFree* sender = nullptr, FEvent* event = nullptr);

    // Whether the sprite is on its layer (fading out included).
    bool isShown() const;

    Event<HintPopup> shown{"hint show"};
    Button* _button = nullptr;
    DisplayObjectContainer* _layer = nullptr;
    TSprite* _back = nullptr;
    float _x = 0, _y = 0, _dx = 0, _dy = 0;
    float _delay = 1.2f;
    Binding _eh_over;
    Binding _eh_out;
    Binding _eh_target_free;
    Binding _eh_delay_end;
    Binding _eh_faded_out;
    Wait* _wait = nullptr;
    Alpha* _fade_in = nullptr;
    Move* _slide = nullptr;
    Alpha* _fade_out = nullptr;

protected:
    // Wires the hint to `target`; `sprite` (none: the hint never shows) is
    // owned by the hint from now on.
    void wireHint(Button* target, TSprite* sprite, DisplayObjectContainer* layer, float x, float y);
    // Makes the fade and slide of `sprite`, now the hint's, placed at (x, y).
    void wireSprite(TSprite* sprite, float x, float y);
    // Undoes wireHint and frees the sprite.
    void clearHint();
    // Whether the hint may show now (a switch's hint follows its state).
    virtual bool mayShow() { return true; }
    // Sets _x, _y just before the sprite is shown.
    virtual void placeSprite() {}
    // A hint may make its sprite only when it first shows: while one is
    // still to be made, makeSprite makes it (or finds it cannot).
    virtual bool spritePending() const { return false; }
    virtual void makeSprite() {}
    // Stops the wait and fades a shown sprite out.
    void hideNow();
};
