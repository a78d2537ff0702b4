// The in-game menu's window: the caption, the sound and display switches
// with the volume sliders beside them, the three ways out of the level, and
// a foot row of help, credits, close and exit. Coordinates are from the
// window's centre, which is the screen's centre.
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/TRes.h"
#include "platform/Graphics.h"
#include "screens/ingame/DlgIngameMenu.h"
#include "screens/options/OptionControls.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/slider/HorSlider.h"
#include "widgets/text/TTextField.h"

#include <cctype>
#include <string>

namespace {

// All positions are offsets from the window's centre; negative y is above the centre.
constexpr float CAPTION_Y = -246.0f;
// The level in play, under the caption.
constexpr float LEVEL_TITLE_Y = -207.0f;

// The switch column on the left, a second one on the right half.
constexpr float LEFT_X = -222.0f;
// The right column also holds the volume sliders, which sit on the music and sound rows.
constexpr float RIGHT_X = 48.0f;
// From a switch's centre to the start of its label.
constexpr float LABEL_DX = 48.0f;
// The label's top, from the switch's centre.
constexpr float LABEL_DY = -13.0f;
// The music and sound rows share their y with the two sliders built in buildSliders().
constexpr float MUSIC_Y = -160.0f;
constexpr float SOUND_Y = -108.0f;
// With these two rows, Autoremove lands at (-44 + 8) * 0.5 = -18.
constexpr float FULLSCREEN_Y = -44.0f;
// The slider centre below works out to 48 - 34 + 120 = 134.
constexpr float WIDEWIN_Y = 8.0f;
// Autoremove stands between the two display switches.
constexpr float AUTOCROSS_Y = (FULLSCREEN_Y + WIDEWIN_Y) * 0.5f;

// The sliders' centre: their left end lines up with the right column's switches.
constexpr float SLIDER_X = RIGHT_X - 34.0f + 120.0f;

// The three row buttons stand at x -185, 0 and 185.
constexpr float ROW_Y = 92.0f;
constexpr float ROW_DX = 185.0f;
// Close is centred on the foot row; help sits at -248, credits at -248 + 68 = -180, and exit at
// 248.
constexpr float FOOT_Y = 176.0f;
constexpr float ICON_DX = 68.0f;
constexpr float FOOT_EDGE_X = 248.0f;

namespace texts {
const std::string CAPTION = "Options";
const std::string MUSIC = "Music", SOUND = "Sound", AUTOCROSS = "Autoremove",
                  FULLSCREEN = "Fullscreen", WIDEWIN = "Wide Window";
const std::string CLOSE = "Close", REPLAY = "REPLAY", MENU = "Menu", LEVELS = "Levels";
// Hint lines are pieced together from these, for example "Press " + "F5" + " key".
const std::string PRESS = "Press ", KEY = " key";
} // namespace texts

// The cast to unsigned char keeps std::toupper from getting a negative value for bytes above 127.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Images and fonts are looked up by name first, because the builders below read these members. A
// missing image or font leaves its member null.
void DlgIngameMenu::build() {
    TGui* gui = TGui::create();
    const TRes& res = TRes::instance();
    _img_dlg = res.image("dlg_640x560");
    _img_slider = res.image("volume-slider");
    _img_slider_bn = res.image("volume-knob");
    _font = res.font("caption_44");
    _fnt_label = res.font("dlg_24");
    _img_bn_big = res.image("button-a");
    _img_bn_mid = res.image("button-a-170x42");
    _fnt_bn_big = res.font("button_36");
    _fnt_bn_mid = res.font("button_24");

    // The dimming is kept in _dim so onResize can stretch it to the screen.
    _dim = gui->dlg_background(this);
    _window = TSprite::create();
    addChild(_window);
    // The window picture is added only when found; the controls are built either way.
    if (_img_dlg) _window->addChild(TSprite::create(_img_dlg));
    _caption_fld = gui->add_label(_window, _font, 0, CAPTION_Y, texts::CAPTION, 0);
    // Left empty here; onShow fills in the level title each time the menu appears.
    _level_fld = gui->add_label(_window, res.font("dlg_20"), 0, LEVEL_TITLE_Y, "", 0);
    buildSwitches();
    buildSliders();
    buildButtons();
    // The hints layer is added after all the controls, so it is drawn above them.
    _lyr_hints = TSprite::create();
    _window->addChild(_lyr_hints);
    // The hints are made once their layer is on top of the window.
    gui->btn_hint_top(bn_music, _lyr_hints, "Mute music");
    gui->btn_hint_top(bn_sound, _lyr_hints, "Mute sound");
    gui->btn_hint_top(bn_autocross, _lyr_hints, "Switch autoremove", "of empty cells.");
    gui->btn_hint_top(bn_fullscreen, _lyr_hints, "Switch fullscreen", texts::PRESS + "Alt+Enter");
    gui->btn_hint_btm(bn_widewindow, _lyr_hints, "Window width",
                      texts::PRESS + "Ctrl" + "+" + "Alt+Enter");
    gui->btn_hint_btm(bn_replay, _lyr_hints, "Replay level", texts::PRESS + "F5" + texts::KEY);
    gui->btn_hint_btm(bn_levels, _lyr_hints, "Select level");
    gui->btn_hint_btm(bn_menu, _lyr_hints, "Main menu");
    gui->btn_hint_top(bn_continue, _lyr_hints, "Apply", texts::PRESS + "Esc" + texts::KEY);
    gui->btn_hint_top(bn_help, _lyr_hints, "Show help", texts::PRESS + "F1" + texts::KEY);
    gui->btn_hint_top(bn_credits, _lyr_hints, "Credits");
    gui->btn_hint_top(bn_exit, _lyr_hints, "Exit game");

    // Uses tw from create(), which runs on the application's update.
    gui->dlg_tweens(this, _window, tw);
    gui->tween_dlg_caption(this, tw, _caption_fld, CAPTION_Y);
}

void DlgIngameMenu::buildSwitches() {
    TGui* gui = TGui::create();
    const TRes& res = TRes::instance();
    // Each switch gets a label aligned with mode 1, placed LABEL_DX to the right and LABEL_DY
    // above its centre; for the music switch at (-222, -160), that is (-174, -173).
    const auto make = [&](const char* image, const std::string& label, float x, float y) {
        SwitchButton* sw = gui->switch_(this, _window, res.image(image), x, y, 1);
        gui->add_label(_window, _fnt_label, x + LABEL_DX, y + LABEL_DY, label, 1);
        return sw;
    };
    bn_music = make("switch-music", texts::MUSIC, LEFT_X, MUSIC_Y);
    bn_sound = make("switch-sound", texts::SOUND, LEFT_X, SOUND_Y);
    bn_autocross = make("switch-autocross", texts::AUTOCROSS, LEFT_X, AUTOCROSS_Y);
    bn_fullscreen = make("switch-fullscreen", texts::FULLSCREEN, RIGHT_X, FULLSCREEN_Y);
    bn_widewindow = make("switch-widewin", texts::WIDEWIN, RIGHT_X, WIDEWIN_Y);

    // On and off are bound separately; each handler goes into _bindings so that teardown() frees
    // it before the controls.
    keep(bn_music->on->bind<&DlgIngameMenu::onBnMusicOn>(this));
    keep(bn_music->off->bind<&DlgIngameMenu::onBnMusicOff>(this));
    keep(bn_sound->on->bind<&DlgIngameMenu::onBnSoundOn>(this));
    keep(bn_sound->off->bind<&DlgIngameMenu::onBnSoundOff>(this));
    keep(bn_autocross->on->bind<&DlgIngameMenu::onBnAutoCrossOn>(this));
    keep(bn_autocross->off->bind<&DlgIngameMenu::onBnAutoCrossOff>(this));
    keep(bn_fullscreen->on->bind<&DlgIngameMenu::onBnFullscreenOn>(this));
    keep(bn_fullscreen->off->bind<&DlgIngameMenu::onBnFullscreenOff>(this));
    keep(bn_widewindow->on->bind<&DlgIngameMenu::onBnWideWindowOn>(this));
    keep(bn_widewindow->off->bind<&DlgIngameMenu::onBnWideWindowOff>(this));
}

void DlgIngameMenu::buildSliders() {
    // Both sliders share x 134 and take the y of the music and sound switches.
    vol_music = option_controls::volumeSlider(this, _window, _img_slider, _img_slider_bn, SLIDER_X,
                                              MUSIC_Y);
    vol_sound = option_controls::volumeSlider(this, _window, _img_slider, _img_slider_bn, SLIDER_X,
                                              SOUND_Y);
    keep(vol_music->change.bind<&DlgIngameMenu::onMusicVolume>(this));
    keep(vol_sound->change.bind<&DlgIngameMenu::onSoundVolume>(this));
}

void DlgIngameMenu::buildButtons() {
    TGui* gui = TGui::create();
    const TRes& res = TRes::instance();
    // big selects both the large image and the large font; every label is upper-cased, so "Close"
    // shows as "CLOSE".
    const auto text = [&](const std::string& label, float x, float y, bool big) {
        return gui->btn(this, _window, big ? _img_bn_big : _img_bn_mid,
                        big ? _fnt_bn_big : _fnt_bn_mid, upper(label), x, y);
    };
    // The three row buttons use the mid size; only Close on the foot row is big.
    bn_replay = text(texts::REPLAY, -ROW_DX, ROW_Y, false);
    bn_levels = text(texts::LEVELS, 0, ROW_Y, false);
    bn_menu = text(texts::MENU, ROW_DX, ROW_Y, false);
    bn_continue = text(texts::CLOSE, 0, FOOT_Y, true);
    // The foot icons take no text; help and credits sit at the left edge and exit at the right.
    bn_help = gui->img_btn(this, _window, res.image("bn-help"), -FOOT_EDGE_X, FOOT_Y);
    bn_credits = gui->img_btn(this, _window, res.image("bn-info"), -FOOT_EDGE_X + ICON_DX, FOOT_Y);
    bn_exit = gui->img_btn(this, _window, res.image("bn-exit"), FOOT_EDGE_X, FOOT_Y);

    keep(bn_replay->click->bind<&DlgIngameMenu::onBnReplay>(this));
    keep(bn_levels->click->bind<&DlgIngameMenu::onBnLevels>(this));
    keep(bn_menu->click->bind<&DlgIngameMenu::onBnMenu>(this));
    keep(bn_continue->click->bind<&DlgIngameMenu::onBnContinue>(this));
    keep(bn_help->click->bind<&DlgIngameMenu::onBnHelp>(this));
    keep(bn_credits->click->bind<&DlgIngameMenu::onBnCredits>(this));
    keep(bn_exit->click->bind<&DlgIngameMenu::onBnExit>(this));
}
