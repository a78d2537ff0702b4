/*
 * Makes and configures pooled hover hints for buttons. A hint comes from the pool either with a
 * ready balloon (create) or with a recipe (later), whose balloon is built only when makeSprite
 * runs; until then text1 and text2 answer from the recipe. setUp resets the per-use state and
 * binds the button's click. The chainable setters add bindings to switch, hold, unhold and free
 * events, and each call replaces that kind's earlier binding. teardown raises _free, drops every
 * binding and the balloon state, and pushes the hint back, so every popped hint must pass through
 * setUp before use.
 */
#include "widgets/hints/ButtonHint.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/hints/HintBalloon.h"
#include "widgets/text/TTextField.h"

#include <vector>

ButtonHint* ButtonHint::create(Button* button, TSprite* back, TTextField* fld1, TTextField* fld2,
                               DisplayObjectContainer* layer, float x, float y) {
    ButtonHint* hint = PoolOfButtonHint::instance().pop();
    hint->setUp(button, back, fld1, fld2, layer, x, y);
    return hint;
}

ButtonHint* ButtonHint::later(Button* button, hint_balloon::Recipe recipe,
                              DisplayObjectContainer* layer) {
    ButtonHint* hint = PoolOfButtonHint::instance().pop();
    hint->setUp(button, nullptr, nullptr, nullptr, layer, recipe.tip_x, recipe.tip_y);
    // The tip point stands in as the position until makeSprite wires the real balloon position;
    // the slide follows the side, for example Left gives (-10, 0) and AboveLeft gives (-7, -7).
    hint_balloon::slideFor(recipe.side, hint->_dx, hint->_dy);
    hint->_recipe = std::make_unique<hint_balloon::Recipe>(std::move(recipe));
    return hint;
}

void ButtonHint::setUp(Button* button, TSprite* back, TTextField* fld1, TTextField* fld2,
                       DisplayObjectContainer* layer, float x, float y) {
    // teardown clears this event, so each reuse of a pooled hint initialises it again before
    // anything can raise it.
    _free.init();
    wireHint(button, back, layer, x, y);
    _fld1 = fld1;
    _fld2 = fld2;
    // A recycled hint starts with no switch, not held, and hiding on click, whatever its last use
    // set.
    _hide_when_click = 1;
    _switch = nullptr;
    _bind_on = 1;
    _held = 0;
    _eh_click = Binding(button->click->bind<&ButtonHint::onClick>(this));
    loadOwnArt();
}

void ButtonHint::makeSprite() {
    if (!_recipe) return;
    // Moving the recipe out first makes spritePending false from here on, so the balloon is built
    // at most once and the recipe is freed on return. If no picture fits the text, make frees the
    // labels and returns null, both fields become null and nothing is wired, so the hint never
    // shows.
    const std::unique_ptr<hint_balloon::Recipe> recipe = std::move(_recipe);
    hint_balloon::Labels labels;
    float x = 0, y = 0;
    TSprite* made = hint_balloon::make(*recipe, labels, x, y);
    _fld1 = labels.fld1;
    _fld2 = labels.fld2;
    if (made) wireSprite(made, x, y);
}

TSprite* ButtonHint::balloon() {
    makeSprite();
    return _back;
}

std::string ButtonHint::text1() const {
    if (_recipe) return _recipe->text1;
    return _fld1 ? _fld1->getText() : std::string();
}

std::string ButtonHint::text2() const {
    if (_recipe) return _recipe->text2;
    return _fld2 ? _fld2->getText() : std::string();
}

namespace {

constexpr const char* BACKS_LEFT[] = {"popup-hint-386x156-ml", "popup-hint-386x126-ml",
                                      "popup-hint-286x96-ml",  "popup-hint-226x76-ml",
                                      "popup-hint-286x76-ml",  "popup-hint-304x126-ml"};
constexpr const char* BACK_TOPLEFT = "popup-hint-286x96-tl";

} // namespace

void ButtonHint::loadOwnArt() {
    const TRes& res = TRes::instance();
    _fnt1 = res.font("dlg_22");
    _fnt2 = res.font("dlg_20");
    for (std::size_t i = 0; i < _backs_left.size(); ++i)
        _backs_left[i] = res.image(BACKS_LEFT[i]);
    _backs_topleft = res.image(BACK_TOPLEFT);
}

namespace {

// A hint of one of ButtonHint's own kinds, its balloon's tail on (x, y).
ButtonHint* ownKind(Button* button, const std::string& text1, const std::string& text2,
                    DisplayObjectContainer* layer, float x, float y, hint_balloon::Side side,
                    bool topleft) {
    const TRes& res = TRes::instance();
    hint_balloon::Recipe recipe;
    recipe.text1 = text1;
    recipe.text2 = text2;
    recipe.fnt1 = res.font("dlg_22");
    recipe.fnt2 = res.font("dlg_20");
    // The top-left kind offers a single picture, so text that leaves less than 25 px spare in
    // either direction gets no balloon at all.
    if (topleft)
        recipe.backs.push_back(res.image(BACK_TOPLEFT));
    else
        for (const char* name : BACKS_LEFT)
            recipe.backs.push_back(res.image(name));
    recipe.side = side;
    recipe.tip_x = x;
    recipe.tip_y = y;
    return ButtonHint::later(button, std::move(recipe), layer);
}

} // namespace

ButtonHint* ButtonHint::topleft(Button* button, const std::string& text1, const std::string& text2,
                                DisplayObjectContainer* layer, float x, float y) {
    return ownKind(button, text1, text2, layer, x, y, hint_balloon::Side::AboveLeft, true);
}

ButtonHint* ButtonHint::left(Button* button, const std::string& text1, const std::string& text2,
                             DisplayObjectContainer* layer, float x, float y) {
    return ownKind(button, text1, text2, layer, x, y, hint_balloon::Side::Left, false);
}

// Only a switch can be followed; on any other button the call changes nothing. Each toggle event
// is bound only once, so calling this again with the other state only changes _bind_on.
ButtonHint* ButtonHint::bindToState(std::int32_t on) {
    auto* sw = dynamic_cast<SwitchButton*>(_button);
    if (!sw) return this;
    _switch = sw;
    _bind_on = on;
    if (!_eh_toggle_on) _eh_toggle_on = Binding(sw->on->bind<&ButtonHint::onToggle>(this));
    if (!_eh_toggle_off) _eh_toggle_off = Binding(sw->off->bind<&ButtonHint::onToggle>(this));
    return this;
}

ButtonHint* ButtonHint::bind_to_on_state() {
    return bindToState(1);
}

ButtonHint* ButtonHint::bind_to_off_state() {
    return bindToState(0);
}

std::int32_t ButtonHint::isBindedToOn() const {
    return _switch && _bind_on ? 1 : 0;
}

std::int32_t ButtonHint::isBinded() const {
    return _switch ? 1 : 0;
}

bool ButtonHint::offered() const {
    if (_held) return false;
    // An unbound hint is offered whenever it is not held. A bound one is offered only while the
    // switch's isOn() equals _bind_on, so the on-bound and off-bound hints of a pair are never
    // offered together.
    return !_switch || _switch->isOn() == _bind_on;
}

bool ButtonHint::mayShow() {
    return offered();
}

std::int32_t ButtonHint::onToggle(ObjectFree*, FEvent*) {
    // Runs the pointer-over step again so the hint matching the new state can appear without the
    // pointer leaving and re-entering.
    if (_button->isMouseOver()) onOver();
    return 0;
}

ButtonHint* ButtonHint::hold_with(FEvent* event) {
    // Resetting first makes a second call replace the earlier event, and a null event just unbinds
    // it.
    _eh_hold.reset();
    if (event) _eh_hold = Binding(event->bind<&ButtonHint::onHold>(this));
    return this;
}

ButtonHint* ButtonHint::unhold_with(FEvent* event) {
    _eh_unhold.reset();
    if (event) _eh_unhold = Binding(event->bind<&ButtonHint::onUnhold>(this));
    return this;
}

std::int32_t ButtonHint::onHold(ObjectFree*, FEvent*) {
    _held = 1;
    hideNow();
    return 0;
}

std::int32_t ButtonHint::onUnhold(ObjectFree*, FEvent*) {
    // An unhold with no hold before it changes nothing and does not restart the pointer-over step.
    if (!_held) return 0;
    _held = 0;
    if (_button->isMouseOver()) onOver();
    return 0;
}

ButtonHint* ButtonHint::set_align2(std::int32_t align) {
    // makeLabels uses the recipe's align2 only for a second line containing a newline; an existing
    // field likewise takes it only when it is a multi-line box.
    if (_recipe) _recipe->align2 = align;
    if (_fld2 && _fld2->get_multiline()) _fld2->set_align(align);
    return this;
}

ButtonHint* ButtonHint::no_hide_when_button_clicks() {
    _hide_when_click = 0;
    return this;
}

ButtonHint* ButtonHint::hide_when_button_clicks() {
    _hide_when_click = 1;
    return this;
}

std::int32_t ButtonHint::onClick(ObjectFree*, FEvent*) {
    if (!_hide_when_click) return 0;
    hideNow();
    // A click may have switched the switch: the pointer-over step runs again
    // for the hint of the new state.
    if (_switch && _button->isMouseOver()) onOver();
    return 0;
}

ButtonHint* ButtonHint::delay(float seconds) {
    _delay = seconds;
    return this;
}

ButtonHint* ButtonHint::translate(float dx, float dy) {
    _dx = dx;
    _dy = dy;
    return this;
}

ButtonHint* ButtonHint::free_with(FEvent* event) {
    _eh_free_with.reset();
    if (event) _eh_free_with = Binding(event->bind<&ButtonHint::onFreeWith>(this));
    return this;
}

std::int32_t ButtonHint::onFreeWith(ObjectFree*, FEvent*) {
    free();
    return 0;
}

void ButtonHint::teardown() {
    // _free is raised before the bindings and the balloon are cleared, so its listeners still see
    // the hint whole; clearing it afterwards leaves the next use with no listeners.
    _free.raise(this);
    _free.clear();
    for (Binding* h :
         {&_eh_click, &_eh_toggle_on, &_eh_toggle_off, &_eh_hold, &_eh_unhold, &_eh_free_with})
        h->reset();
    // The text lines are part of the balloon.
    _fld1 = _fld2 = nullptr;
    _recipe.reset();
    clearHint();
    _switch = nullptr;
    _held = 0;
    // The hint goes back to the pool only after all of its state has been cleared.
    PoolOfButtonHint::instance().push(this);
}
