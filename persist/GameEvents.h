#pragma once

#include "framework/events/Event.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/serialize/TIntBox.h"
#include "persist/FreePuzzleScore.h"
#include "persist/LevelChoice.h"
#include "persist/TLevelScore.h"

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
//   level_button      LevelChoice (the level)       level buttons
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
// The payload is the type each event is declared with. Events whose sender
// lives in a layer above this one (the game, its cells, the level buttons)
// carry ObjectFree, as do the reports chained from the game's and the
// dialogs' own events, which pass on whatever those carried.
//
// Listeners that must see a new option value before the others (the options
// store) bind at the front.
struct GameEvents {
    static inline const std::unique_ptr<Event<void>> auto_cross_on =
        Event<void>::create("auto cross on");
    static inline const std::unique_ptr<Event<void>> auto_cross_off =
        Event<void>::create("auto cross off");
    static inline const std::unique_ptr<Event<void>> sound_on = Event<void>::create("sound on");
    static inline const std::unique_ptr<Event<void>> sound_off = Event<void>::create("sound off");
    static inline const std::unique_ptr<Event<void>> music_on = Event<void>::create("music on");
    static inline const std::unique_ptr<Event<void>> music_off = Event<void>::create("music off");
    static inline const std::unique_ptr<Event<TFloatBox>> sound_vol =
        Event<TFloatBox>::create("sound volume");
    static inline const std::unique_ptr<Event<TFloatBox>> music_vol =
        Event<TFloatBox>::create("music volume");
    static inline const std::unique_ptr<Event<void>> save_options =
        Event<void>::create("save options");

    static inline const std::unique_ptr<Event<TLevelScore>> level_complete =
        Event<TLevelScore>::create("level complete");
    static inline const std::unique_ptr<Event<TIntBox>> level_reset =
        Event<TIntBox>::create("level reset");
    static inline const std::unique_ptr<Event<ObjectFree>> level_start =
        Event<ObjectFree>::create("level start");
    static inline const std::unique_ptr<Event<LevelChoice>> level_button =
        Event<LevelChoice>::create("level button");
    static inline const std::unique_ptr<Event<ObjectFree>> rank_changed =
        Event<ObjectFree>::create("rank changed");
    static inline const std::unique_ptr<Event<FreePuzzleScore>> free_puzzle_complete =
        Event<FreePuzzleScore>::create("free puzzle complete");
    static inline const std::unique_ptr<Event<TIntBox>> complete_closed =
        Event<TIntBox>::create("complete closed");

    static inline const std::unique_ptr<Event<void>> show_levels =
        Event<void>::create("show levels");
    static inline const std::unique_ptr<Event<void>> show_help = Event<void>::create("show help");
    static inline const std::unique_ptr<Event<void>> show_color_help =
        Event<void>::create("show color help");
    static inline const std::unique_ptr<Event<void>> show_mono_help =
        Event<void>::create("show mono help");
    static inline const std::unique_ptr<Event<void>> show_credits =
        Event<void>::create("show credits");
    static inline const std::unique_ptr<Event<void>> show_options =
        Event<void>::create("show options");
    static inline const std::unique_ptr<Event<void>> show_profiles =
        Event<void>::create("show profiles");
    static inline const std::unique_ptr<Event<void>> confirm_exit =
        Event<void>::create("confirm exit");
    static inline const std::unique_ptr<Event<void>> show_secret =
        Event<void>::create("show secret");
    static inline const std::unique_ptr<Event<void>> show_new_player =
        Event<void>::create("show new player");
    static inline const std::unique_ptr<Event<void>> play_next = Event<void>::create("play next");

    static inline const std::unique_ptr<Event<ObjectFree>> mark_filled =
        Event<ObjectFree>::create("mark filled");
    static inline const std::unique_ptr<Event<ObjectFree>> mark_empty =
        Event<ObjectFree>::create("mark empty");
    static inline const std::unique_ptr<Event<ObjectFree>> mark_wrong =
        Event<ObjectFree>::create("mark wrong");
    static inline const std::unique_ptr<Event<ObjectFree>> hint_called =
        Event<ObjectFree>::create("hint called");
    static inline const std::unique_ptr<Event<ObjectFree>> star_lost =
        Event<ObjectFree>::create("star lost");
    static inline const std::unique_ptr<Event<TIntBox>> layer_selected =
        Event<TIntBox>::create("layer selected");
    static inline const std::unique_ptr<Event<ObjectFree>> game_hidden =
        Event<ObjectFree>::create("game hidden");
    static inline const std::unique_ptr<Event<ObjectFree>> game_ends =
        Event<ObjectFree>::create("game ends");
    static inline const std::unique_ptr<Event<ObjectFree>> failed_shown =
        Event<ObjectFree>::create("failed shown");
    static inline const std::unique_ptr<Event<ObjectFree>> score_star_1 =
        Event<ObjectFree>::create("score star 1");
    static inline const std::unique_ptr<Event<ObjectFree>> score_star_2 =
        Event<ObjectFree>::create("score star 2");
    static inline const std::unique_ptr<Event<ObjectFree>> score_star_3 =
        Event<ObjectFree>::create("score star 3");
    static inline const std::unique_ptr<Event<ObjectFree>> fireworks =
        Event<ObjectFree>::create("fireworks");
};
