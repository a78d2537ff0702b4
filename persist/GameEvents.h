#pragma once

#include "framework/events/FEvent.h"

#include <memory>

// The game's application-wide events: the options switches and sliders, the
// level life cycle and the requests to show the shared dialogs. Each one is a
// single event that exists from program start to exit; raisers and
// listeners meet here and never call into each other.
//
//   event             payload / sender              raised by
//   auto_cross_on/off --                            options switches
//   sound_on/off      --                            options switches
//   music_on/off      --                            options switches
//   sound_vol         TFloatBox 0..1                volume sliders
//   music_vol         TFloatBox 0..1                volume sliders
//   save_options      --                            options dialogs on close
//   level_complete    TLevelScore (level, stars)    the board
//   level_reset       TIntBox (level number)        the game controller
//   level_start       the game controller           the game controller
//   level_button      the clicked LevelButton       level buttons
//   rank_changed      the LevelButton whose stars   level buttons
//                     changed
//   free_puzzle_complete FreePuzzleScore            the game controller, when a
//                                                   free puzzle is won
//   complete_closed   TIntBox (the level won)       the complete dialog, when
//                                                   the player leaves it
//   show_levels, show_help, show_color_help, show_mono_help, show_credits
//                     --                            menu and dialog buttons, keys
//   show_options, show_profiles, confirm_exit, show_secret
//                     --                            main menu buttons and keys
//   show_new_player   --                            main menu, when there is no
//                                                   player yet
//   play_next         the Play button               main menu (Play, Enter)
//
// What the game screen and its dialogs report for the sound and the music
// to follow (nothing below the game listens to the game itself):
//   mark_filled, mark_empty, mark_wrong
//                     the cell                      the game, when a mark lands
//   hint_called       the fairy's button            the game
//   star_lost         --                            the game
//   layer_selected    --                            the board, colour levels
//   game_hidden       --                            the game screen leaving
//   game_ends         the game                      the game, its tweens ending
//   failed_shown      --                            the lost-level dialog
//   score_star_1/2/3  --                            the won-level dialog, each
//                                                   star as it lands
//   fireworks         --                            the won-level dialog
//
// Listeners that must see a new option value before the others (the options
// store) bind at the front.
struct GameEvents {
    static inline const std::unique_ptr<FEvent> auto_cross_on = FEvent::create("auto cross on");
    static inline const std::unique_ptr<FEvent> auto_cross_off = FEvent::create("auto cross off");
    static inline const std::unique_ptr<FEvent> sound_on = FEvent::create("sound on");
    static inline const std::unique_ptr<FEvent> sound_off = FEvent::create("sound off");
    static inline const std::unique_ptr<FEvent> music_on = FEvent::create("music on");
    static inline const std::unique_ptr<FEvent> music_off = FEvent::create("music off");
    static inline const std::unique_ptr<FEvent> sound_vol = FEvent::create("sound volume");
    static inline const std::unique_ptr<FEvent> music_vol = FEvent::create("music volume");
    static inline const std::unique_ptr<FEvent> save_options = FEvent::create("save options");

    static inline const std::unique_ptr<FEvent> level_complete = FEvent::create("level complete");
    static inline const std::unique_ptr<FEvent> level_reset = FEvent::create("level reset");
    static inline const std::unique_ptr<FEvent> level_start = FEvent::create("level start");
    static inline const std::unique_ptr<FEvent> level_button = FEvent::create("level button");
    static inline const std::unique_ptr<FEvent> rank_changed = FEvent::create("rank changed");
    static inline const std::unique_ptr<FEvent> free_puzzle_complete =
        FEvent::create("free puzzle complete");
    static inline const std::unique_ptr<FEvent> complete_closed = FEvent::create("complete closed");

    static inline const std::unique_ptr<FEvent> show_levels = FEvent::create("show levels");
    static inline const std::unique_ptr<FEvent> show_help = FEvent::create("show help");
    static inline const std::unique_ptr<FEvent> show_color_help = FEvent::create("show color help");
    static inline const std::unique_ptr<FEvent> show_mono_help = FEvent::create("show mono help");
    static inline const std::unique_ptr<FEvent> show_credits = FEvent::create("show credits");
    static inline const std::unique_ptr<FEvent> show_options = FEvent::create("show options");
    static inline const std::unique_ptr<FEvent> show_profiles = FEvent::create("show profiles");
    static inline const std::unique_ptr<FEvent> confirm_exit = FEvent::create("confirm exit");
    static inline const std::unique_ptr<FEvent> show_secret = FEvent::create("show secret");
    static inline const std::unique_ptr<FEvent> show_new_player = FEvent::create("show new player");
    static inline const std::unique_ptr<FEvent> play_next = FEvent::create("play next");

    static inline const std::unique_ptr<FEvent> mark_filled = FEvent::create("mark filled");
    static inline const std::unique_ptr<FEvent> mark_empty = FEvent::create("mark empty");
    static inline const std::unique_ptr<FEvent> mark_wrong = FEvent::create("mark wrong");
    static inline const std::unique_ptr<FEvent> hint_called = FEvent::create("hint called");
    static inline const std::unique_ptr<FEvent> star_lost = FEvent::create("star lost");
    static inline const std::unique_ptr<FEvent> layer_selected = FEvent::create("layer selected");
    static inline const std::unique_ptr<FEvent> game_hidden = FEvent::create("game hidden");
    static inline const std::unique_ptr<FEvent> game_ends = FEvent::create("game ends");
    static inline const std::unique_ptr<FEvent> failed_shown = FEvent::create("failed shown");
    static inline const std::unique_ptr<FEvent> score_star_1 = FEvent::create("score star 1");
    static inline const std::unique_ptr<FEvent> score_star_2 = FEvent::create("score star 2");
    static inline const std::unique_ptr<FEvent> score_star_3 = FEvent::create("score star 3");
    static inline const std::unique_ptr<FEvent> fireworks = FEvent::create("fireworks");
};
