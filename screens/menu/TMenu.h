#pragma once

#include "framework/display/Node.h"
#include "framework/events/Binding.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pooled.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BTween;
class BitmapFont;
class Button;
class FHandler;
class ImageButton;
class Period;
class PowerButton;
class RandomBitmapArea;
class TMouseDownOnTextField;
class TSprite;
class TTextField;
class TweenMaker;
namespace platform {
class Image;
}

// The main menu: the start screen of the game. Behind it the animated lake
// (MenuBackground); at the top a ribbon with the title picture, the greeting
// "Welcome, <player>" and the profiles button; at the bottom an arched bar
// with Play, Levels, Options, HELP and Exit. A small dragon hides near the
// title.
//
// One menu exists for the whole run (TMenu::instance()). It is a screen node
// under the application's root, drawn in the screen layer; its coordinates
// run from the top of the screen, centred horizontally. The buttons do not
// open the dialogs themselves: they raise the requests of GameEvents, and
// Play is bound by the game screen, whose show hides the menu and whose
// hide brings it back.
class TMenu : public Node {
public:
    // Builds the single menu (hidden) with its background, and the game's
    // dialogs. The resources and TGui must be loaded.
    static TMenu* create();
    static TMenu* instance() { return _instance.get(); }
    // Takes the menu and its background down (tests, end of run).
    static void destroy();
    // Whether the menu shows itself when the game starts (`--level` starts
    // straight into a level and leaves it hidden). Kept across create().
    static void showAtStart(bool on) { _show_at_start = on; }

    TMenu();
    ~TMenu() override;

    // The greeting becomes "Welcome, " + name ("Newcomer" for no name).
    void setPlayer(const std::string& name);
    // The name the greeting shows.
    const std::string& greetedName() const { return _greeted; }

    // --- event handlers
    // The hidden dragon: with a Shift key held, or while this player has not
    // found it yet, marks it found and asks for the secret dialog.
    std::int32_t onRoar();
    // Start of the game: shows the menu, follows the game screen and greets
    // the current player.
    std::int32_t onStart();
    // The show animation is over: with no player yet, asks for the
    // new-player dialog.
    std::int32_t onShowEnd();
    // The name the new-player dialog gave on a first start: greets it and
    // makes that profile the current one.
    std::int32_t onFirstPlayer(const std::string& name);
    // The options store loaded a profile: the greeting follows the player.
    std::int32_t onProfile();
    // Sparkles around the Play button.
    std::int32_t onTick();
    std::int32_t onGameShow();
    std::int32_t onGameHide();
    std::int32_t onResize();
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    std::int32_t onHide(ObjectFree* sender, FEvent* event) override;

    // A sparkle of `image` added as light to `layer` (none: the Play
    // button's layer).
    TSprite* particle(platform::Image* image, DisplayObjectContainer* layer = nullptr);
    // A sparkle's life on `maker`: it drifts up to 7 px upwards at 45-135
    // degrees over `d` seconds while its alpha goes 0 -> peak -> 0.07, and is
    // freed at the end.
    static BTween* pfx_frame(TweenMaker* maker, TSprite* sprite, float peak, float d);

    // --- fields, in their declared order
    platform::Image* imgBottom = nullptr;
    platform::Image* imgBnProfiles = nullptr;
    platform::Image* _img_bn_big = nullptr;
    platform::Image* _img_bn_mid = nullptr;
    platform::Image* _img_title = nullptr;
    BitmapFont* _fnt_bn_big = nullptr;
    BitmapFont* _fnt_bn_mid = nullptr;
    PowerButton* bn_play = nullptr;
    platform::Image* imgButtonFrame = nullptr;
    RandomBitmapArea* _area = nullptr;
    Period* _period = nullptr;
    std::array<platform::Image*, 3> _particles{};
    PowerButton* bn_levels = nullptr;
    PowerButton* bn_help = nullptr;
    PowerButton* bn_options = nullptr;
    PowerButton* bn_exit = nullptr;
    TSprite* ribbon = nullptr;
    TSprite* title_pic = nullptr;
    ImageButton* bn_profiles = nullptr;
    BitmapFont* fntPlayer = nullptr;
    TTextField* fldWelcome = nullptr;
    TMouseDownOnTextField* profile_name_mdn = nullptr;
    TSprite* panel_btm = nullptr;
    TSprite* panel_btm_gui = nullptr;
    TSprite* panel_btm_popups = nullptr;
    TSprite* layer_bgn = nullptr;
    TweenMaker* tw = nullptr;
    ImageButton* bn_hidden_dragon = nullptr;
    // Right and left Shift.
    std::array<std::int32_t, 2> keys{161, 160};

    // Where things rest, in menu coordinates.
    static constexpr float RIBBON_Y = 120.0f;
    static constexpr float RIBBON_OUT_Y = -200.0f;
    static constexpr float WELCOME_Y = 52.0f;
    static constexpr float PLAY_Y = -103.0f;
    static constexpr float DRAGON_X = 7.0f, DRAGON_Y = 38.0f;
    static constexpr float SHOW_TIME = 0.43f;
    static constexpr float HIDE_MOVE_TIME = 0.34f;
    static constexpr float SPARKLE_PERIOD = 0.151f;

    // The bottom bar's resting y and its y below the screen.
    float barY() const;
    float barOutY() const;

private:
    void build();
    void buildButtons();
    void buildRibbon();
    void bindRequests();
    // The running show or hide animation (one at a time).
    void animate(bool showing);
    std::int32_t onFadeFree();
    std::int32_t onHideFadeEnd();
    // Raises `event` (a GameEvents request).
    void request(Event<void>* event);
    std::int32_t onBnPlay();
    std::int32_t onBnLevels();
    std::int32_t onBnHelp();
    std::int32_t onBnOptions();
    std::int32_t onBnExit();
    std::int32_t onBnProfiles();
    std::int32_t onKeyPlay();
    std::int32_t onKeyOptions();
    std::int32_t onKeyHelp();
    void keep(FHandler* handler) { _bindings.keep(handler); }

    static inline std::unique_ptr<TMenu> _instance;
    static inline bool _show_at_start = true;
    std::string _greeted;
    BTween* _fade = nullptr;
    bool _tearing_down = false;
    bool _following_game = false;
    Bindings _bindings;
    std::vector<Pooled<KeyClick>> _keys;
};
