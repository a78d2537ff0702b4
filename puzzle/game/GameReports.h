#pragma once

#include "framework/events/Binding.h"

class TBoard;
class TGame;

// Passes what happens in play on to the application's events (GameEvents):
// the marks that land, a fairy called, a star lost, a colour layer chosen,
// the game screen leaving and the game ending. The sound and the music
// follow those and never see the game. The handlers it made go when the
// caller lets the returned bindings go.
Bindings reportGameEvents(TGame& game, TBoard* board);
