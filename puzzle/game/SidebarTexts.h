#pragma once

// The pop-up texts of the sidebar: a title and an optional second line.
namespace sidebar_texts {

struct PopUp {
    const char* title;
    const char* text; // "" when there is none
};

// Stars, top to bottom.
constexpr PopUp STARS[3] = {
    {"Complete the level", ""},
    {"No mistakes", ""},
    {"Do not call fairies", ""},
};

// A single fairy.
constexpr PopUp FAIRY_FIRST = {"Fairy is here.", "Click to call her.\nBut you will lose a star."};
constexpr PopUp FAIRY_AFTER = {"Fairy is here.", "Click to call her."};
constexpr PopUp FAIRY_GONE = {"Fairy was here.", ""};
// The shared fairy button of colour levels.
constexpr PopUp FAIRIES_FIRST = {"Fairies are here.",
                                 "Click to call one of them.\nBut you will lose a star."};
constexpr PopUp FAIRIES_REMAIN = {"Fairies are still here.", "Click to call one of them."};
constexpr PopUp FAIRIES_NONE = {"No more fairies here.", ""};

// Lanterns of the full panel and of the short one.
constexpr PopUp LANTERN_LIT = {"Glowing Magical Lantern.",
                               "Its light will go out when\nyou make mistake."};
constexpr PopUp LANTERN_OUT = {"The Extinguished Lantern.",
                               "You can't do any mistakes more,\nif you have no glowing lanterns."};
constexpr PopUp LANTERN_SHORT_LIT = {"Glowing Magical Lantern.",
                                     "Its light will go out when\nyou make a few mistakes."};
constexpr PopUp LANTERN_SHORT_OUT = {"The Extinguished Lantern.",
                                     "Now, you can not afford\neven one mistake."};

// Colour layer tabs and arrows.
constexpr PopUp LAYER_UNSOLVED = {"Unsolved Color Layer", "Click to select it."};
constexpr PopUp LAYER_SELECTED = {"Unsolved Color Layer", "Click to highlight it.\nHotkey: B"};
constexpr PopUp LAYER_SOLVED = {"Solved Color Layer", ""};
constexpr PopUp LAYER_PREV = {"Previous Color Layer", "Hotkeys: Arrow Left, <."};
constexpr PopUp LAYER_NEXT = {"Next Color Layer", "Hotkeys: Arrow Right, >."};

// The buttons at the foot.
constexpr PopUp OPTIONS = {"Options/Pause", "Press the Esc key"};
constexpr PopUp PICTURE = {"Show Background Picture",
                           "Press the Tilde (~) key to show\r\nor to hide background.\r\n"
                           "Click or press Esc key to cancel."};
constexpr PopUp FILL_TOOL = {"The Fill Tool",
                             "Press key 1 to select.\nPress the Space key to toggle."};
constexpr PopUp REMOVE_TOOL = {"The Remove Tool",
                               "Press key 2 to select.\nPress the Space key to toggle."};

} // namespace sidebar_texts
