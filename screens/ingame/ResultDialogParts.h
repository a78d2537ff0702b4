#pragma once

#include <cstdint>
#include <string>

class BitmapFont;
class Button;
class DisplayObjectContainer;
class FinalNode;
class PowerButton;
class TSprite;
class TTextField;
namespace platform {
class Image;
}

// The pieces the level result dialogs share: the dimmed screen and the
// window with its show and hide animations, the caption, labels centred on
// a height, text buttons with upper-case labels, and the result line on
// standard output that scripted runs read.
namespace result_dialog {

// Dims the screen behind `dialog` and adds the window picture `image`
// centred on the dialog; the dialog fades in and out on the game's first
// tween maker while the window grows in and shrinks out.
TSprite* buildWindow(FinalNode* dialog, platform::Image* image);

// A one-line label in `font`, its middle at y, aligned on x as add_label does.
TTextField* labelAt(DisplayObjectContainer* layer, BitmapFont* font, float x, float y,
                    const std::string& text, std::int32_t align = 0);

// The caption in `font`, its middle at y; it drops in whenever `dialog` shows.
TTextField* caption(FinalNode* dialog, DisplayObjectContainer* layer, BitmapFont* font, float y,
                    const std::string& text);

// A text button showing `label` in upper case.
PowerButton* textButton(FinalNode* dialog, DisplayObjectContainer* layer, platform::Image* image,
                        BitmapFont* font, const std::string& label, float x, float y);

std::string upperCase(std::string text);

// Frees every child of `layer` (none: nothing).
void freeChildrenOf(DisplayObjectContainer* layer);

// "Level 1 "Tree" complete: 3 stars" on standard output.
void reportResult(const char* outcome, std::int32_t level, const std::string& name,
                  std::int32_t stars);
// "Puzzle "M10x10-E-7KQ2P9" complete: 3 stars" for a free puzzle.
void reportPuzzleResult(const char* outcome, const std::string& puzzle, std::int32_t stars);

} // namespace result_dialog
