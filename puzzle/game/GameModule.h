#pragma once

class LevelProgress;
class LevelSerializer;
class Sidebar;
class TGame;
class TweenMaker;

// The game module's single instances, made by TGame::create and kept for the
// whole run. Other parts of the game reach the game screen, its sidebar, its
// two tween makers and the saved level record through here. The board is
// TBoard::instance().
struct GameModule {
    static inline TGame* game = nullptr;
    static inline Sidebar* sidebar = nullptr;
    // The board, the sidebar and the dialogs run their animations on these;
    // both drop their tweens on the game's `ends` event.
    static inline TweenMaker* tm = nullptr;
    static inline TweenMaker* tm2 = nullptr;
    static inline LevelSerializer* level_state = nullptr;
    // The level selection, when it exists: it answers the game's progress
    // questions (set by the level selection, not by TGame::create).
    static inline LevelProgress* level_selection = nullptr;
};
