/*
 * Handles --puzzle. startStraightIntoPuzzle reads the argument first as a puzzle code, else as an
 * existing file path, and stores the result in a static DirectPuzzle. It keeps the menu from
 * showing at start and queues onStart on APP::start. onStart queues onFirstFrame on APP::update,
 * which either makes the coded puzzle or plays the file's.
 */
#include "startup/PuzzleOption.h"

#include "framework/pools/ObjectFree.h"
#include "framework/shell/APP.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "puzzle/freeplay/FreePuzzleFile.h"
#include "puzzle/game/FreePuzzleMaker.h"
#include "puzzle/game/TGame.h"
#include "puzzle/generator/PuzzleCode.h"
#include "screens/menu/TMenu.h"
#include "startup/DirectLevel.h"

#include <optional>

namespace {

class DirectPuzzle : public ObjectFree {
public:
    std::optional<PuzzleRequest> request;
    std::string file;

    // On the first frame after start-up, as for --level.
    std::int32_t onStart() {
        APP::update->queue_<&DirectPuzzle::onFirstFrame>(this, nullptr, 1);
        return 0;
    }

    std::int32_t onFirstFrame() {
        ensureFirstPlayer();
        TGame* game = TGame::instance();
        // Nothing happens without a TGame.
        if (!game) return 0;
        if (request) {
            if (FreePuzzleMaker* maker = game->puzzleMaker()) maker->make(*request);
            return 0;
        }
        game->show.raise();
        const std::optional<FreePuzzle> puzzle = loadFreePuzzleFile(file);
        // Leaving the game screen brings the main menu.
        if (!puzzle || !game->playFreePuzzle(*puzzle)) game->hide.raise();
        return 0;
    }
};

} // namespace

bool startStraightIntoPuzzle(const std::string& code_or_file) {
    static DirectPuzzle direct; // lives for the whole run
    std::string error;
    // A code is tried first, so an argument that is both a valid code and an existing path is
    // taken as a code. file is cleared so that a path from an earlier call does not remain.
    direct.request = parsePuzzleCode(code_or_file, error);
    direct.file.clear();
    if (!direct.request) {
        if (!platform::fileExists(code_or_file)) {
            platform::printLine("--puzzle \"" + code_or_file + "\" is no file, and as a code: " +
                                error + " The main menu shows instead.");
            return false;
        }
        direct.file = code_or_file;
    }
    TMenu::showAtStart(false);
    APP::start->queue_<&DirectPuzzle::onStart>(&direct, nullptr, 1);
    return true;
}
