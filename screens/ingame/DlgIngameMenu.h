#pragma once

#include "framework/display/FinalNode.h"
#include "framework/events/Binding.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"

#include <cstdint>
#include <vector>

class BitmapFont;
class FHandler;
class HorSlider;
class ImageButton;
class PowerButton;
class SwitchButton;
class TGame;
class TSprite;
class TTextField;
class TweenMaker;
namespace platform {
class Image;
}

// The in-game options and pause menu: switches for music, sound, automatic
// crossing of empty cells, full screen and the window width, the two volume
// sliders, and the ways out of the level in play (replay, level selection,
// main menu, help, credits, exit). The sidebar's options button and Esc (or
// the browser-stop key) on the game open it; Esc on the open menu closes it.
// Closing it asks the options store to save.
//
// A final node under the game's input node, drawn in the game's dialog
// layer: while it is shown the board and the sidebar get no input. Showing
// it does not pause the level in play.
class DlgIngameMenu : public FinalNode {
public:
    // The menu of `game` (made last, after the sidebar), hidden.
    static DlgIngameMenu* create(TGame* game);
    // The menu made by create(), null before and after free().
    static DlgIngameMenu* instance();
    void teardown() override;

    // The switches and sliders take the options without raising anything.
    std::int32_t onShow(ObjectFree* sender, FEvent* event) override;
    // Closing saves the options.
    std::int32_t onHide(ObjectFree* sender, FEvent* event) override;
    // The full-screen and wide-window switches follow the display mode; the
    // dimming follows the screen size.
    std::int32_t onResize();

    std::int32_t onOpenRequest();
    std::int32_t onBnContinue();
    std::int32_t onBnReplay();
    std::int32_t onBnMenu();
    std::int32_t onBnLevels();
    std::int32_t onBnHelp();
    std::int32_t onBnCredits();
    std::int32_t onBnExit();
    std::int32_t onBnMusicOn();
    std::int32_t onBnMusicOff();
    std::int32_t onBnSoundOn();
    std::int32_t onBnSoundOff();
    std::int32_t onBnAutoCrossOn();
    std::int32_t onBnAutoCrossOff();
    std::int32_t onBnFullscreenOn();
    std::int32_t onBnFullscreenOff();
    std::int32_t onBnWideWindowOn();
    std::int32_t onBnWideWindowOff();
    std::int32_t onMusicVolume(HorSlider* slider);
    std::int32_t onSoundVolume(HorSlider* slider);

    platform::Image* _img_dlg = nullptr;
    platform::Image* _img_slider_bn = nullptr;
    platform::Image* _img_slider = nullptr;
    BitmapFont* _font = nullptr;
    TTextField* _caption_fld = nullptr;
    // "Level 12: Dragon": the level in play, set whenever the menu shows.
    TTextField* _level_fld = nullptr;
    BitmapFont* _fnt_label = nullptr;
    platform::Image* _img_bn_big = nullptr;
    platform::Image* _img_bn_mid = nullptr;
    BitmapFont* _fnt_bn_big = nullptr;
    BitmapFont* _fnt_bn_mid = nullptr;
    SwitchButton* bn_fullscreen = nullptr;
    SwitchButton* bn_widewindow = nullptr;
    SwitchButton* bn_autocross = nullptr;
    SwitchButton* bn_sound = nullptr;
    SwitchButton* bn_music = nullptr;
    PowerButton* bn_continue = nullptr;
    PowerButton* bn_replay = nullptr;
    PowerButton* bn_levels = nullptr;
    PowerButton* bn_menu = nullptr;
    ImageButton* bn_help = nullptr;
    ImageButton* bn_credits = nullptr;
    ImageButton* bn_exit = nullptr;
    HorSlider* vol_sound = nullptr;
    HorSlider* vol_music = nullptr;
    // The show and hide animations run on the application's update: the
    // menu holds the game's own updates back while it is shown.
    TweenMaker* tw = nullptr;

private:
    // The window, the controls and their hints (DlgIngameMenuLayout.cpp).
    void build();
    void buildSwitches();
    void buildSliders();
    void buildButtons();
    // Handlers of the controls' events, freed before the controls.
    void keep(FHandler* handler) { _bindings.keep(handler); }

    TGame* _game = nullptr;
    TSprite* _dim = nullptr;
    TSprite* _window = nullptr;
    // Above every control of the window.
    TSprite* _lyr_hints = nullptr;
    Bindings _bindings;
    std::vector<Pooled<KeyClick>> _keys;
    // Set while the switches and sliders take the options (no events) and
    // while the menu is taken down (no saving).
    bool _quiet = false;
    bool _freeing = false;
};

using PoolOfDlgIngameMenu = Pool<DlgIngameMenu>;
