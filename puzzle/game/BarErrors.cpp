/*
 * Keeps the lantern count in step with the board's rules and shows it. onReset() relights every
 * lantern and picks the panel by level number, and load_state() restores a saved count. onWrong()
 * reads the count back from the rules after each mistake, and raises the game's failed once the
 * rules report a loss. setLit() and setShortLit() store a lantern's state and pass it to
 * showLantern().
 */
#include "puzzle/game/BarErrors.h"

#include "framework/events/FHandler.h"
#include "framework/pools/PArray.h"
#include "framework/serialize/TIntBox.h"
#include "persist/GameEvents.h"
#include "puzzle/LevelSerializer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/TGame.h"

#include <memory>
#include <stdexcept>

namespace {

// One bar per sidebar; kept here so that create() can hand out a pointer
// that free() takes back.
std::unique_ptr<BarErrors> g_bar;

} // namespace

BarErrors* BarErrors::create(Node* node, DisplayObjectContainer* layer) {
    g_bar = std::make_unique<BarErrors>();
    BarErrors* bar = g_bar.get();
    bar->_isExist = 1;
    bar->_node = node;
    bar->_layer = layer;
    bar->remains = CAPACITY;
    bar->buildLook();
    bar->_eh_reset = Binding(GameEvents::level_reset->bind<&BarErrors::onReset>(bar));
    return bar;
}

void BarErrors::teardown() {
    _isExist = 0;
    _eh_reset.reset();
    dropLook();
    if (g_bar.get() == this) g_bar.reset();
}

std::int32_t BarErrors::onWrong() {
    const TBoard* board = TBoard::instance();
    if (!board) return 0;
    if (!board->rules().isLost()) {
        remains = board->rules().lanternsLit();
        if (_panel == Panel::full) {
            // Lanterns go out from index 0 upward: with 4 left, 5 - 1 - 4 = 0 goes out; with 0
            // left, lantern 4 goes out.
            setLit(CAPACITY - 1 - remains, false);
        } else if (_panel == Panel::short_) {
            showCount();
            if (remains == 0) setShortLit(false);
        } else {
            throw std::runtime_error("No attached panel for BarErrors");
        }
        return 0;
    }
    if (TGame* game = GameModule::game) game->failed.raise(game);
    return 0;
}

std::int32_t BarErrors::onReset(TIntBox* level, FEvent*) {
    const bool colour = level && level->_value > TGame::LAST_MONO_NUMBER;
    remains = CAPACITY;
    for (std::int32_t i = 0; i < CAPACITY; ++i) {
        // Each lantern is put out and then lit, silently, so both states pass through
        // showLantern() and every lantern ends lit.
        setLit(i, false, true);
        setLit(i, true, true);
    }
    setShortLit(false, true);
    setShortLit(true, true);
    showCount();
    showPanel(colour ? Panel::short_ : Panel::full);
    return 0;
}

void BarErrors::load_state(const LevelSerializer* state) {
    // With no saved list, or a list of any other length, the current count stays as it is.
    if (!state || !state->_mistakes || state->_mistakes->length() != CAPACITY) return;
    std::int32_t out = 0;
    for (std::int32_t i = 0; i < CAPACITY; ++i)
        if (state->_mistakes->ItemAs<TIntBox>(i)->_value == 0) ++out;
    // Entries equal to 0 are spent lanterns: two zeros give 3 remaining, so lanterns 0 and 1 stay
    // out and lanterns 2 to 4 are lit.
    remains = CAPACITY - out;
    for (std::int32_t i = 0; i < CAPACITY; ++i)
        setLit(i, i >= CAPACITY - remains, true);
    showCount();
    setShortLit(remains > 0, true);
}

std::int32_t BarErrors::is_error_at(std::int32_t index) const {
    // Returns 1 for a lantern still lit: with 3 remaining, that is indexes 2, 3 and 4.
    return index >= 0 && index < CAPACITY && index >= CAPACITY - remains ? 1 : 0;
}

void BarErrors::setLit(std::int32_t index, bool lit, bool silent) {
    if (index < 0 || index >= CAPACITY) return;
    _lit[static_cast<std::size_t>(index)] = lit ? 1 : 0;
    showLantern(index, silent);
}

void BarErrors::setShortLit(bool lit, bool silent) {
    _short_lit = lit ? 1 : 0;
    showLantern(-1, silent);
}
