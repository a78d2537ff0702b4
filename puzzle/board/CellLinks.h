#pragma once

class BoardGame;
class LevelRules;

// What the cells of a board report to and are judged by: the game's events
// and tween makers, and the rules of the level in play. The board owns one
// and hands it to every cell it makes.
struct CellLinks {
    BoardGame* game = nullptr;
    LevelRules* rules = nullptr;
};
