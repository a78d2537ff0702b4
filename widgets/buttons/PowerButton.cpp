/*
 * Builds a pooled push button whose state pictures carry a text label per state and per language.
 * create fills in the text definitions with fallbacks and builds four state sprites of background,
 * label bitmap and overlay. It hands the sprites to a PN_Button plug, whose click and hover events
 * the button points to. onLocaleChanged picks the label for a language, renders it once per
 * language key into `_images`, and puts each rendered image into its state's label bitmap, aligned
 * by that state's offsets. teardown frees the plug, the state images, the areas and the caches,
 * then pushes the button back to the pool.
 */
#include "widgets/buttons/PowerButton.h"

#include "framework/display/TBitmap.h"
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/pools/Rectangle.h"
#include "framework/pools/TKeyValue.h"
#include "platform/Graphics.h"
#include "widgets/buttons/ButtonStatesPixmaps.h"
#include "widgets/buttons/OwnedImages.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/text/BMTextDef.h"
#include "widgets/text/RectAlign.h"

#include <cmath>
#include <vector>

PowerButton* PowerButton::create(Node* node, DisplayObjectContainer* layer, const Parts& parts) {
    PowerButton* b = PoolOfPowerButton::instance().pop();
    b->initButton(node, layer);
    b->pos(parts.x, parts.y);
    b->_blend = parts.blend;
    b->_lstr = parts.labels;
    b->_label_align = parts.label_align;
    b->_keepOut = parts.outDef;
    // Fallbacks: over uses out, out-pressed uses out, and over-pressed uses over. Example: with
    // only `outDef` given, all four states share it.
    b->_keepOver = parts.overDef ? parts.overDef : parts.outDef;
    b->_keepOutP = parts.outPressedDef ? parts.outPressedDef : b->_keepOut;
    b->_keepOverP = parts.overPressedDef ? parts.overPressedDef : b->_keepOver;
    // The raw pointers are used for rendering; the `_keep*` fields hold the ownership.
    b->_outDef = b->_keepOut.get();
    b->_overDef = b->_keepOver.get();
    b->_outPDef = b->_keepOutP.get();
    b->_overPDef = b->_keepOverP.get();

    // StateSprite writes the label bitmap and the area straight into the button's fields.
    TSprite* out =
        StateSprite(parts.out, b->_outDef, parts.outOverlay, parts.align, b->_bmOut, b->_rectOut);
    TSprite* over = StateSprite(parts.over, b->_overDef, parts.overOverlay, parts.align, b->_bmOver,
                                b->_rectOver);
    // Without a pressed background the plain state serves while pressed.
    TSprite* outP = parts.outPressed
                        ? StateSprite(parts.outPressed, b->_outPDef, parts.outPressedOverlay,
                                      parts.align, b->_bmOutP, b->_rectOutP)
                        : out;
    // Without a pressed background, that state's label bitmap and area are never created, so they
    // stay null and onLocaleChanged skips the bitmap.
    TSprite* overP = parts.overPressed
                         ? StateSprite(parts.overPressed, b->_overPDef, parts.overPressedOverlay,
                                       parts.align, b->_bmOverP, b->_rectOverP)
                         : over;
    b->_pn_button = PN_Button::Create(b, b, out, over, outP, overP, 1);
    // The button's event pointers are the plug's own events, so listeners attach directly to the
    // plug.
    b->click = &b->_pn_button->click;
    b->_mouse_over = &b->_pn_button->mouse_over;
    b->_mouse_out = &b->_pn_button->mouse_out;
    if (parts.language_changed)
        b->_eh_locale = Binding(parts.language_changed->bind<&PowerButton::onLanguageEvent>(b));
    // This runs once even when `language_changed` is set, so the first labels appear at once.
    b->onLocaleChanged(parts.language);
    if (parts.show) b->show.raise();
    return b;
}

TSprite* PowerButton::StateSprite(DisplayObject* background, const BMTextDef* def,
                                  DisplayObject* overlay, std::int32_t align, TBitmap*& label,
                                  Rectangle*& area) {
    TSprite* state = TSprite::create();
    if (background) {
        // The background is aligned before the area is taken, so the area records the aligned box.
        RectAlign::Align(align, background, 1, 0, 0);
        state->addChild(background);
        area = Rectangle::Create(0, 0, 0, 0);
        const Rectangle box = background->getRect();
        area->set(box.x, box.y, box.width, box.height);
    } else {
        // With no background the area is an empty box at the origin, so `area` is never left null.
        area = Rectangle::Create(0, 0, 0, 0);
    }
    label = TBitmap::create();
    label->name = "label";
    // With a null def, the label keeps the bitmap's own style.
    if (def) {
        label->blend(def->blend);
        label->colorFromInt(def->color);
        label->setAlpha(def->alpha);
    }
    state->addChild(label);
    if (overlay) state->addChild(overlay);
    return state;
}

std::unique_ptr<ButtonStatesPixmaps> PowerButton::GetButtonStatesPixmaps(const std::string& text) {
    auto render = [&text](BMTextDef* def) -> platform::Image* {
        platform::Image* img = def ? def->GetImage(text) : nullptr;
        // The handle is cut to whole numbers toward zero: 12.7 becomes 12 and -3.5 becomes -3. A
        // null def gives a null image for that state.
        if (img) img->setHandle(std::trunc(img->handleX()), std::trunc(img->handleY()));
        return img;
    };
    auto pixmaps = std::make_unique<ButtonStatesPixmaps>();
    pixmaps->out = render(_outDef);
    pixmaps->over = render(_overDef);
    pixmaps->outPressed = render(_outPDef);
    pixmaps->overPressed = render(_overPDef);
    return pixmaps;
}

std::int32_t PowerButton::onLocaleChanged(const std::string& language) {
    // With no labels, nothing changes and the bitmaps keep whatever image they have.
    if (_lstr.empty()) return 0;
    auto text = _lstr.find(language);
    // An unknown language falls back to the first key in map order: with labels "de" and "en", a
    // request for "fr" shows "de".
    if (text == _lstr.end()) text = _lstr.begin();
    // The cache is keyed by the language found, not the one asked for, so "fr" reuses the "de"
    // render. `operator[]` makes the empty entry that the next line fills.
    auto& cached = _images[text->first];
    if (!cached) cached = GetButtonStatesPixmaps(text->second);
    const ButtonStatesPixmaps* pixmaps = cached.get();
    const struct {
        TBitmap* bitmap;
        platform::Image* image;
        const BMTextDef* def;
    } states[] = {{_bmOut, pixmaps->out, _outDef},
                  {_bmOver, pixmaps->over, _overDef},
                  {_bmOutP, pixmaps->outPressed, _outPDef},
                  {_bmOverP, pixmaps->overPressed, _overPDef}};
    for (const auto& s : states) {
        if (!s.bitmap) continue;
        s.bitmap->_img = s.image;
        // Each label is aligned on its def's (px, py), or on (0, 0) when the def is null.
        RectAlign::Align(_label_align, s.bitmap, 1, s.def ? s.def->px : 0, s.def ? s.def->py : 0);
    }
    return 0;
}

std::int32_t PowerButton::onLanguageEvent(TKeyValue* language) {
    // A null key-value is ignored.
    if (language) onLocaleChanged(language->key);
    return 0;
}

std::int32_t PowerButton::isMouseOver() {
    return _pn_button ? _pn_button->_isMouseOver : 0;
}

void PowerButton::teardown() {
    std::vector<DisplayObject*> states;
    // The state pictures are read before the plug is freed, while its fields are still set.
    if (PN_Button* plug = _pn_button)
        states = {plug->_imgOut, plug->_imgOver, plug->_imgOutPressed, plug->_imgOverPressed};
    _pn_button = nullptr;
    _eh_locale.reset();
    // Frees the plug too (it goes with its layer, the button).
    _pool_clear();
    // Each state sprite frees its background, label and overlay.
    freeStateImages(states);
    // The label bitmaps are freed with their state sprites, so they are only cleared here.
    _bmOut = _bmOver = _bmOutP = _bmOverP = nullptr;
    for (Rectangle** r : {&_rectOut, &_rectOver, &_rectOutP, &_rectOverP})
        freeAndNull(*r);
    // Clearing the map destroys the cached pixmaps it owns.
    _images.clear();
    _lstr.clear();
    _keepOut.reset(), _keepOver.reset(), _keepOutP.reset(), _keepOverP.reset();
    _outDef = _overDef = _outPDef = _overPDef = nullptr;
    PoolOfPowerButton::instance().push(this);
}
