#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/Pool.h"
#include "widgets/buttons/Button.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class BMTextDef;
class TKeyValue;
class ButtonStatesPixmaps;
class PN_Button;
class Rectangle;
class TBitmap;
class TSprite;

// A push button with a text label drawn per state and per language: each
// state picture is a sprite of a background, the label bitmap and an
// optional overlay (see StateSprite). Labels are rendered once per language
// and kept.
class PowerButton : public Button {
public:
    // What a button is built from, in the order the parts are applied.
    struct Parts {
        // State backgrounds; the pressed ones fall back to out / over.
        DisplayObject* out = nullptr;
        DisplayObject* over = nullptr;
        DisplayObject* outPressed = nullptr;
        DisplayObject* overPressed = nullptr;
        // The label by language ("en" ...).
        std::map<std::string, std::string> labels;
        // How each state renders its label and where (px, py) it sits.
        std::shared_ptr<BMTextDef> outDef, overDef, outPressedDef, overPressedDef;
        // Raised with a TKeyValue whose key is the new language; without
        // one the label of `language` is shown once.
        Event<TKeyValue>* language_changed = nullptr;
        std::string language = "en";
        // RectAlign code of the label on its (px, py).
        std::int32_t label_align = 0;
        // Drawn over the label, per state (optional).
        DisplayObject* outOverlay = nullptr;
        DisplayObject* overOverlay = nullptr;
        DisplayObject* outPressedOverlay = nullptr;
        DisplayObject* overPressedOverlay = nullptr;
        float x = 0, y = 0;
        // RectAlign code of every background at the state sprite's origin.
        std::int32_t align = 0;
        std::int32_t blend = 3;
        std::int32_t show = 1;
    };

    static PowerButton* create(Node* node, DisplayObjectContainer* layer, const Parts& parts);

    void teardown() override;
    std::int32_t isMouseOver() override;

    // Shows the labels of `language` (the first language when it has none),
    // rendering them on first use.
    std::int32_t onLocaleChanged(const std::string& language);
    std::int32_t onLanguageEvent(TKeyValue* language);
    // The label rendered by the four state definitions.
    std::unique_ptr<ButtonStatesPixmaps> GetButtonStatesPixmaps(const std::string& text);
    // A state picture: `background` (missing: none) anchored by `align` at the origin, a label
    // bitmap styled by `def`, and `overlay`; gives the label bitmap and the
    // background's area.
    static TSprite* StateSprite(DisplayObject* background, const BMTextDef* def,
                                DisplayObject* overlay, std::int32_t align, TBitmap*& label,
                                Rectangle*& area);

    TBitmap* _bmOut = nullptr;
    TBitmap* _bmOver = nullptr;
    TBitmap* _bmOutP = nullptr;
    TBitmap* _bmOverP = nullptr;
    std::map<std::string, std::unique_ptr<ButtonStatesPixmaps>> _images;
    std::map<std::string, std::string> _lstr;
    Binding _eh_locale;
    BMTextDef* _outDef = nullptr;
    BMTextDef* _outPDef = nullptr;
    BMTextDef* _overDef = nullptr;
    BMTextDef* _overPDef = nullptr;
    std::int32_t _label_align = 0;
    Rectangle* _rectOut = nullptr;
    Rectangle* _rectOver = nullptr;
    Rectangle* _rectOutP = nullptr;
    Rectangle* _rectOverP = nullptr;
    PN_Button* _pn_button = nullptr;

private:
    // Keeps the definitions alive while the button uses them.
    std::shared_ptr<BMTextDef> _keepOut, _keepOver, _keepOutP, _keepOverP;
};

using PoolOfPowerButton = Pool<PowerButton>;
