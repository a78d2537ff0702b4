#pragma once

#include "framework/display/Node.h"
#include "framework/events/Event.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "puzzle/LevelSerializer.h"
#include "puzzle/board/CellLinks.h"
#include "puzzle/rules/LevelRules.h"

#include <cstdint>
#include <memory>
#include <vector>

class BlinkFx;
class BoardFrame;
class BoardGame;
class BoardLayer;
class FloatPoint;
class FHandler;
class LayerSwitcher;
class PArray;
class TCell;
class TIntBox;
class TIntPoint;
class TKeyValue;
class TPosHighlighter;
class TToolEmpty;
class TToolLine;
class TToolLMB;
class TUserInput;

// The playing field: the layers of the loaded level (one shown at a time)
// with their cells and clue numbers, showing the level's rules (LevelRules).
// It opens nothing itself; the drawing tools open cells, and for every mark
// that lands the board has the rules say what follows and shows it (the
// count of what is left, settled clue numbers, cells marked empty). It
// switches layers, restores a saved level and announces hover, layer
// completion and level completion.
//
// One board exists (TBoard::instance()); the game controller makes it with
// create() and drives it: on the level-reset event the board locks its
// input, then loadLevel(grid), then load_state(record) or selectLayerNum(0),
// then animate_cells(), whose end unlocks the input again.
class TBoard : public Node {
public:
    static constexpr std::int32_t MAX_COLS = 20;
    static constexpr std::int32_t MAX_ROWS = 15;

    // Makes the board under `parent_node`, shown in `layer`, with its
    // highlighter, user input, tools and layer switcher; the cells raise
    // `game`'s events.
    static TBoard* create(Node* parent_node, DisplayObjectContainer* layer, BoardGame* game);
    // The board made by create(), null before and after free().
    static TBoard* instance();
    // Takes the board and its companions down (tests and the end of a run).
    void teardown() override;

    // --- level
    // Builds the layers and cells of a decoded grid: rows of TIntBox (1 =
    // picture cell) for a monochrome level, of OptionalInt (a colour, or
    // none) for a colour level.
    void loadLevel(const PArray* data);
    // Frees every layer and rebuilds the sprite layers.
    TBoard* clear();
    void load_state(const LevelSerializer* record);
    void animate_cells();
    FloatPoint* get_panels_sizes() const;

    // --- layers
    BoardLayer* getLayer(std::int32_t colour);
    TKeyValue* getLayerKeyValAt(std::int32_t i) const;
    BoardLayer* getLayerAt(std::int32_t i) const;
    BoardLayer* GetFirstLayer() const { return getLayerAt(0); }
    std::int32_t getLastLayerIndex() const;
    std::int32_t layerCount() const;
    // Index of `layer` (null: the selected one), -1 when it is not a layer.
    std::int32_t layerIndex(const BoardLayer* layer = nullptr) const;
    std::int32_t selectLayer(BoardLayer* layer);
    std::int32_t selectLayerAt(std::int32_t i);
    std::int32_t selectLayerNum(std::int32_t i);
    std::int32_t selectFirstUnfinishedLayer();
    std::int32_t selectLastUnfinishedLayer();
    std::int32_t selectPrevUnfinishedLayer();
    std::int32_t selectNextUnfinishedLayer();
    std::int32_t isLastLayer() const;
    // What the saved level record keeps of a layer: its open cells, column
    // by column.
    std::vector<LevelStateSource::OpenedCell> openedCellsOf(std::int32_t layer) const;

    // --- mouse
    // The mouse in board coordinates, each truncated to an integer.
    void mouse_pos(std::int32_t* x, std::int32_t* y) const;
    TIntPoint* GetPosUnderMouse() const;
    static std::int32_t cellIndexAt(std::int32_t c);
    TCell* getCellUnderMouse() const;

    // --- cells of the selected layer
    TCell* GetCellAt(std::int32_t x, std::int32_t y) const;
    PArray* GainRow(std::int32_t y, PArray* into) const;
    PArray* GainColumn(std::int32_t x) const;
    PArray* GainCells(PArray* into) const;
    PArray* GainOpenedCells(PArray* into) const;
    PArray* GainColBetween(std::int32_t x, std::int32_t from, std::int32_t to) const;
    PArray* GainRowBetween(std::int32_t y, std::int32_t from, std::int32_t to) const;
    std::int32_t IsHaveClosedFilledCell() const;
    PArray* GainClosedFilledCells() const;

    // --- cells across layers
    TCell* GetFilledMLCellAt(std::int32_t x, std::int32_t y) const;
    TCell* GetEmptyMLCellAt(std::int32_t x, std::int32_t y) const;
    PArray* GainFilledMLCells(PArray* into) const;
    PArray* gainFilledOrEmptyCellsML(PArray* into) const;
    PArray* GainOpenedCellsML(PArray* into) const;
    std::int32_t IsHaveClosedFilledCellML() const;
    PArray* GainClosedFilledCellsML(std::int32_t excludeSelected) const;

    // --- event handlers
    std::int32_t onMarkCorrect(TCell* cell, FEvent* event);
    std::int32_t onFailed();
    // 1 from the loss of the level until the next level reset: nothing the
    // player does on the board is judged any more.
    std::int32_t isLevelLost() const { return _level_lost; }
    // Picture cells of every layer still to be found; 0 completes the level.
    std::int32_t pictureCellsLeft() const { return _filled_cells; }
    std::int32_t onReset();
    std::int32_t onAnimationEnds();
    std::int32_t onCheck();
    std::int32_t rescan_for_marks();
    // The rules of the loaded level.
    const LevelRules& rules() const { return _rules; }
    // A fairy is called: false when none is left or nothing is left to
    // reveal (the call then costs nothing).
    bool callFairy();

    std::int32_t NUM_COLS = 0;
    std::int32_t NUM_ROWS = 0;
    BoardLayer* lyr = nullptr;
    float frame_gap = 7.0f;
    std::int32_t _filled_cells = 0;
    TSprite* LYR_CELLS = nullptr;
    TSprite* LYR_FRAME = nullptr;
    TSprite* LYR_POSHL = nullptr;
    TSprite* LYR_HINTS = nullptr;
    TSprite* LYR_PARTICLES = nullptr;
    // The cell under the mouse (null: none), the board whose level has just
    // been built, a layer found complete, the selected layer's index.
    Event<TCell> cell_hover{"cell hover"};
    Event<TBoard> loading{"board loading"};
    Event<BoardLayer> layer_complete{"layer complete"};
    Event<TIntBox> layer_selected{"layer selected"};
    Binding _eh_correct;
    platform::Image* _img_back = nullptr;
    TCell* _cell_under_mouse = nullptr;
    PArray* _layers_lst = nullptr;
    std::int32_t _isMultiColor = 0;

    // Companions made with the board, given back with it.
    Pooled<TPosHighlighter> highlighter;
    Pooled<TUserInput> input;
    Pooled<TToolLMB> tool_lmb;
    Pooled<TToolLine> tool_line;
    Pooled<TToolEmpty> tool_empty;
    Pooled<LayerSwitcher> switcher;
    Pooled<BoardFrame> board_frame;
    Pooled<BlinkFx> blink_fx;

private:
    void addLayers();
    void freeSpriteLayers();
    void raiseLevelComplete();
    // Opens, on every other layer, the cell at the picture cell's position
    // as empty, showing the picture cell's fill image.
    void showOnOtherLayers(TCell* source);
    TCell* cellAt(const LevelRules::Place& at) const;
    // Shows what followed a cell's mark (or a restore): the picture cell on
    // the other layers, settled clue numbers, cells marked empty.
    void showEffects(const LevelRules::Outcome& outcome, const TCell* source);
    // The counters of what is left to find, from the rules.
    void showCounts();
    std::int32_t selectUnfinished(std::int32_t start, std::int32_t step, bool wrap);

    BoardGame* _game = nullptr;
    // 1 when the loaded level is a colour level.
    std::int32_t _colour_level = 0;
    std::int32_t _level_lost = 0;
    Bindings _bindings;
    LevelRules _rules;
    // The game and the rules, for the cells of every layer.
    CellLinks _cell_links;
};

using PoolOfTBoard = Pool<TBoard>;
