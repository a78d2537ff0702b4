// How the fairy bar looks: five fairy buttons for monochrome levels, one
// shared button with a counter for colour levels.
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "puzzle/game/BarHints.h"
#include "puzzle/game/SidebarArt.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/text/TTextField.h"

#include <string>

namespace {

// Inside the sidebar strip.
constexpr float FULL_PANEL_X = 90.0f;
// The full panel sits below the short one in the sidebar strip; both share the same x, so the five
// single fairies and the shared button line up in one column.
constexpr float FULL_PANEL_Y = 470.0f;
constexpr float SHORT_PANEL_X = 90.0f;
constexpr float SHORT_PANEL_Y = 230.0f;
// Fairy i sits at FIRST_FAIRY_Y + FAIRY_STEP * i inside the full panel: y = -64, -24, 16, 56 and
// 96 for i = 0 to 4.
constexpr float FIRST_FAIRY_Y = -64.0f;
constexpr float FAIRY_STEP = 40.0f;

} // namespace

// Loads the art, then builds both panels. Without the button image it stops once the two empty
// panels exist, leaving every button, pop-up and the counter null; showFairy, showCount,
// fairyButton and hintsChanged all check for null, so the bar then works without a look.
void BarHints::buildLook() {
    _img_fairy_fly = sidebar_art::image("fairy-01-fly");
    _img_bn_hint = sidebar_art::image("bn-hint");
    _img_circle = sidebar_art::image("circle-144-04");
    _img_particle_b = sidebar_art::image("sparkle-star-4-24px");
    _img_particle_c = sidebar_art::image("sparkle-round-2-glow-3-16px");
    _fnt_hints_remain = TRes::instance().font("dlg_22");
    panel = TSprite::create();
    panel->pos(FULL_PANEL_X, FULL_PANEL_Y);
    panel_short = TSprite::create();
    panel_short->pos(SHORT_PANEL_X, SHORT_PANEL_Y);
    if (!_img_bn_hint) return;
    for (std::int32_t i = 0; i < NUM_HINTS; ++i) {
        SwitchButton* fairy =
            SwitchButton::create(_node, panel, sidebar_art::switchStates(_img_bn_hint), 1, 0.0f,
                                 FIRST_FAIRY_Y + FAIRY_STEP * i);
        // One click allowed: the click that calls the fairy uses it up, and showFairy sets the
        // limit again when she is given back.
        fairy->set_toggle_limit(1, 0);
        // onBnSingleHint reads this back to know which fairy was clicked.
        fairy->_index = i;
        fairy->click->bind<&BarHints::onBnSingleHint>(this);
        // Every button starts hidden; showPanel decides which panel's buttons appear.
        fairy->hide.raise();
        buttons[static_cast<std::size_t>(i)] = fairy;
        // The pop-up's tail points at the button's left edge, 2 px out, in layer coordinates. The
        // panel offset is added because the pop-ups live in _layer, not in the panel: fairy 2 gets
        // y = 470 - 64 + 80 = 486.
        const float tail = FULL_PANEL_X - _img_bn_hint->width() * 0.5f - 2.0f;
        const float y = FULL_PANEL_Y + FIRST_FAIRY_Y + FAIRY_STEP * i;
        _hint_first[static_cast<std::size_t>(i)] =
            sidebar_art::hintLeft(fairy, _layer, tail, y, sidebar_texts::FAIRY_FIRST);
        _hint_after[static_cast<std::size_t>(i)] =
            sidebar_art::hintLeft(fairy, _layer, tail, y, sidebar_texts::FAIRY_AFTER);
        // Both star-warning and plain pop-ups hang on the lit state; hintsChanged holds one of
        // each pair, so a hover offers just one of them.
        for (ButtonHint* hint :
             {_hint_first[static_cast<std::size_t>(i)], _hint_after[static_cast<std::size_t>(i)]})
            if (hint) hint->bind_to_on_state();
        // The pop-up for a used fairy shows on the off state. Only the button keeps it, so
        // offeredHints never lists it.
        if (ButtonHint* gone =
                sidebar_art::hintLeft(fairy, _layer, tail, y, sidebar_texts::FAIRY_GONE))
            gone->bind_to_off_state();
    }
    // The shared button sits at the short panel's origin.
    bn_hint = SwitchButton::create(_node, panel_short, sidebar_art::switchStates(_img_bn_hint), 1,
                                   0.0f, 0.0f);
    // Five clicks to start with; showCount then keeps the limit equal to _left.
    bn_hint->set_toggle_limit(NUM_HINTS, 0);
    bn_hint->click->bind<&BarHints::onBnCommonHint>(this);
    bn_hint->hide.raise();
    const float tail = SHORT_PANEL_X - _img_bn_hint->width() * 0.5f - 2.0f;
    _hint_crowd_first =
        sidebar_art::hintLeft(bn_hint, _layer, tail, SHORT_PANEL_Y, sidebar_texts::FAIRIES_FIRST);
    _hint_crowd_remains =
        sidebar_art::hintLeft(bn_hint, _layer, tail, SHORT_PANEL_Y, sidebar_texts::FAIRIES_REMAIN);
    _hint_crowd_nomo =
        sidebar_art::hintLeft(bn_hint, _layer, tail, SHORT_PANEL_Y, sidebar_texts::FAIRIES_NONE);
    for (ButtonHint* hint : {_hint_crowd_first, _hint_crowd_remains})
        if (hint) hint->bind_to_on_state();
    if (_hint_crowd_nomo) _hint_crowd_nomo->bind_to_off_state();
    // The counter is made only when its font loaded. It sits centred under the shared button, half
    // the button's height plus 2 px below its origin.
    if (_fnt_hints_remain) {
        label_hints = TTextField::create(_fnt_hints_remain, std::to_string(_left));
        label_hints->set_align(0);
        label_hints->setColor(255, 236, 170);
        label_hints->pos(0.0f, _img_bn_hint->height() * 0.5f + 2.0f);
        panel_short->addChild(label_hints);
    }
}

void BarHints::dropLook() {
    // The buttons take their pop-ups with them.
    _hint_first = {};
    _hint_after = {};
    _hint_crowd_first = _hint_crowd_remains = _hint_crowd_nomo = nullptr;
    for (SwitchButton*& fairy : buttons)
        freeAndNull(fairy);
    freeAndNull(bn_hint);
    freeAndNull(label_hints);
    freeAndNull(panel);
    freeAndNull(panel_short);
}

// The panel kind is kept so that panelShownSprite can give fairies a starting point.
void BarHints::showPanel(Panel shown) {
    _panel = shown;
    sidebar_art::showOnePanel(_layer, panel, panel_short, shown == Panel::full, buttons, bn_hint);
}

// Lights the button while _available is 1 and switches it off at 0.
void BarHints::showFairy(std::int32_t index) {
    SwitchButton* fairy = buttons[static_cast<std::size_t>(index)];
    if (!fairy) return;
    const std::int32_t available = _available[static_cast<std::size_t>(index)];
    fairy->switchTo(available);
    // A fairy can be called once; one given back can be called again.
    fairy->set_toggle_limit(available ? 1 : 0, 0);
}

// With _left = 3 the counter reads 3, the button takes three more clicks and stays lit. At 0 it is
// switched off and refuses clicks.
void BarHints::showCount() {
    if (label_hints) label_hints->text(std::to_string(_left));
    if (bn_hint) {
        bn_hint->set_toggle_limit(_left, 0);
        bn_hint->switchTo(_left > 0 ? 1 : 0);
    }
}

// An index of 5 or more gives nullptr, as does -1 when the shared button was never built; callers
// then start the fairy from the panel.
DisplayObject* BarHints::fairyButton(std::int32_t index) {
    if (index >= 0 && index < NUM_HINTS && buttons[static_cast<std::size_t>(index)])
        return buttons[static_cast<std::size_t>(index)];
    if (index < 0 && bn_hint) return bn_hint;
    return nullptr;
}

// Panel::none falls through to the full panel.
DisplayObject* BarHints::panelShownSprite() const {
    return _panel == Panel::short_ ? panel_short : panel;
}

// _index was set in buildLook, so the index matches the button's slot.
std::int32_t BarHints::onBnSingleHint(Button* button, FEvent*) {
    if (button) callFairy(button->_index);
    return 0;
}

std::int32_t BarHints::onBnCommonHint(Button*, FEvent*) {
    callFairy(-1);
    return 0;
}

// With used true every warning pop-up is held and every plain one released, and with false the
// reverse. Each pair thus has one held member, while the no-fairies-left pop-up is never touched
// here.
void BarHints::hintsChanged(bool used) {
    // Until a fairy is called the pop-ups warn about the star.
    const auto pick = [used](ButtonHint* warning, ButtonHint* plain) {
        if (warning) used ? warning->onHold() : warning->onUnhold();
        if (plain) used ? plain->onUnhold() : plain->onHold();
    };
    for (std::size_t i = 0; i < _hint_first.size(); ++i)
        pick(_hint_first[i], _hint_after[i]);
    pick(_hint_crowd_first, _hint_crowd_remains);
}

// -1 asks for the shared button's three pop-ups, 0 to 4 for a fairy's two, and 5 or more gives an
// empty list. Null pop-ups and those not offered now are filtered out.
std::vector<const ButtonHint*> BarHints::offeredHints(std::int32_t index) const {
    std::vector<const ButtonHint*> hints;
    if (index < 0)
        hints = {_hint_crowd_first, _hint_crowd_remains, _hint_crowd_nomo};
    else if (index < NUM_HINTS)
        hints = {_hint_first[index], _hint_after[index]};
    std::erase_if(hints, [](const ButtonHint* hint) { return !hint || !hint->offered(); });
    return hints;
}
