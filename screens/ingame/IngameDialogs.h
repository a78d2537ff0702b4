#pragma once

#include "framework/events/Binding.h"
#include "puzzle/game/GameDialogs.h"

#include <vector>

class DlgComplete;
class DlgFailed;
class DlgIngameMenu;
class FHandler;

// The game's dialogs: the lost and the won level and the pause menu. Made
// over the game by TGame::create, which holds this maker; it passes the
// dialogs' moments the sound follows (the lost level shown, each score star,
// the fireworks) on to the application's events and gives the pause menu's
// buttons their click sound.
class IngameDialogs final : public GameDialogs {
public:
    void make(TGame* game) override;
    void free() override;

    // Null before make() and after free().
    DlgFailed* failed() const { return _failed; }
    DlgComplete* complete() const { return _complete; }
    DlgIngameMenu* menu() const { return _menu; }

private:
    DlgFailed* _failed = nullptr;
    DlgComplete* _complete = nullptr;
    DlgIngameMenu* _menu = nullptr;
    Bindings _reports;
};
