/*
 * Helpers the sidebar code uses to turn image strips from the resource registry into button-state
 * sprites, to attach pop-up hints left of buttons, and to switch a bar between its full and short
 * panel. Every state picture is a separate sprite made by frameSprite from one frame of a strip.
 */
#include "puzzle/game/SidebarArt.h"

#include "framework/display/TSprite.h"
#include "framework/resources/TRes.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/hints/ButtonHint.h"

namespace sidebar_art {

platform::Image* image(std::string_view key) {
    return TRes::instance().image(key);
}

DisplayObject* frameSprite(platform::Image* image, std::int32_t frame) {
    TSprite* sprite = TSprite::create(image);
    // With a null image, or a frame at or past the strip's frame count, the sprite keeps its
    // default frame.
    if (image && frame < image->frameCount()) sprite->_img_frame = frame;
    return sprite;
}

std::array<DisplayObject*, 8> switchStates(platform::Image* strip) {
    // Strip order: out, over, pressed over, pressed out.
    constexpr std::array<std::int32_t, 8> frames = {0, 1, 3, 2, 4, 5, 7, 6};
    std::array<DisplayObject*, 8> states{};
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = frameSprite(strip, frames[i]);
    return states;
}

std::array<DisplayObject*, 4> buttonStates(platform::Image* strip) {
    // The same swap of the last two frames as switchStates, for a four-frame strip.
    constexpr std::array<std::int32_t, 4> frames = {0, 1, 3, 2};
    std::array<DisplayObject*, 4> states{};
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = frameSprite(strip, frames[i]);
    return states;
}

ButtonHint* hintLeft(Button* button, DisplayObjectContainer* layer, float x, float y,
                     const sidebar_texts::PopUp& popup, bool topleft) {
    // A missing button or layer gives no hint, so callers must check for null before binding the
    // result.
    if (!button || !layer) return nullptr;
    return topleft ? ButtonHint::topleft(button, popup.title, popup.text, layer, x, y)
                   : ButtonHint::left(button, popup.title, popup.text, layer, x, y);
}

void showOnePanel(DisplayObjectContainer* layer, TSprite* full_panel, TSprite* short_panel,
                  bool full, std::span<SwitchButton* const> full_buttons,
                  SwitchButton* short_button) {
    if (!layer || !full_panel || !short_panel) return;
    TSprite* on = full ? full_panel : short_panel;
    TSprite* off = full ? short_panel : full_panel;
    // Each step checks the parent first, so a repeated call with the same `full` leaves both
    // panels where they are.
    if (off->parent) off->remove();
    if (!on->parent) layer->addChild(on);
    for (SwitchButton* button : full_buttons)
        if (button) (full ? button->show : button->hide).raise();
    if (short_button) (full ? short_button->hide : short_button->show).raise();
}

} // namespace sidebar_art
