#pragma once

#include <vector>

class FHandler;
class TBoard;
class TGame;

// Passes what happens in play on to the application's events (GameEvents):
// the marks that land, a fairy called, a star lost, a colour layer chosen,
// the game screen leaving and the game ending. The sound and the music
// follow those and never see the game. Gives the handlers it made; the
// caller frees them when the game goes.
std::vector<FHandler*> reportGameEvents(TGame& game, TBoard* board);
