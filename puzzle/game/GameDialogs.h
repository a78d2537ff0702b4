#pragma once

class TGame;

// The dialogs shown over the game screen (the lost and won level, the pause
// menu). They belong to the screens above the game, so the game holds them
// through this interface: whoever makes the game hands in the maker, the
// game calls make() once its sidebar and board exist (the dialogs bind their
// buttons and sit above everything else in its input node) and free() before
// the board and the sidebar they listen to go.
class GameDialogs {
public:
    virtual ~GameDialogs() = default;
    virtual void make(TGame* game) = 0;
    virtual void free() = 0;
};
