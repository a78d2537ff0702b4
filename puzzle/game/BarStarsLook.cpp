// How the star bar looks: three star switches one under the other, and the
// flight of a lost star.
#include "framework/display/TSprite.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/Move.h"
#include "framework/tweens/Rotate.h"
#include "framework/tweens/Scale.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "puzzle/game/BarStars.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/GameTweens.h"
#include "puzzle/game/Sidebar.h"
#include "puzzle/game/SidebarArt.h"
#include "puzzle/game/TGame.h"
#include "widgets/buttons/SwitchButton.h"

namespace {

// Inside the sidebar strip.
constexpr float STARS_X = 86.0f;
// Stars 0, 1 and 2 sit at y = 38, 73 and 108.
constexpr float FIRST_STAR_Y = 38.0f;
constexpr float STAR_STEP = 35.0f;
// Move, turn, growth and fade of the lost star all last this long, so they end together.
constexpr float DROP_TIME = 1.24f;

} // namespace

// Without the star image no switches are made; showStar and dropEffect pass over null slots.
void BarStars::buildLook() {
    _img_star = sidebar_art::image("game-star");
    _img_circle = sidebar_art::image("circle-144-04");
    _img_particle_a = sidebar_art::image("sparkle-star-4-24px");
    _img_particle_b = sidebar_art::image("sparkle-round-2-glow-3-16px");
    if (!_img_star) return;
    for (std::int32_t i = 0; i < NUM_STARS; ++i) {
        // The bar is both the node and the display container of its stars.
        SwitchButton* star = SwitchButton::create(this, this, sidebar_art::switchStates(_img_star),
                                                  1, STARS_X, FIRST_STAR_Y + STAR_STEP * i);
        // The player cannot switch a star.
        star->set_toggle_limit(0, 0);
        // The star's own slot number.
        star->_index = i;
        _stars[static_cast<std::size_t>(i)] = star;
        // The pop-up hangs on the bar's parent, with its tail 2 px left of the star: a 30 px star
        // gives x = 86 - 15 - 2 = 69. Its pointer is not kept.
        sidebar_art::hintLeft(star, parent, STARS_X - _img_star->width() * 0.5f - 2.0f,
                              FIRST_STAR_Y + STAR_STEP * i, sidebar_texts::STARS[i]);
    }
}

void BarStars::dropLook() {
    for (SwitchButton*& star : _stars)
        freeAndNull(star);
}

// Held 1 lights the star and 0 switches it off.
void BarStars::showStar(std::int32_t index) {
    if (SwitchButton* star = _stars[static_cast<std::size_t>(index)])
        star->switchTo(_held[static_cast<std::size_t>(index)]);
}

// Plays only when the star switch, the game and the sidebar all exist. Every tween is driven by
// the game's update event.
void BarStars::dropEffect(std::int32_t index) {
    SwitchButton* star = _stars[static_cast<std::size_t>(index)];
    TGame* game = GameModule::game;
    Sidebar* sidebar = GameModule::sidebar;
    if (!star || !game || !sidebar) return;
    UpdateEvent* update = game->update.get();

    // A flash where the star was.
    if (TSprite* flash = sidebar->particle(_img_circle, star)) {
        flash->blend(4);
        flash->colorFromInt(0xFFE9A0);
        flash->setScale(0.15f, 0.15f);
        // The flash grows from 0.15 to 0.7 while fading from 0.9 to nothing, both over 0.45 s.
        // Only the fade frees it.
        tieToGame(Scale::too(flash, 0.7f, 0.7f, 0.45f, QuadOut::instance(), update), flash)->run();
        freeTargetAtEnd(tieToGame(Alpha::FromTo(flash, 0.9f, 0.0f, 0.45f, nullptr, update), flash),
                        flash)
            ->run();
    }
    // The star itself rises, turns and fades away.
    if (TSprite* lost = sidebar->particle(_img_star, star)) {
        // The lost star flies up and to the left: 60 to 140 px left and 90 to 160 px up.
        const float dx = randomBetween(-140.0f, -60.0f);
        const float dy = randomBetween(-160.0f, -90.0f);
        tieToGame(Move::by(lost, dx, dy, DROP_TIME, QuadIn::instance(), update), lost)->run();
        tieToGame(Rotate::by(lost, randomBetween(-200.0f, 200.0f), DROP_TIME, nullptr, update),
                  lost)
            ->run();
        tieToGame(Scale::too(lost, 1.8f, 1.8f, DROP_TIME, nullptr, update), lost)->run();
        // Freeing the sprite hangs on the fade alone; it shares DROP_TIME with the other three
        // tweens, so none outlives it.
        freeTargetAtEnd(
            tieToGame(Alpha::FromTo(lost, 1.0f, 0.0f, DROP_TIME, QuadIn::instance(), update), lost),
            lost)
            ->run();
    }
    // Sparkles scatter from it.
    for (std::int32_t i = 0; i < 10; ++i) {
        // Even i takes _img_particle_b and odd i takes _img_particle_a. i = 0, 3, 6 and 9 get the
        // second colour.
        TSprite* spark = sidebar->particle(i % 2 ? _img_particle_a : _img_particle_b, star);
        // When the sidebar gives no sprite the burst ends early, with fewer than ten sparks.
        if (!spark) break;
        spark->blend(4);
        spark->colorFromInt(i % 3 ? 0xFFF0A8 : 0xFFFFFF);
        const float size = randomBetween(0.4f, 0.9f);
        spark->setScale(size, size);
        const float life = randomBetween(0.5f, 1.0f);
        // One draw per statement: arguments are evaluated in an order each
        // compiler picks, and a seed must give the same burst with every one.
        const float dy = randomBetween(-90.0f, 30.0f);
        // Sparks go mostly up and a little left: dy from -90 to 30, dx from -70 to 40.
        const float dx = randomBetween(-70.0f, 40.0f);
        tieToGame(Move::by(spark, dx, dy, life, QuadOut::instance(), update), spark)->run();
        freeTargetAtEnd(tieToGame(Alpha::Too(spark, 0.0f, life, QuadIn::instance(), update), spark),
                        spark)
            ->run();
    }
}
