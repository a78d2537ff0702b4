/*
 * Builds, drives and tears down the pooled level buttons of the level selection. create takes a
 * button from the pool, loads its images, wraps four state pictures in an ImageButton that carries
 * the hint, and adds the number, stars, a tween maker, a sparkle period and the game-event
 * bindings; reset then puts it in the locked state. open and reset swap the state frames and hold
 * or unhold the click and complete-closed bindings, with _listens_closed keeping each binding
 * change to a real transition. onReset and onComplete do the same for _eh_complete through
 * _listens_complete. teardown detaches everything, ends the sparkle tweens through _fx_stop and
 * returns the button to the pool.
 */
#include "screens/levels/LevelButton.h"

#include "framework/display/Node.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "framework/ticks/Period.h"
#include "framework/ticks/RandomBitmapArea.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "persist/TLevelScore.h"
#include "persist/TOptions.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "puzzle/LevelTitle.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/gui/TGui.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/text/TTextField.h"

#include <algorithm>

namespace {

// The number label sits 34 px above the origin.
constexpr float NUMBER_Y = -34.0f;
// The outer stars sit 21 px to either side at y 15 and the middle star lower, at y 22.
constexpr float STAR_X[LevelButton::MAX_STARS] = {-21.0f, 0.0f, 21.0f};
constexpr float STAR_Y[LevelButton::MAX_STARS] = {15.0f, 22.0f, 15.0f};
// Each run of onTick emits all seven SPARKLES entries.
constexpr float SPARKLE_PERIOD = 0.151f;
// The frame image's pixels that sparkles may start from.
constexpr float SPARKLE_MASK_ALPHA = 0.5f;

// Frames of "bn-level" for out, over, pressed out and pressed over.
constexpr std::array<std::int32_t, 4> OPEN_FRAMES = {1, 2, 4, 3};
// A locked button shows frame 0 in every state, so hovering or pressing it changes nothing.
constexpr std::array<std::int32_t, 4> LOCKED_FRAMES = {0, 0, 0, 0};

// One tick's sparkles in emission order: tint (-1: none) and peak alpha.
struct Sparkle {
    // particle skips colorFromInt for a negative colour, so -1 leaves the image untinted.
    std::int32_t color;
    float peak;
};
constexpr Sparkle SPARKLES[] = {{0xFFEE00, 0.52f},  {0xFF4444, 0.777f}, {0x22EE22, 0.777f},
                                {0x0088EE, 0.777f}, {0x8800FF, 1.0f},   {0x0000FF, 1.0f},
                                {-1, 0.52f}};

// Scales platform::randomFloat() onto lo..hi. For example, a value of 0.5 with between(2, 10)
// gives 2 + 0.5 * 8 = 6.
float between(float lo, float hi) {
    return lo + platform::randomFloat() * (hi - lo);
}

} // namespace

// A pooled button may have been used before, so every field that teardown clears is set again
// here. _fx_stop.init() must come before the tween maker registers it with AddFree.
LevelButton* LevelButton::create(Node* node, DisplayObjectContainer* layer, std::int32_t level,
                                 std::int32_t colored) {
    LevelButton* button = PoolOfLevelButton::instance().pop();
    const TRes& res = TRes::instance();
    button->imgButton = res.image("bn-level");
    button->imgStar = res.image("level-star");
    button->imgFrame = res.image("bn-level-frame");
    button->_font = res.font("button_24");
    button->_particles = {res.image("sparkle-round-2-glow-3-16px"),
                          res.image("sparkle-round-4-glow-16"),
                          res.image("sparkle-round-1px-glow-1px")};
    button->_colored = colored;
    button->_level = level;
    button->_rank = 0;
    button->_open = false;
    button->_fx_stop.init();

    // All four states start from the same image and differ only by the frame that setStateFrames
    // gives them.
    for (TSprite*& state : button->_states)
        state = TSprite::create(button->imgButton);
    // The picture is a button of its own, so that it can carry a hint.
    button->_picture = ImageButton::create(node, button, button->_states[0], button->_states[1],
                                           button->_states[2], button->_states[3], 0, 0);
    // The click binding hooks the picture's inner PN_Button, which the picture owns.
    button->_button = button->_picture->_button;
    button->_spr_frame = TSprite::create(button->imgFrame);
    // The glowing frame stays invisible until sparkle(true).
    button->_spr_frame->setAlpha(0.0f);
    button->addChild(button->_spr_frame);
    button->_eh_click = Binding(button->_button->click.bind<&LevelButton::onClick>(button, 0));

    const std::int32_t shown_number = level_title::shownNumber(level);
    button->_fld_level = TGui::create()->add_label(button, button->_font, 0, NUMBER_Y,
                                                   std::to_string(shown_number), 0);
    for (std::size_t i = 0; i < button->_stars.size(); ++i) {
        TSprite* star = TSprite::create(button->imgStar);
        star->pos(STAR_X[i], STAR_Y[i]);
        button->addChild(star);
        button->_stars[i] = star;
    }

    // Sparkles already in the air finish even when their page is hidden.
    button->tw = TweenMaker::create(APP::update.get())->AddFree(&button->_fx_stop);
    // Without a frame image there is no _area, and particle then returns early, so the button
    // never sparkles.
    if (button->imgFrame)
        button->_area = RandomBitmapArea::create(button->imgFrame, 0, SPARKLE_MASK_ALPHA);
    button->_period = Period::create(node->update.get(), SPARKLE_PERIOD,
                                     FHandler::create<&LevelButton::onTick>(button));

    // Both _listens flags start false so that reset() below unholds the complete-closed binding.
    // _eh_complete stays as bound until onReset names this level.
    button->_eh_complete =
        Binding(GameEvents::level_complete->bind<&LevelButton::onComplete>(button, 0));
    button->_eh_complete_closed =
        Binding(GameEvents::complete_closed->bind<&LevelButton::onCompleteClosed>(button, 0));
    button->_eh_reset = Binding(GameEvents::level_reset->bind<&LevelButton::onReset>(button));
    button->_listens_complete = false;
    button->_listens_closed = false;
    button->reset();
    layer->addChild(button);
    return button;
}

// The bindings are reset first so no event reaches a half-freed button. _fx_stop is raised while
// tw still exists, so the sparkle tweens end and free their sprites.
void LevelButton::teardown() {
    for (Binding* handler : {&_eh_click, &_eh_complete, &_eh_complete_closed, &_eh_reset})
        handler->reset();
    // The sparkles go with their tweens.
    _fx_stop.raise(this);
    freeAndNull(_period);
    freeAndNull(_area);
    freeAndNull(tw);
    // These point at children that _pool_clear frees below; nulling them stops later calls such as
    // stateFrame from touching freed sprites.
    _states = {};
    _button = nullptr;
    _picture = nullptr;
    _spr_frame = nullptr;
    _fld_level = nullptr;
    _stars = {};
    // Frees the children: the picture button frees its plug and its state
    // pictures.
    _pool_clear();
    // The hint went with its button.
    _hint = nullptr;
    _hint_layer = nullptr;
    _facts = {};
    _hint_text = {};
    // Clears _fx_stop's listeners so the next create starts with a fresh event.
    _fx_stop.clear();
    _open = false;
    _rank = 0;
    _level = 0;
    // The button goes back to the pool only after all of its state is cleared.
    PoolOfLevelButton::instance().push(this);
}

void LevelButton::setStateFrames(const std::array<std::int32_t, 4>& frames) {
    for (std::size_t i = 0; i < _states.size(); ++i)
        _states[i]->frame(frames[i]);
}

void LevelButton::showLabels(bool on) {
    const float alpha = on ? 1.0f : 0.0f;
    _fld_level->setAlpha(alpha);
    for (TSprite* star : _stars)
        star->setAlpha(alpha);
}

void LevelButton::attachHint(DisplayObjectContainer* layer) {
    _hint_layer = layer;
    _facts = readLevelFacts(_level);
    refreshHint();
}

// Does nothing before attachHint or after teardown. The hint is rebuilt only when the text
// differs, so repeated calls in the same state keep the same ButtonHint.
void LevelButton::refreshHint() {
    if (!_hint_layer || !_picture) return;
    LevelHintText text = levelHintText(_facts, _open, _rank);
    if (_hint && text == _hint_text) return;
    freeAndNull(_hint);
    _hint_text = std::move(text);
    _hint =
        TGui::create()->btn_hint_top(_picture, _hint_layer, _hint_text.caption, _hint_text.detail);
}

// The click is unheld only on the step from locked to open, so calling open twice does not unhold
// it twice. An open button no longer waits for the previous level's dialog, so that binding is
// held.
void LevelButton::open() {
    setStateFrames(OPEN_FRAMES);
    if (!_open) _eh_click->unhold();
    _open = true;
    if (_listens_closed) _eh_complete_closed->hold();
    _listens_closed = false;
    showLabels(true);
    refreshHint();
}

// Mirrors open. Leaving the open state holds the click, and the complete-closed binding is
// attached again so the button can reopen.
void LevelButton::reset() {
    setStateFrames(LOCKED_FRAMES);
    if (_open) _eh_click->hold();
    _open = false;
    if (!_listens_closed) _eh_complete_closed->unhold();
    _listens_closed = true;
    for (TSprite* star : _stars)
        star->frame(0);
    showLabels(false);
    _rank = 0;
    sparkle(false);
    refreshHint();
}

// Clamps to 0..3; for example, stars 5 gives rank 3, and stars 2 gives star frames 1, 1, 0.
void LevelButton::_update_rank(std::int32_t stars, std::int32_t silent) {
    _rank = std::clamp(stars, 0, MAX_STARS);
    for (std::int32_t i = 0; i < MAX_STARS; ++i)
        _stars[static_cast<std::size_t>(i)]->frame(i < _rank ? 1 : 0);
    refreshHint();
    if (!silent) GameEvents::rank_changed->raise(this);
}

std::int32_t LevelButton::onClick() {
    choose();
    return 0;
}

void LevelButton::choose() {
    _choice.level = _level;
    GameEvents::level_button->raise(&_choice);
}

std::int32_t LevelButton::onCompleteClosed(TIntBox* level, FEvent*) {
    // Opens only for the level just before this one: closing level 7's dialog opens button 8.
    // Stars already stored for the level are then shown silently.
    if (!level || level->_value + 1 != _level || _open) return 0;
    open();
    // A profile may hold stars for a level past a gap: they show once it
    // opens.
    if (const TOptions* options = TOptions::instance())
        if (const std::int32_t stored = options->starsOf(_level); stored > _rank)
            _update_rank(stored, 1);
    return 0;
}

// Only the button whose level was reset listens for wins; every other button drops its complete
// binding. The flag keeps hold and unhold from repeating.
std::int32_t LevelButton::onReset(TIntBox* level, FEvent*) {
    const bool mine = level && level->_value == _level;
    if (mine && !_listens_complete) _eh_complete->unhold();
    if (!mine && _listens_complete) _eh_complete->hold();
    _listens_complete = mine;
    return 0;
}

// Stars only ever rise. After one win the button stops listening until onReset names its level
// again.
std::int32_t LevelButton::onComplete(TLevelScore* score, FEvent*) {
    if (!score || score->level != _level) return 0;
    if (score->stars > _rank) _update_rank(score->stars, 0);
    _eh_complete->hold();
    _listens_complete = false;
    return 0;
}

bool LevelButton::awaitsCompletion() const {
    return _listens_complete;
}

// --- sparkles

void LevelButton::sparkle(bool on) {
    // The frame follows `on` even when there is no period.
    if (_spr_frame) _spr_frame->setAlpha(on ? 1.0f : 0.0f);
    if (!_period) return;
    // A running period is not restarted, so repeated sparkle(true) calls keep the current rhythm.
    if (on && !_period->isRunning())
        _period->start();
    else if (!on)
        _period->stop();
}

bool LevelButton::isSparkling() const {
    return _period && _period->isRunning();
}

std::int32_t LevelButton::onTick() {
    for (const Sparkle& s : SPARKLES) {
        // Each sparkle picks one of the three particle images at random (index 0..2).
        const auto pick = platform::randomInt(0, static_cast<std::int32_t>(_particles.size()) - 1);
        particle(_particles[static_cast<std::size_t>(pick)], s.color, s.peak);
    }
    return 0;
}

void LevelButton::particle(platform::Image* image, std::int32_t color, float peak) {
    if (!image || !_area) return;
    TSprite* spark = TGui::create()->particle(image, 0, 0, this);
    _area->place(spark);
    if (color >= 0) spark->colorFromInt(color);
    // A sparkle lives between 0.52 and 0.777 s.
    pfx_frame(tw, spark, peak, between(0.52f, 0.777f));
}

// Each alpha phase takes half of d: with d = 0.6, the alpha rises to its peak over 0.3 s, then
// falls to 0.07 over 0.3 s. freeTargetWhenFree is why ending the tweens also removes the sparkles.
void LevelButton::pfx_frame(TweenMaker* maker, TSprite* sprite, float peak, float d) {
    sprite->setAlpha(0.0f);
    maker->target(sprite)
        ->pack()
        ->MoveRadial(between(45.0f, 135.0f), between(2.0f, 10.0f), d)
        ->seq()
        ->AlphaFromTo(0.0f, peak, d * 0.5f)
        ->AlphaTo(0.07f, d * 0.5f)
        ->x()
        ->x()
        ->freeTargetWhenFree()
        ->run();
}

// --- questions

std::int32_t LevelButton::stateFrame() const {
    // Returns 0 when there are no state pictures, for example after teardown.
    return _states[0] ? _states[0]->_img_frame : 0;
}

// Returns 0 for an index outside 0..2 or a missing star.
std::int32_t LevelButton::starFrame(std::int32_t i) const {
    return i >= 0 && i < MAX_STARS && _stars[static_cast<std::size_t>(i)]
               ? _stars[static_cast<std::size_t>(i)]->_img_frame
               : 0;
}
