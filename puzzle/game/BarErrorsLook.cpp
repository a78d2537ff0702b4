// How the lantern bar looks: five lanterns one under the other for
// monochrome levels, one lantern with a counter for colour levels; a lit
// lantern glows.
#include "framework/display/TSprite.h"
#include "framework/resources/TRes.h"
#include "puzzle/game/BarErrors.h"
#include "puzzle/game/LanternGlow.h"
#include "puzzle/game/SidebarArt.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/text/TTextField.h"

#include <string>

BarErrors::BarErrors() = default;

BarErrors::~BarErrors() = default;

namespace {

// Inside the sidebar strip.
constexpr float LANTERNS_X = 86.0f;
// Lantern i sits at 150 + 50 * i, so the five lanterns run from y 150 down to y 350.
constexpr float FIRST_LANTERN_Y = 150.0f;
constexpr float LANTERN_STEP = 50.0f;
constexpr float SHORT_LANTERN_Y = 165.0f;
constexpr float COUNTER_GAP = 20.0f;

// A lantern with its pop-ups (lit and out) in `hints`, the sidebar.
SwitchButton* lantern(Node* node, TSprite* panel, DisplayObjectContainer* hints,
                      platform::Image* image, float y, const sidebar_texts::PopUp& lit,
                      const sidebar_texts::PopUp& out) {
    SwitchButton* sign =
        SwitchButton::create(node, panel, sidebar_art::switchStates(image), 1, LANTERNS_X, y);
    // Lanterns go out by mistakes only, never by a click.
    sign->set_toggle_limit(0, 0);
    // The hints point 2 px left of the lantern's left edge: an image 40 px wide gives 86 - 20 - 2
    // = 64.
    const float tail = LANTERNS_X - image->width() * 0.5f - 2.0f;
    // Either hint may be absent; the lit one is tied to the on state and the out one to the off
    // state.
    if (ButtonHint* hint = sidebar_art::hintLeft(sign, hints, tail, y, lit))
        hint->bind_to_on_state();
    if (ButtonHint* hint = sidebar_art::hintLeft(sign, hints, tail, y, out))
        hint->bind_to_off_state();
    return sign;
}

} // namespace

void BarErrors::buildLook() {
    _img_lantern = sidebar_art::image("bn-error");
    _img_particle_a = sidebar_art::image("sparkle-flame-a-12px");
    _img_particle_b = sidebar_art::image("sparkle-flame-b-8px");
    _img_particle_c = sidebar_art::image("sparkle-dot-soft-8px");
    _fnt = TRes::instance().font("dlg_22");
    panel = TSprite::create();
    panel_short = TSprite::create();
    // Without the lantern image, no lantern, glow or counter is built; the panels exist but stay
    // empty, and showLantern() skips the null buttons and glows.
    if (!_img_lantern) return;
    for (std::int32_t i = 0; i < CAPACITY; ++i) {
        SwitchButton* sign =
            lantern(_node, panel, _layer, _img_lantern, FIRST_LANTERN_Y + LANTERN_STEP * i,
                    sidebar_texts::LANTERN_LIT, sidebar_texts::LANTERN_OUT);
        sign->_index = i;
        error_signs[static_cast<std::size_t>(i)] = sign;
        // Each glow is made on its own button and on the full panel, and is driven by the node's
        // update.
        _glows[static_cast<std::size_t>(i)] = std::make_unique<LanternGlow>(
            sign, panel, _node->update.get(), _img_particle_a, _img_particle_b);
    }
    sign = lantern(_node, panel_short, _layer, _img_lantern, SHORT_LANTERN_Y,
                   sidebar_texts::LANTERN_SHORT_LIT, sidebar_texts::LANTERN_SHORT_OUT);
    _glow_short = std::make_unique<LanternGlow>(sign, panel_short, _node->update.get(),
                                                _img_particle_a, _img_particle_b);
    // The counter is made only when the font has loaded; otherwise showCount() has nothing to
    // update.
    if (_fnt) {
        label_remain = TTextField::create(_fnt, std::to_string(remains));
        label_remain->set_align(0);
        label_remain->setColor(255, 236, 170);
        // Under the lantern's foot, 20 px below its middle.
        label_remain->pos(LANTERNS_X, SHORT_LANTERN_Y + COUNTER_GAP + 4.0f);
        panel_short->addChild(label_remain);
    }
    // Hidden until the first level says which panel it needs.
    for (SwitchButton* s : error_signs)
        s->hide.raise();
    sign->hide.raise();
}

void BarErrors::dropLook() {
    // The glows are released first, before the buttons and panels they were built on are freed.
    for (auto& glow : _glows)
        glow.reset();
    _glow_short.reset();
    for (SwitchButton*& s : error_signs)
        freeAndNull(s);
    freeAndNull(sign);
    freeAndNull(label_remain);
    freeAndNull(panel);
    freeAndNull(panel_short);
}

void BarErrors::showPanel(Panel shown) {
    // The choice is kept even when the sprites are missing, so onWrong() still takes the matching
    // branch.
    _panel = shown;
    if (!panel || !panel_short) return;
    sidebar_art::showOnePanel(_layer, panel, panel_short, shown == Panel::full, error_signs, sign);
    // Every lantern is redrawn silently, so the glows follow the panel now on show.
    for (std::int32_t i = 0; i < CAPACITY; ++i)
        showLantern(i, true);
    showLantern(-1, true);
}

void BarErrors::showLantern(std::int32_t index, bool) {
    const bool short_one = index < 0;
    // Index -1 selects the short panel's single lantern and its glow; indexes 0 to 4 select the
    // lanterns of the full panel.
    SwitchButton* s = short_one ? sign : error_signs[static_cast<std::size_t>(index)];
    LanternGlow* glow =
        short_one ? _glow_short.get() : _glows[static_cast<std::size_t>(index)].get();
    const bool lit = short_one ? _short_lit != 0 : _lit[static_cast<std::size_t>(index)] != 0;
    // State 1 is the lit look and state 0 the out one.
    if (s) s->switchTo(lit ? 1 : 0);
    if (!glow) return;
    // Only the lanterns of the panel on show glow.
    const bool shown = short_one ? _panel == Panel::short_ : _panel == Panel::full;
    // On a colour level the five full lanterns stay lit but do not glow, because their panel is
    // not shown.
    if (lit && shown)
        glow->start();
    else
        glow->stop();
}

void BarErrors::showCount() {
    if (label_remain) label_remain->text(std::to_string(remains));
}
