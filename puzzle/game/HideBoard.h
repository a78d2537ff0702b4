#pragma once

#include "framework/display/FinalNode.h"
#include "framework/events/Binding.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"

#include <array>
#include <cstdint>
#include <vector>

class BTween;
class FHandler;
class TGame;
class TweenMaker;

// The picture view: the board and the sidebar fade away so the background
// picture can be seen whole. The tilde key on the board or the sidebar's
// picture button shows it; while it is shown it takes all input, and the
// tilde key, Esc or any mouse press bring the board and the sidebar back.
class HideBoard : public FinalNode {
public:
    static constexpr float HIDE_SEC = 0.25f;
    static constexpr float RESTORE_SEC = 0.205f;

    // The view of `game`, hidden, under the game's input node; the board and
    // the sidebar must exist.
    static HideBoard* create(TGame* game);
    // The view made by create(), null before and after free().
    static HideBoard* instance();
    void teardown() override;

    // Fades the board and the sidebar out / back in; each drops the fades
    // of the other.
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onHide(ObjectFree* sender, FEvent* event) override;
    std::int32_t onMouseDn(ObjectFree* sender, FEvent* event);
    std::int32_t onShowRequest();
    std::int32_t onHideRequest();

    // Whether the board and the sidebar are fading.
    bool isFading() const { return _fades[0] || _fades[1]; }

    // The fades run on the application's update: the view holds the game's
    // own updates back while it is shown.
    TweenMaker* tw = nullptr;

private:
    void fadeTo(float alpha, float sec);
    void dropFades();
    std::int32_t onFadeFree(BTween* fade);

    std::array<BTween*, 2> _fades{};
    std::vector<Pooled<KeyClick>> _keys;
    Binding _eh_picture;
    Binding _eh_mouse_dn;
};

using PoolOfHideBoard = Pool<HideBoard>;
