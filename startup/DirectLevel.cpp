#include "startup/DirectLevel.h"

#include "framework/pools/ObjectFree.h"
#include "framework/shell/APP.h"
#include "persist/TOptions.h"
#include "platform/System.h"
#include "puzzle/game/TGame.h"
#include "screens/menu/TMenu.h"

#include <string>

namespace {

constexpr const char* FIRST_PLAYER = "Player";

class DirectLevel : public ObjectFree {
public:
    std::int32_t level = 0;

    // On the first frame after start-up, so that every start-up listener
    // (the profile among them) has had its say before the level is chosen.
    std::int32_t onStart() {
        APP::update->queue_<&DirectLevel::onFirstFrame>(this, nullptr, 1);
        return 0;
    }

    std::int32_t onFirstFrame() {
        ensureFirstPlayer();
        TGame* game = TGame::instance();
        if (!game) return 0;
        game->show.raise();
        game->setNextLevel(level);
        // Leaving the game screen brings the main menu.
        if (!game->playNextLevel()) game->hide.raise();
        return 0;
    }
};

} // namespace

// Straight into a level there is no menu to ask for a name: a first start
// plays as the name the new-player dialog proposes, so the progress and an
// unfinished level are kept.
void ensureFirstPlayer() {
    TOptions* options = TOptions::instance();
    if (!options || !options->haveNoProfiles()) return;
    if (options->addPlayer(FIRST_PLAYER) < 0) return;
    options->setPlayer(FIRST_PLAYER);
    platform::printLine(std::string("No player yet: playing as \"") + FIRST_PLAYER + "\".");
}

void startStraightIntoLevel(std::int32_t level) {
    static DirectLevel direct; // lives for the whole run
    direct.level = level;
    TMenu::showAtStart(false);
    APP::start->queue_<&DirectLevel::onStart>(&direct, nullptr, 1);
}
