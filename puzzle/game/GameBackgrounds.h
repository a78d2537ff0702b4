#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class BTween;
class FEvent;
class FHandler;
class TIntBox;
class TSprite;

// The picture behind the game screen: one of "bgn_0" .. "bgn_7", chosen by
// the page of the level selection the level belongs to, centred on the
// screen in the game's background layer. When a level of another page
// starts, the old picture fades out while the new one fades in.
class GameBackgrounds : public ObjectFree {
public:
    static constexpr float FADE_SEC = 1.06f;

    // The single instance, made on the first call in the game's background
    // layer (the game must exist), showing picture 0.
    static GameBackgrounds* Create();
    // The instance made by Create(), null before and after free().
    static GameBackgrounds* instance();
    // Drops the fades and the pictures (the end of the game screen).
    void teardown() override;

    // On the level reset (TIntBox level number): cross-fades to the level's
    // picture when it differs from the one shown.
    std::int32_t onReset(TIntBox* level, FEvent* event);
    // Shows picture `_page` in a new sprite; returns it.
    TSprite* load_picture();

    // Whether a cross-fade is under way.
    bool isFading() const { return _fade_in || _fade_out; }

    TSprite* _current = nullptr;
    std::int32_t _page = 0;

private:
    // Ends a cross-fade at once: the old picture goes, the new one is fully
    // shown.
    void finishFades();
    std::int32_t onFadeOutEnd();
    std::int32_t onFadeFree(BTween* tween);

    Binding _eh_reset;
    // The picture fading out, and the two fades while they run.
    TSprite* _previous = nullptr;
    BTween* _fade_out = nullptr;
    BTween* _fade_in = nullptr;
};

using PoolOfGameBackgrounds = Pool<GameBackgrounds>;
