/*
 * Builds and runs the main menu as a single node. It holds a background layer, a ribbon with the
 * title, the player's greeting and a profiles button, and a bottom bar with five buttons, their
 * hints and sparkles rising from the Play button. Buttons and the Enter, Esc and F1 keys only
 * raise application-wide GameEvents requests, which the dialogs made by createMenuDialogs answer.
 * The menu hides while the game screen shows and returns when it hides, fading with tweens on the
 * application's update. It keeps its greeting in step with the options store's current player.
 */
#include "screens/menu/TMenu.h"

#include "audio/Sounds.h"
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/input/TMouseDownOnTextField.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "framework/ticks/Period.h"
#include "framework/ticks/RandomBitmapArea.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "puzzle/game/TGame.h"
#include "screens/menu/MenuBackground.h"
#include "screens/menu/MenuDialogs.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_Button.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/UIRec.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <cmath>

namespace {

namespace texts {
const std::string WELCOME = "Welcome, ";
const std::string NEWCOMER = "Newcomer";
const std::string PRESS = "Press ";
} // namespace texts

// The title picture's middle in the ribbon: its lettering sits above the
// greeting.
constexpr float TITLE_Y = -30.0f;
// The bar's buttons, from the bar's middle.
constexpr float LEVELS_Y = -41.0f;
constexpr float OPTIONS_Y = 9.0f;
constexpr float HELP_Y = 59.0f;
constexpr float EXIT_Y = 113.0f;
// Below the greeting.
constexpr float PROFILES_GAP = 25.0f;
// Pixels of the Play button's mask that sparkles may start from.
constexpr float MASK_ALPHA = 0.5f;
constexpr float SPARKLE_PEAK = 0.52f;
// -1 leaves a sparkle in its image's own colour; onTick tints only for values of 0 or more.
constexpr std::int32_t SPARKLE_TINTS[3] = {0xFFEE00, 0x00AAFF, -1};

float randomBetween(float lo, float hi) {
    return lo + platform::randomFloat() * (hi - lo);
}

} // namespace

TMenu::TMenu() = default;

TMenu::~TMenu() = default;

// Later calls return the first menu. build must come before bindRequests, whose bindings need the
// built buttons; the dialogs come last, once the menu is complete.
TMenu* TMenu::create() {
    if (_instance) return _instance.get();
    _instance = std::make_unique<TMenu>();
    TMenu* menu = _instance.get();
    menu->_isExist = 1;
    menu->_init();
    Node::init(menu, APP::root, APP::layer, 0);
    // The menu ends its hiding itself, when its fade-out is over.
    menu->_eh_hide_to_hideend->hold();
    menu->pos(0, -APP::center_y);
    // Sparkles live on the menu's own update (they rest while it is hidden)
    // and go with the menu.
    menu->tw = TweenMaker::create(menu->update.get())->AddFree(&menu->_free);
    menu->build();
    MenuBackground::create(menu);
    menu->bindRequests();
    menu->keep(APP::start->bind<&TMenu::onStart>(menu));
    menu->keep(APP::resize->bind<&TMenu::onResize>(menu));
    if (TOptions* options = TOptions::instance())
        menu->keep(options->load_profile.bind<&TMenu::onProfile>(menu));
    createMenuDialogs(menu);
    return menu;
}

void TMenu::destroy() {
    TMenu* menu = _instance.get();
    if (!menu) return;
    // Set first, so that the show and hide handlers raised while nodes are freed start no new
    // fade.
    menu->_tearing_down = true;
    // Bindings and key handlers are dropped before anything is freed, so no event reaches a freed
    // button.
    menu->_bindings.clear();
    menu->_keys.clear();
    if (menu->_fade) menu->_fade->poolFree();
    // The background goes before the layers are cleared; its picture is freed with layer_bgn when
    // it sits there.
    MenuBackground::destroy();
    freeAndNull(menu->profile_name_mdn);
    freeAndNull(menu->_period);
    freeAndNull(menu->_area);
    // The buttons are nodes of the menu, not only pictures in its layers.
    for (PowerButton** button :
         {&menu->bn_play, &menu->bn_levels, &menu->bn_options, &menu->bn_help, &menu->bn_exit})
        freeAndNull(*button);
    freeAndNull(menu->bn_profiles);
    freeAndNull(menu->bn_hidden_dragon);
    // Every sparkle's tween goes with the menu's `_free`, then the layers.
    if (menu->update) menu->_pool_clear();
    freeAndNull(menu->tw);
    _instance.reset();
}

void TMenu::build() {
    TGui* gui = TGui::create();
    const TRes& res = TRes::instance();
    imgBottom = res.image("menu-bar");
    imgBnProfiles = res.image("bn-profiles");
    _img_bn_big = res.image("button-a");
    _img_bn_mid = res.image("button-a-170x42");
    _img_title = res.image("title");
    _fnt_bn_big = res.font("button_36");
    _fnt_bn_mid = res.font("button_24");
    imgButtonFrame = res.image("button-a-mask");
    _particles = {res.image("sparkle-round-2-glow-3-16px"), res.image("sparkle-round-4-glow-16"),
                  res.image("sparkle-round-1px-glow-1px")};
    fntPlayer = res.font("dlg_24");

    // Back to front: the lake, the ribbon, the bar, the dragon.
    layer_bgn = TSprite::create();
    addChild(layer_bgn);
    buildRibbon();
    panel_btm = TSprite::create(imgBottom);
    addChild(panel_btm);
    // The bar sits at barY, flush with the bottom edge; animate later moves it between barOutY and
    // here.
    panel_btm->pos(0, barY());
    panel_btm_gui = TSprite::create();
    panel_btm->addChild(panel_btm_gui);
    panel_btm_popups = TSprite::create();
    panel_btm->addChild(panel_btm_popups);
    buildButtons();

    // The dragon is a child of the menu itself, outside the bar, and has no hint.
    bn_hidden_dragon = gui->img_btn(this, this, res.image("bn-ee"), DRAGON_X, DRAGON_Y);
    // A secret makes no sound when found by the pointer; the dragon roars
    // when clicked.
    Sounds::setWidgetSound(bn_hidden_dragon->_button->uiOver.get(), "empty");
    Sounds::setWidgetSound(bn_hidden_dragon->_button->uiClick.get(), "empty");
    Sounds::attachDragon(bn_hidden_dragon->click);
    keep(bn_hidden_dragon->click->bind<&TMenu::onRoar>(this));
    // Options and Exit click like switches; the menu music plays while the
    // menu is up.
    Sounds::setWidgetSound(bn_options->_pn_button->uiClick.get(), "switch");
    Sounds::setWidgetSound(bn_exit->_pn_button->uiClick.get(), "switch");
    Sounds::attachMenu(&show, &hide);
}

void TMenu::buildRibbon() {
    TGui* gui = TGui::create();
    ribbon = TSprite::create();
    addChild(ribbon);
    ribbon->pos(0, RIBBON_Y);
    title_pic = TSprite::create(_img_title);
    ribbon->addChild(title_pic);
    title_pic->pos(0, TITLE_Y);
    fldWelcome =
        gui->add_label(ribbon, fntPlayer, 0, WELCOME_Y, texts::WELCOME + texts::NEWCOMER, 0);
    _greeted.clear();
    // The profiles button sits PROFILES_GAP below the greeting's bottom, rounded down: with
    // WELCOME_Y at 40 and a 27-pixel label, it lands at 67 + 25 = 92.
    const float profiles_y =
        std::floor(WELCOME_Y + static_cast<float>(fldWelcome->height())) + PROFILES_GAP;
    bn_profiles = gui->img_btn(this, ribbon, imgBnProfiles, 0, profiles_y);
    gui->btn_hint_btm(bn_profiles, ribbon, "Profiles");
    // A mouse press on the greeting text opens the profiles dialog, as the button does.
    profile_name_mdn =
        TMouseDownOnTextField::Create(fldWelcome, FHandler::create<&TMenu::onBnProfiles>(this));
}

void TMenu::buildButtons() {
    TGui* gui = TGui::create();
    // The middle-size buttons share one image and font and differ only in label and height.
    const auto middle = [&](const std::string& label, float y) {
        return gui->btn(this, panel_btm_gui, _img_bn_mid, _fnt_bn_mid, label, 0, y);
    };
    bn_play = gui->btn(this, panel_btm_gui, _img_bn_big, _fnt_bn_big, "Play", 0, PLAY_Y);
    bn_levels = middle("Levels", LEVELS_Y);
    bn_options = middle("Options", OPTIONS_Y);
    bn_help = middle("HELP", HELP_Y);
    bn_exit = middle("Exit", EXIT_Y);
    gui->btn_hint_right(bn_play, panel_btm_popups, "Play", texts::PRESS + "Enter");
    gui->btn_hint_right(bn_levels, panel_btm_popups, "Select level");
    gui->btn_hint_right(bn_options, panel_btm_popups, "Options", texts::PRESS + "Esc");
    gui->btn_hint_right(bn_help, panel_btm_popups, "Show help", texts::PRESS + "F1");
    gui->btn_hint_right(bn_exit, panel_btm_popups, "Exit game");

    // Sparkles rise from the Play button's rim.
    _area = RandomBitmapArea::create(imgButtonFrame, 0, MASK_ALPHA);
    // The mask's handle is subtracted so the mask's pixels line up with the Play button's pixels
    // in panel_btm_gui, where particle adds sparkles by default.
    if (_area && imgButtonFrame)
        _area->setHandle(bn_play->_x - imgButtonFrame->handleX(),
                         bn_play->_y - imgButtonFrame->handleY());
    // The period owns its tick handler.
    _period = Period::create(update.get(), SPARKLE_PERIOD,
                             FHandler::create<&TMenu::onTick>(this)->auto_());
    _period->start();
}

void TMenu::bindRequests() {
    keep(bn_play->click->bind<&TMenu::onBnPlay>(this));
    keep(bn_levels->click->bind<&TMenu::onBnLevels>(this));
    keep(bn_help->click->bind<&TMenu::onBnHelp>(this));
    keep(bn_options->click->bind<&TMenu::onBnOptions>(this));
    keep(bn_exit->click->bind<&TMenu::onBnExit>(this));
    keep(bn_profiles->click->bind<&TMenu::onBnProfiles>(this));
    // Each key raises its button's click event, so Enter, Esc and F1 run the same handlers as a
    // mouse click.
    _keys.emplace_back(KeyClick::c<&TMenu::onKeyPlay>(this, KeyCode::ENTER, this));
    _keys.emplace_back(KeyClick::c<&TMenu::onKeyOptions>(this, KeyCode::ESC, this));
    _keys.emplace_back(KeyClick::c<&TMenu::onKeyHelp>(this, KeyCode::F1, this));
}

float TMenu::barY() const {
    // The bar's centre sits half its height above the bottom edge: APP::height 720 and a 160-pixel
    // bar give 640.
    const float half = imgBottom ? static_cast<float>(imgBottom->height()) * 0.5f : 0.0f;
    return static_cast<float>(APP::height) - half;
}

float TMenu::barOutY() const {
    const float half = imgBottom ? static_cast<float>(imgBottom->height()) * 0.5f : 0.0f;
    // Mirror of barY: the bar's top touches the bottom edge, fully off screen; the same numbers
    // give 800.
    return static_cast<float>(APP::height) + half;
}

// --- start, players and the game screen

std::int32_t TMenu::onStart() {
    // The game screen may not exist when the menu is made, so it is followed here, and only once
    // however often start is raised.
    if (TGame* game = TGame::instance(); game && !_following_game) {
        _following_game = true;
        keep(game->show.bind<&TMenu::onGameShow>(this));
        keep(game->hide.bind<&TMenu::onGameHide>(this));
    }
    if (const TOptions* options = TOptions::instance(); options && !options->player.empty())
        setPlayer(options->player);
    if (_show_at_start) show.raise(this);
    return 0;
}

void TMenu::setPlayer(const std::string& name) {
    // _greeted remembers the greeted name, empty included, so onProfile can skip a profile load
    // that changes nothing.
    _greeted = name;
    if (fldWelcome) fldWelcome->text(texts::WELCOME + (name.empty() ? texts::NEWCOMER : name));
}

std::int32_t TMenu::onShowEnd() {
    const TOptions* options = TOptions::instance();
    // Runs when the show fade ends: with no player yet, the new-player dialog is requested.
    if (options && options->player.empty()) GameEvents::show_new_player->raise();
    return 0;
}

// A name already known is not added again; addPlayer below 0 means the store refused it. The
// greeting is set before the store switches player, so if that switch raises load_profile,
// onProfile finds _greeted already equal and does nothing.
std::int32_t TMenu::onFirstPlayer(const std::string& name) {
    TOptions* options = TOptions::instance();
    if (!options) return 0;
    // A name the store refuses leaves things as they were; the store says
    // why on standard output.
    if (options->indexOfPlayer(name) < 0 && options->addPlayer(name) < 0) return 0;
    setPlayer(name);
    options->setPlayer(name);
    return 0;
}

std::int32_t TMenu::onProfile() {
    const TOptions* options = TOptions::instance();
    if (options && options->player != _greeted) setPlayer(options->player);
    return 0;
}

std::int32_t TMenu::onRoar() {
    TOptions* options = TOptions::instance();
    // Holding either key in keys shows the secret on every click. Without one, only the first find
    // shows it, after which options->roar stays 1. With no options store, every click shows it.
    const bool shift = APP::keyboard && APP::keyboard->is_pressed_any({keys[0], keys[1]});
    const bool found = options && options->roar;
    if (!shift && found) return 0;
    if (options) options->roar = 1;
    GameEvents::show_secret->raise();
    return 0;
}

std::int32_t TMenu::onGameShow() {
    // The menu steps aside for the game screen and returns in onGameHide.
    hide.raise(this);
    return 0;
}

std::int32_t TMenu::onGameHide() {
    show.raise(this);
    return 0;
}

std::int32_t TMenu::onResize() {
    pos(0, -APP::center_y);
    // While a fade runs, the tween owns the bar's position, so only the node and the background
    // follow the resize.
    if (panel_btm && !_fade) panel_btm->pos(0, barY());
    if (MenuBackground* background = MenuBackground::instance()) background->place();
    return 0;
}

// --- requests

void TMenu::request(Event<void>* event) {
    event->raise();
}

std::int32_t TMenu::onBnPlay() {
    request(GameEvents::play_next.get());
    return 0;
}

std::int32_t TMenu::onBnLevels() {
    request(GameEvents::show_levels.get());
    return 0;
}

std::int32_t TMenu::onBnHelp() {
    request(GameEvents::show_help.get());
    return 0;
}

std::int32_t TMenu::onBnOptions() {
    request(GameEvents::show_options.get());
    return 0;
}

std::int32_t TMenu::onBnExit() {
    request(GameEvents::confirm_exit.get());
    return 0;
}

std::int32_t TMenu::onBnProfiles() {
    request(GameEvents::show_profiles.get());
    return 0;
}

std::int32_t TMenu::onKeyPlay() {
    bn_play->click->raise(bn_play);
    return 0;
}

std::int32_t TMenu::onKeyOptions() {
    bn_options->click->raise(bn_options);
    return 0;
}

std::int32_t TMenu::onKeyHelp() {
    bn_help->click->raise(bn_help);
    return 0;
}

// --- show and hide

std::int32_t TMenu::onShow(ObjectFree* sender, FEvent* event) {
    // The base handler runs first, then the fade; during destroy no fade starts.
    Node::onShow(sender, event);
    if (!_tearing_down) animate(true);
    return 0;
}

std::int32_t TMenu::onHide(ObjectFree* sender, FEvent* event) {
    Node::onHide(sender, event);
    if (!_tearing_down) animate(false);
    return 0;
}

void TMenu::animate(bool showing) {
    // A running fade is stopped first. Stopping may already free it and clear _fade through
    // onFadeFree, hence the second check.
    if (_fade) {
        _fade->stop.raise(_fade);
        if (_fade) _fade->poolFree();
    }
    // On the application's update: the menu's own stops while it is hidden.
    TweenMaker* maker = TweenMaker::create(APP::update.get());
    if (showing) {
        const float bar_y = barY();
        // Fades the menu in while the bar rises from barOutY and the ribbon slides in from
        // RIBBON_OUT_Y, both eased over SHOW_TIME; onShowEnd follows.
        maker->pack()
            ->target(this)
            ->AlphaFromTo(0, 1.0f, SHOW_TIME)
            ->target(panel_btm)
            ->MoveFromTo(0, barOutY(), 0, bar_y, SHOW_TIME, QuartInOut::instance())
            ->target(ribbon)
            ->MoveFromTo(0, RIBBON_OUT_Y, 0, RIBBON_Y, SHOW_TIME, QuartInOut::instance())
            ->x()
            ->whenEnd(FHandler::create<&TMenu::onShowEnd>(this)->auto_());
    } else {
        // Fades out over SHOW_TIME while the bar and ribbon slide out over HIDE_MOVE_TIME. Only
        // when the tween ends does onHideFadeEnd raise hideEnd, which create held back.
        maker->pack()
            ->target(this)
            ->AlphaTo(0, SHOW_TIME)
            ->target(panel_btm)
            ->MoveTo(0, barOutY(), HIDE_MOVE_TIME, QuadOut::instance())
            ->target(ribbon)
            ->MoveTo(0, RIBBON_OUT_Y, HIDE_MOVE_TIME, QuadOut::instance())
            ->x()
            ->whenEnd(FHandler::create<&TMenu::onHideFadeEnd>(this)->auto_());
    }
    // _fade is cleared through onFadeFree when the running tween is freed. The maker itself is
    // freed at once, while the tween that run returned lives on.
    maker->whenFree(FHandler::create<&TMenu::onFadeFree>(this)->auto_());
    _fade = maker->run();
    maker->free();
}

std::int32_t TMenu::onFadeFree() {
    _fade = nullptr;
    return 0;
}

std::int32_t TMenu::onHideFadeEnd() {
    hideEnd.raise(this);
    return 0;
}

// --- sparkles

TSprite* TMenu::particle(platform::Image* image, DisplayObjectContainer* layer) {
    TSprite* spark = TSprite::create(image);
    spark->blend(platform::LIGHTBLEND);
    (layer ? layer : panel_btm_gui)->addChild(spark);
    return spark;
}

std::int32_t TMenu::onTick() {
    if (!_area) return 0;
    // Each tick makes 3 rounds of 3 sparkles, 9 in all: one per SPARKLE_TINTS entry per round,
    // each from one of the three _particles images.
    for (std::int32_t round = 0; round < 3; ++round) {
        for (const std::int32_t tint : SPARKLE_TINTS) {
            platform::Image* image =
                _particles[static_cast<std::size_t>(platform::randomInt(0, 2))];
            TSprite* spark = particle(image);
            if (tint >= 0) spark->colorFromInt(tint);
            _area->place(spark);
            // Each sparkle lives 0.777 to 1 second and fades in to SPARKLE_PEAK.
            pfx_frame(tw, spark, SPARKLE_PEAK, randomBetween(0.777f, 1.0f));
        }
    }
    return 0;
}

BTween* TMenu::pfx_frame(TweenMaker* maker, TSprite* sprite, float peak, float d) {
    // One draw per statement: arguments are evaluated in an order each
    // compiler picks, and a seed must give the same sparkles with every one.
    const float distance = randomBetween(0.0f, 7.0f);
    const float angle = randomBetween(45.0f, 135.0f);
    // The sprite drifts 0 to 7 units toward an angle of 45 to 135. It fades in to peak over the
    // first half and down to 0.07 over the second, and is freed with the tween.
    return maker->target(sprite)
        ->pack()
        ->MoveRadial(angle, distance, d)
        ->seq()
        ->AlphaFromTo(0, peak, d / 2)
        ->AlphaTo(0.07f, d / 2)
        ->x()
        ->x()
        ->freeTargetWhenFree()
        ->run();
}
