/*
 * Builds the options dialog once and turns its controls into game-wide events. create() lays out
 * the window in order (switches, sliders, foot buttons, then the hints attached to them) and binds
 * Esc, F1, the show-options request and resizes. The music, sound and autoremove switches and the
 * sliders only raise GameEvents, and stay silent while _quiet is set, which onShow uses while
 * loading stored settings. The display switches act on the full-screen switcher and then re-read
 * the mode. Hiding asks for a save unless teardown has set _freeing, and teardown returns the
 * dialog to its pool.
 */
#include "screens/options/DlgOptions.h"

#include "screens/options/OptionControls.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/TRes.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/slider/HorSlider.h"

namespace {

// Set by create() and cleared only by teardown of that same dialog, so instance() is null before
// the first create and after teardown.
DlgOptions* g_options = nullptr;

// Coordinates are from the window's centre, which is the screen's centre.
constexpr float CAPTION_Y = -268.0f;

// The sound rows: a switch on the left, its volume slider to the right.
constexpr float LEFT_X = -200.0f;
// From a switch's centre to the start of its label, and the label's top.
constexpr float LABEL_DX = 48.0f;
// Labels start LABEL_DX right of a switch's centre and LABEL_DY above it: the Music switch at
// (-200, -176) gets its label at (-152, -189).
constexpr float LABEL_DY = -13.0f;
constexpr float MUSIC_Y = -176.0f;
constexpr float SOUND_Y = -116.0f;
// The sliders' centre; the volume bar has 11 px of rounded end on each side.
constexpr float SLIDER_X = 130.0f;

// The play and display rows below them, in two columns.
constexpr float RIGHT_X = 60.0f;
constexpr float AUTOCROSS_Y = -20.0f;
constexpr float FULLSCREEN_Y = -20.0f;
constexpr float WIDEWIN_Y = 44.0f;

// The foot row: help and credits on the left, Close in the middle, the
// way out on the right.
constexpr float FOOT_Y = 180.0f;
// Foot icons: Help at -FOOT_EDGE_X (-240), Credits one ICON_DX further in at -172, Close at 0 and
// Exit at +240.
constexpr float ICON_DX = 68.0f;
constexpr float FOOT_EDGE_X = 240.0f;

const std::string PRESS = "Press ", KEY = " key";

} // namespace

DlgOptions* DlgOptions::instance() {
    return g_options;
}

DlgOptions* DlgOptions::create() {
    // Later calls return the existing dialog untouched, so keys and bindings are made only once
    // per dialog.
    if (g_options) return g_options;
    DlgOptions* dlg = createModal<DlgOptions>();
    g_options = dlg;
    // Both flags are cleared before building, so the controls' events are heard and a later hide
    // asks for a save.
    dlg->_quiet = false;
    dlg->_freeing = false;
    dlg->build();
    dlg->key<&DlgOptions::onBnContinue>(KeyCode::ESC, dlg);
    dlg->key<&DlgOptions::onBnHelp>(KeyCode::F1, dlg);
    dlg->keep(GameEvents::show_options->bind<&DlgOptions::onOpenRequest>(dlg));
    dlg->keep(APP::resize->bind<&DlgOptions::onDisplayMode>(dlg));
    // Sets the full-screen and wide-window switches now; after this, each resize refreshes them
    // through the binding above.
    dlg->onDisplayMode();
    return dlg;
}

void DlgOptions::teardown() {
    _freeing = true;
    freeModal();
    // Cleared after freeModal so this pooled object keeps no pointers to the widgets it built.
    bn_fullscreen = bn_widewindow = bn_autocross = bn_sound = bn_music = nullptr;
    bn_continue = nullptr;
    bn_help = bn_credits = bn_exit = nullptr;
    vol_sound = vol_music = nullptr;
    // Clears the global only if it still names this dialog, so taking down another instance leaves
    // the live one reachable.
    if (g_options == this) g_options = nullptr;
    PoolOfDlgOptions::instance().push(this);
}

// --- building

void DlgOptions::build() {
    const TRes& res = TRes::instance();
    _fnt_label = res.font("dlg_24");
    buildWindow(res.image("dlg_640x560"), res.font("caption_44"), "Options", CAPTION_Y);
    buildSwitches();
    buildSliders();
    buildButtons();
    finishWindow();
    // Runs last because each hint is attached to a switch or button made above.
    buildHints();
}

void DlgOptions::buildSwitches() {
    TGui* gui = TGui::create();
    const TRes& res = TRes::instance();
    // Each switch gets its image at (x, y) and a label offset by LABEL_DX and LABEL_DY, both on
    // _window.
    const auto make = [&](const char* image, const std::string& label, float x, float y) {
        SwitchButton* sw = gui->switch_(this, _window, res.image(image), x, y, 1);
        gui->add_label(_window, _fnt_label, x + LABEL_DX, y + LABEL_DY, label, 1);
        return sw;
    };
    bn_music = make("switch-music", "Music", LEFT_X, MUSIC_Y);
    bn_sound = make("switch-sound", "Sound", LEFT_X, SOUND_Y);
    bn_autocross = make("switch-autocross", "Autoremove", LEFT_X, AUTOCROSS_Y);
    bn_fullscreen = make("switch-fullscreen", "Fullscreen", RIGHT_X, FULLSCREEN_Y);
    bn_widewindow = make("switch-widewin", "Wide Window", RIGHT_X, WIDEWIN_Y);

    // On and off each get their own handler, so the dialog never reads a switch's state to know
    // what changed.
    keep(bn_music->on->bind<&DlgOptions::onBnMusicOn>(this));
    keep(bn_music->off->bind<&DlgOptions::onBnMusicOff>(this));
    keep(bn_sound->on->bind<&DlgOptions::onBnSoundOn>(this));
    keep(bn_sound->off->bind<&DlgOptions::onBnSoundOff>(this));
    keep(bn_autocross->on->bind<&DlgOptions::onBnAutoCrossOn>(this));
    keep(bn_autocross->off->bind<&DlgOptions::onBnAutoCrossOff>(this));
    keep(bn_fullscreen->on->bind<&DlgOptions::onBnFullscreenOn>(this));
    keep(bn_fullscreen->off->bind<&DlgOptions::onBnFullscreenOff>(this));
    keep(bn_widewindow->on->bind<&DlgOptions::onBnWideWindowOn>(this));
    keep(bn_widewindow->off->bind<&DlgOptions::onBnWideWindowOff>(this));
}

void DlgOptions::buildSliders() {
    const TRes& res = TRes::instance();
    platform::Image* bar = res.image("volume-slider");
    platform::Image* knob = res.image("volume-knob");
    vol_music = option_controls::volumeSlider(this, _window, bar, knob, SLIDER_X, MUSIC_Y);
    vol_sound = option_controls::volumeSlider(this, _window, bar, knob, SLIDER_X, SOUND_Y);
    keep(vol_music->change.bind<&DlgOptions::onMusicVolume>(this));
    keep(vol_sound->change.bind<&DlgOptions::onSoundVolume>(this));
}

void DlgOptions::buildButtons() {
    TGui* gui = TGui::create();
    const TRes& res = TRes::instance();
    bn_continue =
        gui->btn(this, _window, res.image("button-a"), res.font("button_36"), "CLOSE", 0, FOOT_Y);
    bn_help = gui->img_btn(this, _window, res.image("bn-help"), -FOOT_EDGE_X, FOOT_Y);
    bn_credits = gui->img_btn(this, _window, res.image("bn-info"), -FOOT_EDGE_X + ICON_DX, FOOT_Y);
    bn_exit = gui->img_btn(this, _window, res.image("bn-exit"), FOOT_EDGE_X, FOOT_Y);

    keep(bn_continue->click->bind<&DlgOptions::onBnContinue>(this));
    keep(bn_help->click->bind<&DlgOptions::onBnHelp>(this));
    keep(bn_credits->click->bind<&DlgOptions::onBnCredits>(this));
    keep(bn_exit->click->bind<&DlgOptions::onBnExit>(this));
}

void DlgOptions::buildHints() {
    TGui* gui = TGui::create();
    gui->btn_hint_top(bn_music, _lyr_hints, "Mute music");
    gui->btn_hint_top(bn_sound, _lyr_hints, "Mute sound");
    gui->btn_hint_btm(bn_autocross, _lyr_hints, "Switch autoremove", "of empty cells.");
    gui->btn_hint_top(bn_fullscreen, _lyr_hints, "Switch fullscreen", PRESS + "Alt+Enter");
    // The joined pieces read "Press Ctrl+Alt+Enter".
    gui->btn_hint_btm(bn_widewindow, _lyr_hints, "Window width",
                      PRESS + "Ctrl" + "+" + "Alt+Enter");
    gui->btn_hint_top(bn_help, _lyr_hints, "Show help", PRESS + "F1" + KEY);
    gui->btn_hint_top(bn_credits, _lyr_hints, "Credits");
    gui->btn_hint_top(bn_continue, _lyr_hints, "Apply", PRESS + "Esc" + KEY);
    gui->btn_hint_top(bn_exit, _lyr_hints, "Exit game", PRESS + "Alt+F4");
}

// --- show, hide, display mode

std::int32_t DlgOptions::onShow(ObjectFree* sender, FEvent* event) {
    ModalDialog::onShow(sender, event);
    // showStoredOptions makes the switches and sliders fire their own events; with _quiet set
    // those handlers do nothing, so loading the stored values is not raised back as changes.
    _quiet = true;
    option_controls::showStoredOptions(bn_music, bn_sound, bn_autocross, vol_music, vol_sound);
    _quiet = false;
    // The display switches are read again on each show, as well as on every resize.
    onDisplayMode();
    return 0;
}

std::int32_t DlgOptions::onHide(ObjectFree* sender, FEvent* event) {
    ModalDialog::onHide(sender, event);
    // teardown sets _freeing before freeModal, so a hide during teardown raises no save.
    if (!_freeing) GameEvents::save_options->raise();
    return 0;
}

std::int32_t DlgOptions::onDisplayMode() {
    option_controls::showDisplayMode(bn_fullscreen, bn_widewindow);
    return 0;
}

// --- buttons

std::int32_t DlgOptions::onBnContinue() {
    hide.raise(this);
    return 0;
}

std::int32_t DlgOptions::onBnHelp() {
    GameEvents::show_help->raise();
    return 0;
}

std::int32_t DlgOptions::onBnCredits() {
    GameEvents::show_credits->raise();
    return 0;
}

std::int32_t DlgOptions::onBnExit() {
    // Leaves by setting APP::quit directly, with no confirmation dialog.
    APP::quit = 1;
    return 0;
}

// --- switches and sliders

std::int32_t DlgOptions::onBnMusicOn() {
    // _quiet is set only while onShow loads stored options; then turning the switch raises
    // nothing.
    if (!_quiet) GameEvents::music_on->raise();
    return 0;
}

std::int32_t DlgOptions::onBnMusicOff() {
    if (!_quiet) GameEvents::music_off->raise();
    return 0;
}

std::int32_t DlgOptions::onBnSoundOn() {
    if (!_quiet) GameEvents::sound_on->raise();
    return 0;
}

std::int32_t DlgOptions::onBnSoundOff() {
    if (!_quiet) GameEvents::sound_off->raise();
    return 0;
}

std::int32_t DlgOptions::onBnAutoCrossOn() {
    if (!_quiet) GameEvents::auto_cross_on->raise();
    return 0;
}

std::int32_t DlgOptions::onBnAutoCrossOff() {
    if (!_quiet) GameEvents::auto_cross_off->raise();
    return 0;
}

// Either way the switcher toggles; the switch then shows the mode it chose
// (unchanged when no other mode can be opened).
std::int32_t DlgOptions::onBnFullscreenOn() {
    APP::toggle_fullscreen->raise(bn_fullscreen);
    onDisplayMode();
    return 0;
}

std::int32_t DlgOptions::onBnFullscreenOff() {
    return onBnFullscreenOn();
}

std::int32_t DlgOptions::onBnWideWindowOn() {
    // In full screen this only records the choice; in a window it resizes at once (see
    // chooseWindowWidth). Either way the switch is then refreshed from the switcher.
    option_controls::chooseWindowWidth(1);
    onDisplayMode();
    return 0;
}

std::int32_t DlgOptions::onBnWideWindowOff() {
    option_controls::chooseWindowWidth(0);
    onDisplayMode();
    return 0;
}

std::int32_t DlgOptions::onMusicVolume(HorSlider* slider) {
    // Guarded like the switches, so SetValue during onShow raises no volume change.
    if (!_quiet) option_controls::raiseVolume(GameEvents::music_vol.get(), slider);
    return 0;
}

std::int32_t DlgOptions::onSoundVolume(HorSlider* slider) {
    if (!_quiet) option_controls::raiseVolume(GameEvents::sound_vol.get(), slider);
    return 0;
}
