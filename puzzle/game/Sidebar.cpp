/*
 * Builds the game's sidebar, keeps it at the right edge, tears it down, and passes the level
 * record's questions on to its bars. create takes a Sidebar from its pool, adds the background,
 * places the strip, then creates the four bars, binds the game's wrong event to the error bar, and
 * adds the buttons and their sounds. teardown unbinds first, frees the buttons and the bars in
 * reverse order, and pushes the object back to the pool. particle places sprites on the game's
 * particle layer, converted into that layer's coordinates.
 */
#include "puzzle/game/Sidebar.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "puzzle/game/BarColors.h"
#include "puzzle/game/BarErrors.h"
#include "puzzle/game/BarHints.h"
#include "puzzle/game/BarStars.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/SidebarSounds.h"
#include "puzzle/game/TGame.h"

Sidebar* Sidebar::create(TGame* game) {
    Sidebar* bar = PoolOfSidebar::instance().pop();
    Node::init(bar, game->nodeGUI, game->lyrSidebar, 1);
    if (platform::Image* back = TRes::instance().image("sidebar")) {
        TSprite* background = TSprite::create(back);
        // The sprite is centred on its position, so half the image size puts its top-left corner
        // at the sidebar's origin.
        background->pos(back->width() * 0.5f, back->height() * 0.5f);
        bar->addChild(background);
    }
    // Places the strip once now; the resize binding below keeps it in place after that.
    bar->onResize();
    bar->_eh_resize = Binding(APP::resize->bind<&Sidebar::onResize>(bar));
    // In this order: fairies, lanterns, stars, colour layers.
    bar->bar_hints = BarHints::create(bar, bar);
    bar->bar_errors = BarErrors::create(bar, bar);
    bar->bar_stars = BarStars::create(bar, bar);
    bar->bar_colors = BarColors::create(bar, bar);
    // This must come after BarErrors::create. The handler belongs to the error bar, so a wrong
    // move reaches that bar directly.
    bar->_eh_wrong = Binding(game->wrong.bind<&BarErrors::onWrong>(bar->bar_errors));
    bar->buildButtons();
    // This runs last, because the sounds go to buttons of the bars created above.
    giveSidebarSounds(*bar);
    return bar;
}

void Sidebar::teardown() {
    // The handlers are unbound before anything is freed, so no event reaches the bars while they
    // go. The bars then go in the reverse of their creation order.
    _eh_wrong.reset();
    _eh_resize.reset();
    dropButtons();
    freeAndNull(bar_colors);
    freeAndNull(bar_stars);
    freeAndNull(bar_errors);
    freeAndNull(bar_hints);
    _pool_clear();
    PoolOfSidebar::instance().push(this);
}

std::int32_t Sidebar::onResize() {
    // The strip keeps to the right edge; the game's origin is the screen
    // centre.
    pos(APP::center_x - WIDTH, -APP::center_y);
    return 0;
}

void Sidebar::load_state(const LevelSerializer* state) {
    bar_stars->load_state(state);
    bar_errors->load_state(state);
    bar_hints->load_state(state);
}

std::int32_t Sidebar::isHintAvailable(std::int32_t index) const {
    // Inverts the hint bar's answer: a hint index is available exactly while its hint is unused.
    return bar_hints->isHintUsed(index) ? 0 : 1;
}

std::int32_t Sidebar::numUsedHints() const {
    return bar_hints->num_used();
}

std::int32_t Sidebar::isMistake(std::int32_t index) const {
    return bar_errors->is_error_at(index);
}

std::int32_t Sidebar::numMistakes() const {
    return bar_errors->num_errors();
}

TSprite* Sidebar::particle(platform::Image* image, DisplayObject* at) {
    TGame* game = GameModule::game;
    // With no game there is no particle layer, so nothing is created and null is returned.
    if (!game) return nullptr;
    TSprite* sprite = TSprite::create(image);
    // Subtracts the layer's absolute offset from the absolute position of `at`. For example, `at`
    // at (500, 300) on a layer at (400, 200) gives (100, 100). Without `at`, the sprite sits at
    // the layer's origin.
    sprite->pos(at ? at->_abs._x - game->lyrParticles->_abs._x : 0.0f,
                at ? at->_abs._y - game->lyrParticles->_abs._y : 0.0f);
    game->lyrParticles->addChild(sprite);
    return sprite;
}
