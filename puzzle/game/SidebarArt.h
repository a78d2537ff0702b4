#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "puzzle/game/SidebarTexts.h"

class Button;
class ButtonHint;
class DisplayObject;
class DisplayObjectContainer;
class SwitchButton;
class TSprite;
namespace platform {
class Image;
}

// The sidebar's pictures from the resource registry.
namespace sidebar_art {

// The image filed under `key`, or nullptr.
platform::Image* image(std::string_view key);

// A switch's eight state pictures from an eight-frame strip (frames 0-3
// switched on: out, over, pressed over, pressed out; 4-7 the same switched
// off), in the order SwitchButton::create takes them.
std::array<DisplayObject*, 8> switchStates(platform::Image* strip);

// A push button's four state pictures from a four-frame strip: out, over,
// pressed out, pressed over, as ImageButton::create takes them.
std::array<DisplayObject*, 4> buttonStates(platform::Image* strip);

// Sprite of one frame of an image.
DisplayObject* frameSprite(platform::Image* image, std::int32_t frame);

// A pop-up balloon left of `button`, whose tail touches (x, y) of `layer`
// (the button's left edge); `topleft` puts it above and to the left.
ButtonHint* hintLeft(Button* button, DisplayObjectContainer* layer, float x, float y,
                     const sidebar_texts::PopUp& popup, bool topleft = false);

// Shows the full or the short panel of a bar on `layer` and takes the other
// off, with the buttons of each: `full_buttons` belong to the full panel,
// `short_button` to the short one. Does nothing while either panel is missing.
void showOnePanel(DisplayObjectContainer* layer, TSprite* full_panel, TSprite* short_panel,
                  bool full, std::span<SwitchButton* const> full_buttons,
                  SwitchButton* short_button);

} // namespace sidebar_art
