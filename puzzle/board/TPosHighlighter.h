#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <array>
#include <cstdint>

class BoardGame;
class BTween;
class FHandler;
class TBoard;
class TCell;
class TSprite;

namespace platform {
class Image;
}

// Lights the row and the column of the cell under the mouse and their clue
// panels. Lights fade in when their line is entered and fade out when it is
// left; moving along a row relights only the column.
class TPosHighlighter : public ObjectFree {
public:
    static constexpr float FADE_IN = 0.16f;
    static constexpr float FADE_OUT = 0.25f;
    static constexpr float PANEL_ALPHA = 0.43f;

    // Fades its lights in and out on the tween makers of `game`.
    static TPosHighlighter* create(BoardGame* game);
    void teardown() override;

    std::int32_t onCell(TCell* cell);
    std::int32_t onReset();
    std::int32_t onLoad(TBoard* board);
    // A fade-in tween is over (or dropped): forget it.
    std::int32_t onTweenFree(TSprite* light);

    BoardGame* _game = nullptr;

    void _clear(const TCell* cell);
    void _hl_cell(const TCell* cell, platform::Image* image);
    BTween* getTweenAt(std::int32_t x, std::int32_t y) const;
    TSprite* getLightAt(std::int32_t x, std::int32_t y) const;
    void freeTweenAt(std::int32_t x, std::int32_t y);

    platform::Image* CImgV = nullptr;
    platform::Image* CImgH = nullptr;
    platform::Image* CImgTop = nullptr;
    platform::Image* CImgLeft = nullptr;
    std::int32_t _blend = 3;
    TSprite* _layer = nullptr;
    TCell* _cell = nullptr;
    BTween* _row_num_tw = nullptr;
    BTween* _col_num_tw = nullptr;
    TSprite* _row_num_light = nullptr;
    TSprite* _col_num_light = nullptr;
    std::array<std::array<BTween*, 15>, 20> _tweens{};
    std::array<std::array<TSprite*, 15>, 20> _lights{};

private:
    // A light sprite fading from 0 to `alpha`; its tween is stored in `tween`
    // until it ends.
    TSprite* lightUp(platform::Image* image, std::int32_t blend, float x, float y, float alpha,
                     BTween*& tween);
    // Stops a fade-in and fades the light out, after which it is freed.
    void fadeOut(TSprite*& light, BTween*& tween);
    void lightRowPanel(const TCell* cell);
    void lightColumnPanel(const TCell* cell);
    void freeLine(bool row, std::int32_t line);
    void freeAll();

    Binding _eh_cell;
    Binding _eh_reset;
    Binding _eh_load;
};

using PoolOfTPosHighlighter = Pool<TPosHighlighter>;
