#include "startup/DirectLevel.h"

#include "framework/pools/ObjectFree.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "persist/TOptions.h"
#include "platform/System.h"
#include "puzzle/game/TGame.h"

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

    // Until the new-player dialog exists, a first start plays as the name
    // that dialog proposes, so the progress and an unfinished level are kept.
    static void ensurePlayer() {
        TOptions* options = TOptions::instance();
        if (!options || !options->haveNoProfiles()) return;
        if (options->addPlayer(FIRST_PLAYER) < 0) return;
        options->setPlayer(FIRST_PLAYER);
        platform::printLine(std::string("No player yet: playing as \"") + FIRST_PLAYER + "\".");
    }

    std::int32_t onFirstFrame() {
        ensurePlayer();
        TRes& res = TRes::instance();
        if (!res.image("sidebar")) res.LoadImages("images/");
        if (!res.font("dlg_22")) res.LoadFonts();
        TGame* game = TGame::instance() ? TGame::instance() : TGame::create();
        game->show.raise();
        game->setNextLevel(level);
        if (!game->playNextLevel()) game->hide.raise();
        return 0;
    }
};

} // namespace

void startStraightIntoLevel(std::int32_t level) {
    static DirectLevel direct; // lives for the whole run
    direct.level = level;
    APP::start->queue_<&DirectLevel::onStart>(&direct, nullptr, 1);
}
