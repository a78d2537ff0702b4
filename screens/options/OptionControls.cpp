/*
 * Helpers shared by the option screens for building volume sliders, reporting slider values, and
 * setting switches from the stored settings and the display mode.
 */
#include "screens/options/OptionControls.h"

#include "framework/display/TSprite.h"
#include "framework/events/FEvent.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/shell/APP.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "persist/TOptions.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/slider/HorSlider.h"

namespace option_controls {

namespace {
// The volume bar is 11 px of rounded end on each side, where the knob
// cannot go.
constexpr float SLIDER_GAP = 11.0f;
} // namespace

HorSlider* volumeSlider(Node* owner, DisplayObjectContainer* window, platform::Image* bar,
                        platform::Image* knob, float x, float y) {
    // The filled and empty bar are separate sprites from frames 0 and 1 of one image; the slider
    // starts at 0.5 with SLIDER_GAP kept free at both ends.
    HorSlider* slider =
        HorSlider::Create(owner, TSprite::create(bar)->frame(0), TSprite::create(bar)->frame(1), x,
                          y, 0.5f, SLIDER_GAP, SLIDER_GAP);
    if (knob) slider->AddButton_3f(owner, knob);
    window->addChild(slider);
    return slider;
}

void raiseVolume(FEvent* event, const HorSlider* slider) {
    TFloatBox* box = TFloatBox::Create(slider->_value);
    // The box is freed as soon as raise returns, so a listener must copy the value and not keep
    // the box.
    event->raise(box);
    box->free();
}

void chooseWindowWidth(std::int32_t wide) {
    TFullScreenSwitcher* switcher = TFullScreenSwitcher::current();
    if (!switcher) return;
    // A non-zero APP::depth means full screen, the same test showDisplayMode uses.
    if (APP::depth != 0) {
        switcher->_widewin = wide;
        if (TOptions* options = TOptions::instance()) options->widewin = wide;
    } else {
        // The argument is inverted: wide 1 calls windowed(0), wide 0 calls windowed(1).
        switcher->windowed(wide ? 0 : 1);
    }
}

void showStoredOptions(SwitchButton* music, SwitchButton* sound, SwitchButton* autocross,
                       HorSlider* vol_music, HorSlider* vol_sound) {
    const TOptions* options = TOptions::instance();
    // With no options store the controls keep whatever they showed before.
    if (!options) return;
    music->switchTo(options->music);
    sound->switchTo(options->sound);
    autocross->switchTo(options->auto_cross);
    vol_music->SetValue(options->music_vol);
    vol_sound->SetValue(options->sound_vol);
}

void showDisplayMode(SwitchButton* fullscreen, SwitchButton* widewin) {
    fullscreen->switchTo(APP::depth != 0 ? 1 : 0);
    const TFullScreenSwitcher* switcher = TFullScreenSwitcher::current();
    // With no switcher the screen width decides: 1280 gives 1 (wide), 1024 or less gives 0.
    widewin->switchTo(switcher ? switcher->_widewin : (APP::width > 1024 ? 1 : 0));
}

} // namespace option_controls
