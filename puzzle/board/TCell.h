#pragma once

#include "framework/display/TSprite.h"
#include "framework/events/Binding.h"
#include "framework/pools/Pool.h"
#include "puzzle/LineCell.h"

#include <cstdint>

class BoardGame;
class BTween;
class FHandler;
class LevelRules;
struct CellLinks;

// One cell of a board layer: a tile while closed, its layer's fill image
// (picture cell) or the empty mark once open. The level's rules judge every
// player action on it; the cell shows the outcome and raises the game's
// `correct` and `wrong` events with itself as sender.
class TCell : public TSprite, public LineCell {
public:
    static constexpr std::int32_t WIDTH = 38;
    static constexpr std::int32_t HEIGHT = 38;
    static constexpr std::int32_t MID_X = 19;
    static constexpr std::int32_t MID_Y = 19;

    // A cell from the pool at (38 x, 38 y) showing its tile. `links` (the
    // board's) give it the game to report to and the rules that judge it;
    // without them the cell judges nothing and reports nothing.
    static TCell* create(std::int32_t filled, std::int32_t x, std::int32_t y,
                         const CellLinks* links = nullptr);
    // Detaches, frees its sprites and tween, back to the pool.
    void teardown() override;

    TCell* setSomeImage(platform::Image* image);
    TCell* setNoneImage(platform::Image* image);
    // The colour's tile of the cell skin as fill / empty image.
    TCell* SetPieceColor(std::int32_t index);
    TCell* SetNonePieceColor(std::int32_t index);
    platform::Image* someImage() const;

    // LineCell
    std::int32_t isPictureCell() const override { return _filled; }
    std::int32_t IsOpen() const override { return _mark ? 1 : 0; }

    std::int32_t isClosed() const { return _mark ? 0 : 1; }
    std::int32_t IsOpenSome() const { return _mark && _filled ? 1 : 0; }
    std::int32_t isClosedSome() const { return !_mark && _filled ? 1 : 0; }
    std::int32_t isClosedNone() const { return !_mark && !_filled ? 1 : 0; }
    // An open cell that shows the empty mark.
    std::int32_t isOpenNone() const { return _mark && _mark == _spr_none ? 1 : 0; }
    float highlight_value() const { return _mark ? 0.403f : 0.43f; }
    // Whether the player's choice on this cell was a mistake.
    bool openedByMistake() const { return _wrong != 0; }
    // How far the mark on show has grown, 0..1; -1 while none shows.
    float markGrowth() const;

    // Has "filled" / "empty" judged at the start of an action: the mark is
    // chosen (the cell counts as open from now on) but not shown; a wrong
    // choice raises the game's `wrong`.
    void CheckFilled();
    void CheckNone();
    // Chooses the mark the cell truly has, unjudged (the rules opened it).
    void chooseMark();
    // The player marks the cell filled / empty: shows the mark and raises
    // `correct` (MarkNone(1) raises nothing). The wrong choice sets `_wrong`
    // and opens the cell as it truly is.
    void MarkFilled();
    void MarkNone(std::int32_t silent);
    // Opens the cell as it truly is without judging; 1 for a picture cell.
    std::int32_t openAsItIs();
    // On a closed cell: judge and mark as v (1 filled, 0 empty).
    void _set(std::int32_t v);
    // The opening animation on the game's tween maker: after `delay`, the
    // mark grows from nothing (or, with remove-tiles on, an empty cell's tile
    // shrinks away) over `duration` seconds. Running; dropped with the cell.
    BTween* tween_mark(float delay, float duration);

    std::int32_t onToggleRemoveTile();

    Binding _eh_change_remove;
    std::int32_t _filled = 0;
    std::int32_t _wrong = 0;
    std::int32_t _ix = 0;
    std::int32_t _iy = 0;
    // The index of the cell's layer on the board.
    std::int32_t _layer = 0;
    const CellLinks* _links = nullptr;
    TSprite* _mark = nullptr;
    TSprite* _spr_some = nullptr;
    TSprite* _spr_none = nullptr;
    TSprite* _spr_bgnd = nullptr;

private:
    void judge(bool says_filled);
    // Takes the tile away (remove-tiles on): no tile, no cross.
    void removeTile();
    void showMark(TSprite* mark);
};

using PoolOfTCell = Pool<TCell>;
