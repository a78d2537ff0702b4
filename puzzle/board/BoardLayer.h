#pragma once

#include "framework/display/TSprite.h"
#include "framework/events/Binding.h"
#include "framework/pools/Pool.h"

#include <array>
#include <cstdint>
#include <vector>

class BitmapFont;
struct CellLinks;
class FHandler;
class GroupOfPieces;
class PArray;
class TBoard;
class TCell;

// One layer of the board: a complete nonogram of its own (the single layer
// of a monochrome level, or the cells of one colour). It holds the cells and
// the clue numbers of its rows and columns on two panels, and shows the
// settled clue numbers and the cells marked empty that the level's rules
// decide.
//
// Cell (x, y) sits with its centre at (38 x, 38 y); the row clues are to the
// left of column 0, the column clues above row 0.
class BoardLayer : public TSprite {
public:
    static constexpr std::int32_t MAX_COLS = 20;
    static constexpr std::int32_t MAX_ROWS = 15;

    // A layer from the pool for a colour index (-1: the monochrome layer),
    // listening to the board's `loading`.
    // `links` go to every cell the layer makes (see TCell::create).
    static BoardLayer* create(std::int32_t colour, const CellLinks* links = nullptr);
    static std::int32_t lightness(std::int32_t rgb, float k);

    // Detaches, clears, back to the pool.
    void teardown() override;
    // Frees every cell, label and panel; zeroes the counters.
    void Clear();

    // --- cells
    // Replaces the cell at (x, y) (nothing outside 20 x 15).
    TCell* makeCellAt(std::int32_t filled, std::int32_t x, std::int32_t y);
    // Null outside the board's NUM_COLS x NUM_ROWS.
    TCell* GetCellAt(std::int32_t x, std::int32_t y) const;
    TCell* getClosedFilledCellAt(std::int32_t x, std::int32_t y) const;
    // New weak arrays, column by column.
    PArray* getOpenedCells() const;
    PArray* getCells() const;
    // Appended to `into` (null: a new weak array).
    PArray* GainRow(std::int32_t y, PArray* into) const;
    // Null when the column has no cell.
    PArray* GainColumn(std::int32_t x) const;
    PArray* GainCells(PArray* into) const;
    std::vector<TCell*> rowCells(std::int32_t y) const;
    std::vector<TCell*> columnCells(std::int32_t x) const;

    // --- building (on the board's `loading`)
    std::int32_t onLoad(TBoard* board);
    GroupOfPieces* _close_row_group(PArray* labels, std::int32_t num, std::int32_t y);
    GroupOfPieces* _close_col_group(PArray* labels, std::int32_t num, std::int32_t x);
    void alignPanels();
    std::int32_t onToggleRemoveTiles();

    // --- clue numbers
    static GroupOfPieces* getGroupOfPieces(const PArray* labels, std::int32_t group,
                                           std::int32_t line);
    void _cross_hgroup(std::int32_t group, std::int32_t row);
    void _cross_vgroup(std::int32_t group, std::int32_t col);
    std::int32_t _is_hgroup_crossed(std::int32_t group, std::int32_t row) const;
    std::int32_t _is_vgroup_crossed(std::int32_t group, std::int32_t col) const;

    // --- solution queries about a cell's run of picture cells
    // A run is the clue group the cell belongs to in its row or column. The
    // first four want an opened picture cell, rowRunSpan any picture cell;
    // any other cell throws std::runtime_error.
    // 1 when every cell of the run is open.
    std::int32_t isRowRunOpen(const TCell* cell) const;
    std::int32_t isColumnRunOpen(const TCell* cell) const;
    // The run's place among the line's runs, from 0.
    std::int32_t rowRunIndex(const TCell* cell) const;
    std::int32_t columnRunIndex(const TCell* cell) const;
    // The first and last column of the run in the cell's row.
    void rowRunSpan(const TCell* cell, std::int32_t* start, std::int32_t* end) const;

    // --- showing what the rules decided
    // Crosses a settled clue number.
    void showSettled(bool row, std::int32_t line, std::int32_t group);
    // The cell's empty mark appears by itself (no event).
    void showMarkedEmpty(TCell* cell);
    std::int32_t onMarkNoneTweenEnd(TCell* cell);
    // Every clue number but a 0 shows unsettled again.
    void unsettleClues();

    void inc_marked_some() { ++_cnt_of_some; }
    std::int32_t isComplete() const { return _cnt_of_some >= _num_of_some ? 1 : 0; }

    Binding _eh_load;
    Binding _eh_toggle_remove;
    TSprite* LYR_SIDES = nullptr;
    TSprite* LYR_CELLS = nullptr;
    std::array<std::array<TCell*, MAX_ROWS>, MAX_COLS> cells{};
    const CellLinks* _cell_links = nullptr;
    BitmapFont* label_font = nullptr;
    PArray* row_labels = nullptr;
    PArray* col_labels = nullptr;
    platform::Image* _img_cross = nullptr;
    platform::Image* _img_pixel = nullptr;
    platform::Image* _img_side_left = nullptr;
    platform::Image* _img_side_top = nullptr;
    platform::Image* _img_some = nullptr;
    std::int32_t _color = 0xFFFFFF;
    std::int32_t _color_cross = 0xFFFFFF;
    float _col_nums_h = 0;
    float _row_nums_w = 0;
    std::int32_t _num_of_some = 0;
    std::int32_t _cnt_of_some = 0;
    TSprite* _left_panel = nullptr;
    TSprite* _top_panel = nullptr;
    TSprite* _left_bgn = nullptr;
    TSprite* _top_bgn = nullptr;
    // The colour index the layer was made for (-1: monochrome).
    std::int32_t _colour_index = -1;

private:
    // The board's size (20 x 15 without a board).
    std::int32_t numCols() const;
    std::int32_t numRows() const;
    void buildRowClues();
    void buildColumnClues();
    void buildGridLines();
    void buildPanelBackgrounds();
};

using PoolOfBoardLayer = Pool<BoardLayer>;
