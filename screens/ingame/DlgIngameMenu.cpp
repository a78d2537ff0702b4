/*
 * Builds and drives the single in-game options menu. create() makes the node under the game's
 * input node, records it for instance(), builds the window, then wires the keys, the sidebar
 * button and the resize event. Most row buttons raise the node's hide event first and then pass
 * the request on as a game or application event. The switch and slider handlers check _quiet, so
 * onShow can load the stored options into the controls without raising those events again. onHide
 * saves the options unless teardown() has set _freeing, and teardown() finally returns the node to
 * its pool.
 */
#include "screens/ingame/DlgIngameMenu.h"

#include "screens/options/OptionControls.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyClick.h"
#include "framework/input/KeyCode.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/shell/APP.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "framework/tweens/TweenMaker.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"
#include "puzzle/game/GameModule.h"
#include "puzzle/game/Sidebar.h"
#include "puzzle/game/TGame.h"
#include "widgets/buttons/Button.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/slider/HorSlider.h"
#include "widgets/text/TTextField.h"

#include <algorithm>

namespace {

// Set by create(); teardown() clears it only while it still points at the node being taken down,
// so a newer menu's entry is kept.
DlgIngameMenu* g_menu = nullptr;

} // namespace

DlgIngameMenu* DlgIngameMenu::instance() {
    return g_menu;
}

DlgIngameMenu* DlgIngameMenu::create(TGame* game) {
    DlgIngameMenu* menu = FinalNode::create<DlgIngameMenu>(game->nodeGUI, game->lyrGUI, 0);
    g_menu = menu;
    menu->_game = game;
    menu->_quiet = false;
    menu->_freeing = false;
    // The tween maker must exist before build(), which hands tw to the window and caption
    // animations.
    menu->tw = TweenMaker::create(APP::update.get());
    menu->build();

    // The openers sit on the game's input node: an open dialog or the
    // picture view, final nodes under it, take Esc before they would.
    for (std::int32_t key : {KeyCode::ESC, KeyCode::NAV_STOP})
        menu->_keys.emplace_back(
            KeyClick::c<&DlgIngameMenu::onOpenRequest>(game->nodeGUI, key, menu));
    // F1 in play asks for the help of the level's kind, as it does on the menu.
    menu->_keys.emplace_back(
        KeyClick::c<&DlgIngameMenu::onBnHelp>(game->nodeGUI, KeyCode::F1, menu));
    // Bound only when the sidebar exists and has an options button; otherwise only the keys open
    // the menu.
    if (Sidebar* sidebar = GameModule::sidebar; sidebar && sidebar->bn_options)
        menu->keep(sidebar->bn_options->click->bind<&DlgIngameMenu::onOpenRequest>(menu));
    // These three keys sit on the menu node itself, so they act only while the menu takes input:
    // Esc here closes the menu, while Esc on the input node opens it.
    menu->_keys.emplace_back(KeyClick::c<&DlgIngameMenu::onBnContinue>(menu, KeyCode::ESC, menu));
    menu->_keys.emplace_back(KeyClick::c<&DlgIngameMenu::onBnReplay>(menu, KeyCode::F5, menu));
    menu->_keys.emplace_back(KeyClick::c<&DlgIngameMenu::onBnHelp>(menu, KeyCode::F1, menu));
    // Run once right away so the dimming and the display switches fit the screen before the first
    // showing.
    menu->keep(APP::resize->bind<&DlgIngameMenu::onResize>(menu));
    menu->onResize();
    return menu;
}

void DlgIngameMenu::teardown() {
    // Set first so that any hide raised while the menu is being taken down does not save the
    // options.
    _freeing = true;
    // Key clicks and control bindings go before the node's children are freed, so no handler is
    // left pointing at a freed control.
    _keys.clear();
    _bindings.clear();
    // The window and every control in it go with the node.
    _pool_clear();
    freeAndNull(tw);
    // The node goes back to the pool, so no pointer to a freed control may carry over into its
    // next use.
    bn_fullscreen = bn_widewindow = bn_autocross = bn_sound = bn_music = nullptr;
    bn_continue = bn_replay = bn_levels = bn_menu = nullptr;
    bn_help = bn_credits = bn_exit = nullptr;
    vol_sound = vol_music = nullptr;
    _caption_fld = _level_fld = nullptr;
    _dim = _window = _lyr_hints = nullptr;
    _game = nullptr;
    if (g_menu == this) g_menu = nullptr;
    PoolOfDlgIngameMenu::instance().push(this);
}

// --- show, hide, resize

std::int32_t DlgIngameMenu::onShow(ObjectFree* sender, FEvent* event) {
    FinalNode::onShow(sender, event);
    // Setting the switches and sliders may fire their events; the handlers ignore them while
    // _quiet is true.
    _quiet = true;
    option_controls::showStoredOptions(bn_music, bn_sound, bn_autocross, vol_music, vol_sound);
    _quiet = false;
    // Refreshed on each showing, since the level in play can change between showings.
    if (_level_fld && _game) _level_fld->text(_game->levelTitle());
    onResize();
    return 0;
}

std::int32_t DlgIngameMenu::onHide(ObjectFree* sender, FEvent* event) {
    FinalNode::onHide(sender, event);
    // Skipped during teardown(), which sets _freeing before anything is freed.
    if (!_freeing) GameEvents::save_options->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onResize() {
    option_controls::showDisplayMode(bn_fullscreen, bn_widewindow);
    if (_dim) {
        // The wider of the window and the layout width is used; for example, width 1280, layout
        // 1024 and height 720 give a scale of 640 by 360.
        const float w = static_cast<float>(std::max(APP::width, APP::layout_width));
        _dim->setScale(w / 2, static_cast<float>(APP::height) / 2);
    }
    return 0;
}

// --- buttons

std::int32_t DlgIngameMenu::onOpenRequest() {
    // Raising show runs onShow, which loads the stored options into the controls.
    show.raise(this);
    return 0;
}

std::int32_t DlgIngameMenu::onBnContinue() {
    hide.raise(this);
    return 0;
}

std::int32_t DlgIngameMenu::onBnReplay() {
    // The menu closes before the level restarts; after teardown _game is null and the replay is
    // skipped.
    hide.raise(this);
    if (_game) _game->replayLevel();
    return 0;
}

std::int32_t DlgIngameMenu::onBnMenu() {
    hide.raise(this);
    // The game screen goes too (the level stays saved for "play"), and the
    // main menu comes back when it has.
    if (TGame* game = GameModule::game) game->hide.raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnLevels() {
    hide.raise(this);
    // The menu closes first, and the level selection is then asked for through the application
    // event.
    GameEvents::show_levels->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnHelp() {
    // Unlike the row buttons, help leaves the menu open.
    GameEvents::show_help->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnCredits() {
    GameEvents::show_credits->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnExit() {
    // The menu is not hidden here, so onHide's save is not triggered by this path.
    APP::quit = 1;
    return 0;
}

// --- switches and sliders

std::int32_t DlgIngameMenu::onBnMusicOn() {
    // Ignored while onShow loads the stored options; the same holds for each switch handler below.
    if (!_quiet) GameEvents::music_on->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnMusicOff() {
    if (!_quiet) GameEvents::music_off->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnSoundOn() {
    if (!_quiet) GameEvents::sound_on->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnSoundOff() {
    if (!_quiet) GameEvents::sound_off->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnAutoCrossOn() {
    if (!_quiet) GameEvents::auto_cross_on->raise();
    return 0;
}

std::int32_t DlgIngameMenu::onBnAutoCrossOff() {
    if (!_quiet) GameEvents::auto_cross_off->raise();
    return 0;
}

// Either way the switcher toggles; the switch then shows the mode it chose
// (unchanged when no other mode can be opened).
std::int32_t DlgIngameMenu::onBnFullscreenOn() {
    // The switch is passed as the sender; onResize then makes both display switches show the mode
    // now in effect.
    APP::toggle_fullscreen->raise(bn_fullscreen);
    onResize();
    return 0;
}

std::int32_t DlgIngameMenu::onBnFullscreenOff() {
    // The switcher toggles either way, so turning the switch off does the same as turning it on.
    return onBnFullscreenOn();
}

std::int32_t DlgIngameMenu::onBnWideWindowOn() {
    // On passes 1 and off passes 0; onResize then sets both display switches to match the mode in
    // effect.
    option_controls::chooseWindowWidth(1);
    onResize();
    return 0;
}

std::int32_t DlgIngameMenu::onBnWideWindowOff() {
    option_controls::chooseWindowWidth(0);
    onResize();
    return 0;
}

std::int32_t DlgIngameMenu::onMusicVolume(HorSlider* slider) {
    // Like the switches, the sliders raise nothing while onShow sets their values.
    if (!_quiet) option_controls::raiseVolume(GameEvents::music_vol.get(), slider);
    return 0;
}

std::int32_t DlgIngameMenu::onSoundVolume(HorSlider* slider) {
    if (!_quiet) option_controls::raiseVolume(GameEvents::sound_vol.get(), slider);
    return 0;
}
