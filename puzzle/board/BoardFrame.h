#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>

class FEvent;
class FHandler;
class TBoard;
class TSprite;
namespace platform {
class Image;
}

// The frame around the grid while the tiles are drawn: eight slices of
// "frame2-b" (four corners and four edges stretched along the board),
// rebuilt whenever the board loads a level, shown in the board's frame layer
// only while the remove-tiles option is off.
class BoardFrame : public ObjectFree {
public:
    // Room between the grid and the clue panels that the frame takes.
    static constexpr float GAP = 7.0f;

    // Made by the board's create(): from the pool, listening to the board's
    // `loading` and to the remove-tiles switch.
    static BoardFrame* create(TBoard* board);
    void teardown() override;

    // Builds the frame around the loaded grid (`board` is the board that
    // loads).
    std::int32_t onLoad(TBoard* board, FEvent* event);
    std::int32_t onFreeLayer();
    // Shows the built frame while the tiles are drawn, hides it otherwise.
    std::int32_t onToggleRemoveTiles();

    Binding _eh_load;
    Binding _eh_free_layer;
    Binding _eh_toggle_remove_tiles;
    platform::Image* _img_frame = nullptr;
    platform::Image* _img_frame_top = nullptr;
    platform::Image* _img_frame_btm = nullptr;
    platform::Image* _img_frame_lft = nullptr;
    platform::Image* _img_frame_rgt = nullptr;
    platform::Image* _img_frame_topleft = nullptr;
    platform::Image* _img_frame_topright = nullptr;
    platform::Image* _img_frame_btmleft = nullptr;
    platform::Image* _img_frame_btmright = nullptr;
    TSprite* _layer = nullptr;

private:
    void cutSlices();
    void dropSlices();
    void dropLayer();

    TBoard* _board = nullptr;
};

using PoolOfBoardFrame = Pool<BoardFrame>;
