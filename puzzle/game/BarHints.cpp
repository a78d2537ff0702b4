/*
 * Runs the hint fairies. The player calls one, and the board decides whether there is anything to
 * reveal. If there is, the game's hint event sends fairies flying to closed filled cells, and each
 * fairy opens its cell when it arrives. Monochrome levels track each fairy in _available, while
 * colour levels only count fairies in _left, and isHintUsed() reads whichever one belongs to the
 * panel shown. Flights in the air live in _flights and landed ones in _landed, until dropFlights()
 * is called on reset, on failure or at teardown.
 */
#include "puzzle/game/BarHints.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/pools/PArray.h"
#include "framework/serialize/TIntBox.h"
#include "persist/GameEvents.h"
#include "puzzle/LevelSerializer.h"
#include "puzzle/board/MarkingTools.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/board/TCell.h"
#include "puzzle/board/TToolLMB.h"
#include "puzzle/game/FairyFlight.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/TGame.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<BarHints> g_bar;

// Removes from `cells` those in `taken`.
void dropTaken(PArray* cells, const std::vector<TCell*>& taken) {
    if (!cells) return;
    // Every copy of each taken cell is removed, not only the first.
    for (TCell* cell : taken)
        while (cells->QRemoveObj(cell) >= 0) {
        }
}

} // namespace

BarHints* BarHints::create(Node* node, DisplayObjectContainer* layer) {
    g_bar = std::make_unique<BarHints>();
    BarHints* bar = g_bar.get();
    bar->_isExist = 1;
    bar->_node = node;
    bar->_layer = layer;
    bar->buildLook();
    bar->_eh_reset = Binding(GameEvents::level_reset->bind<&BarHints::onReset>(bar));
    // Without a game, the bar never hears hint or failure events.
    if (TGame* game = GameModule::game) {
        bar->_eh_on_hint = Binding(game->hint.bind<&BarHints::onHint>(bar));
        bar->_eh_failed = Binding(game->failed.bind<&BarHints::onFailed>(bar));
    }
    return bar;
}

void BarHints::teardown() {
    _isExist = 0;
    // Flights are dropped first, before the bindings and the look are released.
    dropFlights();
    for (Binding* handler : {&_eh_reset, &_eh_on_hint, &_eh_failed})
        handler->reset();
    dropLook();
    hints_used.clear();
    if (g_bar.get() == this) g_bar.reset();
}

std::int32_t BarHints::cellsPerHint(std::int32_t cols, std::int32_t rows) {
    // Gives the number of cells one hint opens, from 1 to 5: 5x5 gives 1, 6x6 gives 2, 12x8 gives
    // 3 and 20x20 gives 5.
    std::int32_t cells = 1;
    if (cols > 5 && rows > 5) ++cells;
    if (cols > 10 || rows > 10) ++cells;
    if (cols > 10 && rows > 10) ++cells;
    if (cols > 15 || rows > 15) ++cells;
    return cells;
}

std::int32_t BarHints::isHintUsed(std::int32_t index) const {
    if (index < 0 || index >= NUM_HINTS)
        throw std::runtime_error("Index out of bounds in BarHints::isHintUsed");
    switch (_panel) {
    case Panel::full:
        return _available[static_cast<std::size_t>(index)] ? 0 : 1;
    case Panel::short_:
        // In the counter form the first _left fairies count as available: with 2 left, fairies 2
        // onward are used.
        return _left <= index ? 1 : 0;
    case Panel::none:
        break;
    }
    throw std::runtime_error("No active panels");
}

// Throws in the same way as isHintUsed() when no panel is attached.
std::int32_t BarHints::num_used() const {
    std::int32_t used = 0;
    for (std::int32_t i = 0; i < NUM_HINTS; ++i)
        used += isHintUsed(i);
    return used;
}

void BarHints::init(std::int32_t colour_level) {
    _available.fill(1);
    _left = NUM_HINTS;
    for (std::int32_t i = 0; i < NUM_HINTS; ++i)
        showFairy(i);
    showCount();
    showPanel(colour_level ? Panel::short_ : Panel::full);
    hintsChanged(false);
}

std::int32_t BarHints::onReset(TIntBox* level, FEvent*) {
    dropFlights();
    init(level && level->_value > TGame::LAST_MONO_NUMBER ? 1 : 0);
    return 0;
}

std::int32_t BarHints::onFailed() {
    dropFlights();
    return 0;
}

bool BarHints::fairyCalled() const {
    TBoard* board = TBoard::instance();
    return board && board->callFairy();
}

void BarHints::callFairy(std::int32_t index) {
    TGame* game = GameModule::game;
    if (_panel == Panel::full) {
        // A fairy that is already spent, or an index out of range, is ignored.
        if (index < 0 || index >= NUM_HINTS || !_available[static_cast<std::size_t>(index)]) return;
        // The fairy is spent before the board is asked; if nothing is revealed, onGiveBack() hands
        // it back.
        _available[static_cast<std::size_t>(index)] = 0;
        showFairy(index);
        if (fairyCalled()) {
            hintsChanged(true);
            if (game) game->hint.raise(fairyButton(index));
        } else if (game) {
            // Nothing to reveal: the fairy comes back on the next frame.
            game->update->queue_<&BarHints::onGiveBack>(this, TIntBox::Create(index), 1);
        }
        return;
    }
    if (_panel != Panel::short_ || _left <= 0) return;
    --_left;
    const bool reveal = fairyCalled();
    if (!reveal) ++_left; // the click is given back
    showCount();
    // Fires only for the first spent fairy, when the count drops below NUM_HINTS.
    if (_left == NUM_HINTS - 1) hintsChanged(true);
    if (reveal && game) game->hint.raise(fairyButton(-1));
}

std::int32_t BarHints::onGiveBack(TIntBox* index, FEvent*) {
    if (!index || index->_value < 0 || index->_value >= NUM_HINTS) return 0;
    _available[static_cast<std::size_t>(index->_value)] = 1;
    showFairy(index->_value);
    return 0;
}

std::int32_t BarHints::onHint(DisplayObject* button, FEvent*) {
    TBoard* board = TBoard::instance();
    if (!board) return 0;
    std::vector<TCell*> taken;
    // Cells that a fairy is already flying to are kept out of the choice.
    for (const auto& flight : _flights)
        taken.push_back(flight->cell);
    const std::int32_t wanted = cellsPerHint(board->NUM_COLS, board->NUM_ROWS);
    PArray* chosen = PArray::Weak();
    PArray* selected = board->GainClosedFilledCells();
    dropTaken(selected, taken);
    PArray* others = nullptr;
    // Draws at random from the closed filled cells first. The second list, from
    // GainClosedFilledCellsML(1), is fetched only once the first runs dry, and the loop ends early
    // when both are empty.
    while (chosen->length() < wanted) {
        if (selected && selected->length() > 0) {
            chosen->add(selected->PopRandom());
            continue;
        }
        if (!others) {
            others = board->GainClosedFilledCellsML(1);
            dropTaken(others, taken);
        }
        if (!others || others->length() == 0) break;
        chosen->add(others->PopRandom());
    }
    _hint_to_cells(chosen, button);
    for (PArray* array : {chosen, selected, others})
        if (array) array->free();
    return 0;
}

void BarHints::_hint_to_cells(PArray* cells, DisplayObject* from) {
    for (std::int32_t i = 0; i < cells->length(); ++i)
        _hint_to_cell(cells->ItemAs<TCell>(i), from);
}

std::int32_t BarHints::onHintArrive(TCell* cell, FEvent*) {
    TBoard* board = TBoard::instance();
    // The player may have opened it meanwhile.
    if (!board || !cell || !cell->_isExist || !cell->isClosed()) return 0;
    // Opens the cell through the fill tool; if the board has no tool or fill, nothing opens.
    if (board->tool_lmb && board->tool_lmb->_fill) board->tool_lmb->_fill->OpenCell(cell, 0.0f);
    return 0;
}

void BarHints::load_state(const LevelSerializer* state) {
    std::int32_t left = NUM_HINTS;
    // A missing list, or one of the wrong length, leaves _available untouched but still resets
    // _left to NUM_HINTS.
    if (state && state->_hints && state->_hints->length() == NUM_HINTS) {
        left = 0;
        for (std::int32_t i = 0; i < NUM_HINTS; ++i) {
            const bool available = state->_hints->ItemAs<TIntBox>(i)->_value != 0;
            _available[static_cast<std::size_t>(i)] = available ? 1 : 0;
            // Nonzero entries are fairies still available: 1,0,1,1,0 gives 3 left.
            left += available ? 1 : 0;
            showFairy(i);
        }
    }
    _left = left;
    showCount();
    // Listeners of hints_used hear only when the saved level had already spent a fairy.
    if (_left < NUM_HINTS) {
        hints_used.raise(this);
        hintsChanged(true);
    }
}

void BarHints::_hint_to_cell(TCell* cell, DisplayObject* from) {
    TBoard* board = TBoard::instance();
    if (!cell || !board) return;
    // The layers lie on top of each other: the selected layer's cell at the
    // same place has been drawn and knows where it is on the screen.
    const TCell* shown = board->GetCellAt(cell->_ix, cell->_iy);
    const DisplayObject* target = shown ? static_cast<const DisplayObject*>(shown) : cell;
    // With no button, the flight starts from the panel shown, and from 0,0 if no panel is shown.
    const DisplayObject* origin = from ? from : panelShownSprite();
    auto flight = std::make_unique<FairyFlight>(this, cell);
    FairyFlight* started = flight.get();
    // The flight is stored before it starts, so arrived(), which looks it up in _flights, finds it
    // however soon it lands.
    _flights.push_back(std::move(flight));
    started->start(origin ? origin->_abs._x : 0.0f, origin ? origin->_abs._y : 0.0f,
                   target->_abs._x, target->_abs._y);
}

void BarHints::arrived(FairyFlight* flight) {
    // The cell is read before drop() is called on the flight.
    TCell* cell = flight->cell;
    flight->drop();
    // Deleted later: the flight is inside its own end handler.
    for (auto it = _flights.begin(); it != _flights.end(); ++it)
        if (it->get() == flight) {
            _landed.push_back(std::move(*it));
            _flights.erase(it);
            break;
        }
    onHintArrive(cell, nullptr);
}

void BarHints::dropFlights() {
    // Each flight is dropped before the lists free it.
    for (auto& flight : _flights)
        flight->drop();
    _flights.clear();
    _landed.clear();
}

BarHints::~BarHints() {
    _flights.clear();
    _landed.clear();
}
