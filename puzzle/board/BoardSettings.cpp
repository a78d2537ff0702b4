/*
 * Thin accessors for the board: the player's options are read from the TOptions singleton, with 1
 * for each flag and a null toggle event when there is no store, and the application-wide events
 * come straight from GameEvents.
 */
#include "puzzle/board/BoardSettings.h"

#include "persist/GameEvents.h"
#include "persist/TLevelScore.h"
#include "persist/TOptions.h"

// Without an options store (tests, tools) the store's defaults apply.
namespace board_settings {

std::int32_t autoCross() {
    const TOptions* options = TOptions::instance();
    return options ? options->auto_cross : 1;
}

std::int32_t removeTiles() {
    const TOptions* options = TOptions::instance();
    return options ? options->remove_tiles : 1;
}

Event<void>* toggleRemove() {
    TOptions* options = TOptions::instance();
    return options ? &options->toggle_remove : nullptr;
}

Event<TIntBox>* levelReset() {
    return GameEvents::level_reset.get();
}

Event<TLevelScore>* levelComplete() {
    return GameEvents::level_complete.get();
}

Event<void>* autoCrossOn() {
    return GameEvents::auto_cross_on.get();
}

// The score lives only for the raise: it is taken from the pool, passed to the level-complete
// listeners and freed as soon as raise returns.
void announceLevelComplete(std::int32_t level, std::int32_t stars) {
    TLevelScore* score = TLevelScore::create(level, stars);
    GameEvents::level_complete->raise(score);
    score->free();
}

} // namespace board_settings
