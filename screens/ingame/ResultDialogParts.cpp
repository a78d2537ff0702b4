/*
 * Helpers that the level result dialogs build from. These cover the dimmed window with its show
 * and hide tweens, labels centred on a y, a dropping caption, upper-case text buttons, the removal
 * of a layer's children, and the result lines printed through the platform. The animations are
 * attached only when GameModule::tm exists.
 */
#include "screens/ingame/ResultDialogParts.h"

#include "framework/display/FinalNode.h"
#include "framework/display/TSprite.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "puzzle/game/GameModule.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

namespace result_dialog {

TSprite* buildWindow(FinalNode* dialog, platform::Image* image) {
    TGui* gui = TGui::create();
    gui->dlg_background(dialog);
    TSprite* window = TSprite::create(image);
    dialog->addChild(window);
    // Without the game's tween maker, the window still appears, only without animation.
    if (GameModule::tm) gui->dlg_tweens(dialog, window, GameModule::tm);
    return window;
}

TTextField* labelAt(DisplayObjectContainer* layer, BitmapFont* font, float x, float y,
                    const std::string& text, std::int32_t align) {
    TTextField* label = TGui::create()->add_label(layer, font, x, y, text, align);
    // add_label places the top at y; moving up by half the height centres it, so height 30 at y
    // 100 puts the top at 85.
    label->pos(x, y - static_cast<float>(label->height()) * 0.5f);
    return label;
}

TTextField* caption(FinalNode* dialog, DisplayObjectContainer* layer, BitmapFont* font, float y,
                    const std::string& text) {
    TTextField* field = labelAt(layer, font, 0, y, text);
    // The caption's tween target is the adjusted top, so it drops back to its centred place.
    if (GameModule::tm) TGui::create()->tween_dlg_caption(dialog, GameModule::tm, field, field->_y);
    return field;
}

PowerButton* textButton(FinalNode* dialog, DisplayObjectContainer* layer, platform::Image* image,
                        BitmapFont* font, const std::string& label, float x, float y) {
    return TGui::create()->btn(dialog, layer, image, font, upperCase(label), x, y);
}

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void freeChildrenOf(DisplayObjectContainer* layer) {
    if (!layer) return;
    // The first child is freed each time; unlinking a child that stays attached keeps the loop
    // from spinning on it.
    while (layer->numChildren() > 0) {
        DisplayObject* child = layer->getChildAt(0);
        child->free();
        // A child whose free leaves it attached is taken out.
        if (layer->numChildren() > 0 && layer->getChildAt(0) == child) layer->unlinkChild(child);
    }
}

void reportResult(const char* outcome, std::int32_t level, const std::string& name,
                  std::int32_t stars) {
    // Only exactly 1 takes " star", so 0 prints as "0 stars" and 3 as "Level 1 "Tree" complete: 3
    // stars".
    platform::printLine("Level " + std::to_string(level) + " \"" + name + "\" " + outcome + ": " +
                        std::to_string(stars) + (stars == 1 ? " star" : " stars"));
}

void reportPuzzleResult(const char* outcome, const std::string& puzzle, std::int32_t stars) {
    // Same form as reportResult, with the puzzle name instead of the level number.
    platform::printLine("Puzzle \"" + puzzle + "\" " + outcome + ": " + std::to_string(stars) +
                        (stars == 1 ? " star" : " stars"));
}

} // namespace result_dialog
