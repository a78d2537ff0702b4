#pragma once

#include "framework/events/Event.h"

#include <cstdint>

class TIntBox;
class TLevelScore;

// Where the board reads the player's options and finds the application-wide
// events it takes part in.
namespace board_settings {

// TOptions.auto_cross: mark the empty cells of settled lines.
std::int32_t autoCross();
// TOptions.remove_tiles: open empty cells show no tile.
std::int32_t removeTiles();
// TOptions.toggle_remove, raised when remove_tiles changes.
Event<void>* toggleRemove();
// The level reset (TIntBox level number), level complete (TLevelScore) and
// auto-cross-on events.
Event<TIntBox>* levelReset();
Event<TLevelScore>* levelComplete();
Event<void>* autoCrossOn();
// Raises the level-complete event with a pooled score, freed after the raise.
void announceLevelComplete(std::int32_t level, std::int32_t stars);

} // namespace board_settings
