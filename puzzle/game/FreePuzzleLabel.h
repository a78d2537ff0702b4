#pragma once

#include "framework/events/Binding.h"
#include <cstdint>
#include <string>

class FHandler;
class PowerButton;
class TGame;
class TSprite;
class TTextField;

// The name of the free puzzle in play in the game screen's top left corner
// ("Puzzle M10x10-E-7KQ2P9", or the file name), with a Copy button that puts
// the code on the clipboard for sharing. Shown while a free puzzle plays,
// hidden for the numbered levels. It sits in the sidebar layer, so the
// picture view fades it with the sidebar.
class FreePuzzleLabel {
public:
    // Top left of the compact screen, which the wide one also shows.
    static constexpr float X = -500.0f;
    static constexpr float Y = -366.0f;

    explicit FreePuzzleLabel(TGame* game);
    ~FreePuzzleLabel();
    FreePuzzleLabel(const FreePuzzleLabel&) = delete;
    FreePuzzleLabel& operator=(const FreePuzzleLabel&) = delete;

    // On every level start: shows the free puzzle's name, or hides.
    std::int32_t onLevelStart();
    // The Copy button: the code (or the file name) goes to the clipboard.
    std::int32_t onCopy();

    bool isShown() const;
    const std::string& text() const { return _text; }
    PowerButton* copyButton() const { return _copy; }

private:
    TGame* _game;
    TSprite* _layer = nullptr;
    TTextField* _field = nullptr;
    PowerButton* _copy = nullptr;
    Binding _eh_start;
    Binding _eh_copy;
    std::string _text;
    std::string _label;
};
