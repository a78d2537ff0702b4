/*
 * Keeps the three score stars in step with the level's rules. A reset lights every star and queues
 * the bar's error, failure and hint handlers on the game's wrong, failed and hint events. Each of
 * those handlers asks the board's rules which stars still hold and drops the others, with an
 * effect and the game's lose_star. A saved level restores the stars through load_state instead.
 * teardown releases all bindings before the look goes and the bar returns to its pool.
 */
#include "puzzle/game/BarStars.h"

#include "framework/events/FHandler.h"
#include "framework/pools/PArray.h"
#include "framework/serialize/TIntBox.h"
#include "persist/GameEvents.h"
#include "puzzle/LevelSerializer.h"
#include "puzzle/board/TBoard.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/TGame.h"

// Bars come from a pool. The handlers are created here but reach the game only when onReset queues
// them.
BarStars* BarStars::create(Node* parent_node, DisplayObjectContainer* layer) {
    BarStars* bar = PoolOfBarStars::instance().pop();
    Node::init(bar, parent_node, layer, 1);
    bar->_eh_error = Binding(FHandler::create<&BarStars::onError>(bar));
    bar->_eh_failed = Binding(FHandler::create<&BarStars::onFailed>(bar));
    bar->_eh_use_hint = Binding(FHandler::create<&BarStars::onHint>(bar));
    bar->_eh_reset = Binding(GameEvents::level_reset->bind<&BarStars::onReset>(bar));
    // A pooled bar may still hold the stars of its last use.
    bar->_held = {1, 1, 1};
    bar->buildLook();
    return bar;
}

void BarStars::teardown() {
    // Bindings go first, so no game event reaches a bar whose switches are freed or that is back
    // in the pool.
    for (Binding* handler : {&_eh_error, &_eh_failed, &_eh_use_hint, &_eh_reset})
        handler->reset();
    dropLook();
    _pool_clear();
    PoolOfBarStars::instance().push(this);
}

std::int32_t BarStars::onReset(TIntBox*, FEvent*) {
    _held = {1, 1, 1};
    for (std::int32_t i = 0; i < NUM_STARS; ++i)
        showStar(i);
    // The stars are redrawn even when no game runs; only the queuing needs one.
    TGame* game = GameModule::game;
    if (!game) return 0;
    // One-shot: each star can drop once per level.
    for (Binding* handler : {&_eh_failed, &_eh_error, &_eh_use_hint})
        (*handler)->hold();
    game->failed.queue(_eh_failed.get());
    game->wrong.queue(_eh_error.get());
    game->hint.queue(_eh_use_hint.get());
    return 0;
}

// All three handlers defer to showHeld: which star drops is decided by the rules, not by the event
// that arrived.
std::int32_t BarStars::onError() {
    showHeld();
    return 0;
}

std::int32_t BarStars::onHint() {
    showHeld();
    return 0;
}

std::int32_t BarStars::onFailed() {
    showHeld();
    return 0;
}

// When the rules report star 1 no longer held, dropStarAt(1) runs; a star already dropped is
// passed over by dropStarAt's own check.
void BarStars::showHeld() {
    const TBoard* board = TBoard::instance();
    if (!board) return;
    for (std::int32_t i = 0; i < NUM_STARS; ++i)
        if (!board->rules().isStarHeld(i)) dropStarAt(i);
}

void BarStars::dropStarAt(std::int32_t index) {
    // This check makes a second drop of the same star a no-op, so lose_star is raised at most once
    // per star until the next reset.
    if (index < 0 || index >= NUM_STARS || !_held[static_cast<std::size_t>(index)]) return;
    _held[static_cast<std::size_t>(index)] = 0;
    showStar(index);
    dropEffect(index);
    // _held is cleared before lose_star is raised, so a listener calling remains() already sees
    // the new count.
    if (TGame* game = GameModule::game) game->lose_star.raise(this);
}

// {1, 0, 1} gives 2.
std::int32_t BarStars::remains() const {
    std::int32_t count = 0;
    for (const std::int32_t held : _held)
        count += held ? 1 : 0;
    return count;
}

std::int32_t BarStars::isStarExist(std::int32_t index) const {
    return index >= 0 && index < NUM_STARS && _held[static_cast<std::size_t>(index)] ? 1 : 0;
}

void BarStars::load_state(const LevelSerializer* state) {
    // Anything but a record of exactly three entries leaves the current stars as they are.
    if (!state || !state->_stars || state->_stars->length() != NUM_STARS) return;
    for (std::int32_t i = 0; i < NUM_STARS; ++i) {
        // Any nonzero saved value counts as held.
        _held[static_cast<std::size_t>(i)] = state->_stars->ItemAs<TIntBox>(i)->_value ? 1 : 0;
        showStar(i);
    }
    // A star already lost cannot drop again.
    if (!_held[1]) _eh_error->hold();
    if (!_held[2]) _eh_use_hint->hold();
}
