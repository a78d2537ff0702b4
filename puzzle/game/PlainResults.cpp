/*
 * Prints the outcome of each finished level to standard output and then hides the game screen. The
 * constructor binds the global level-complete event and the game's failed event, and keeps both
 * handlers so the destructor can free them. Both handlers go through report, which prints one line
 * and queues onHideGame on the game's update event, so the screen is hidden on a later frame.
 */
#include "puzzle/game/PlainResults.h"

#include "framework/events/FHandler.h"
#include "persist/GameEvents.h"
#include "platform/System.h"
#include "puzzle/TLevelScore.h"
#include "puzzle/game/TGame.h"

#include <string>

PlainResults::PlainResults(TGame* game) : _game(game) {
    _isExist = 1;
    _bindings.push_back(GameEvents::level_complete->bind<&PlainResults::onLevelComplete>(this));
    _bindings.push_back(game->failed.bind<&PlainResults::onLevelFailed>(this));
}

PlainResults::~PlainResults() {
    for (FHandler* handler : _bindings)
        handler->free();
    if (_game->update) _game->update->holdByPtr<&PlainResults::onHideGame>();
}

void PlainResults::report(const char* outcome, std::int32_t level, std::int32_t stars) {
    // The singular is chosen only for exactly one star, so a win with one star reads "1 star" and
    // every loss reads "0 stars".
    platform::printLine("Level " + std::to_string(level) + " \"" + _game->_level_name + "\" " +
                        outcome + ": " + std::to_string(stars) + (stars == 1 ? " star" : " stars"));
    // Not inside the raise that ended the level: on the game's next frame.
    _game->update->queueUnique_<&PlainResults::onHideGame>(this, nullptr, 1);
}

std::int32_t PlainResults::onLevelComplete(ObjectFree* score, FEvent*) {
    const auto* result = dynamic_cast<const TLevelScore*>(score);
    // A completion payload that is not a TLevelScore is ignored: nothing is printed and the screen
    // is not hidden.
    if (!result) return 0;
    report("complete", result->level, result->stars);
    return 0;
}

std::int32_t PlainResults::onLevelFailed(ObjectFree*, FEvent*) {
    // A loss carries no score, so the level number comes from the game and the star count is
    // always zero.
    report("lost", _game->_level_num, 0);
    return 0;
}

std::int32_t PlainResults::onHideGame() {
    _game->hide.raise();
    return 0;
}
