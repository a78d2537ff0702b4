// The options dialog: opening it leaves every setting alone, each control
// tells the rest of the game, dragging a slider changes the volume as it
// goes, the display switches, the buttons, and closing saves.
#include "tests/help/DialogFixture.h"

#include "framework/input/KeyCode.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/slider/HorSlider.h"

#include <deque>
#include <sstream>
#include <vector>

namespace {

// Counts the raises of an event and keeps every volume it carried.
struct OptionRaises : ObjectFree {
    // Raises seen so far.
    std::int32_t count = 0;
    // The volumes carried, in order, taken only from TFloatBox payloads.
    std::vector<float> volumes;
    // Sender of the latest raise.
    ObjectFree* sender = nullptr;
    std::int32_t onRaise(ObjectFree* data, FEvent*) {
        ++count;
        sender = data;
        // Any other payload is only counted.
        if (auto* box = dynamic_cast<TFloatBox*>(data)) volumes.push_back(box->Unbox());
        return 0;
    }
};

// Reads the whole file byte for byte; binary mode keeps the \r\n line ends that the save checks
// search for.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Fixture on the dialog test base: watch counts an event's raises, and open shows the options
// dialog through its request event.
class OptionsDialog : public DialogTest {
protected:
    void watch(FEvent* event, OptionRaises& raises) {
        // The binding is kept in bound alongside the fixture's other bindings.
        bound.push_back(event->bind<&OptionRaises::onRaise>(&raises));
    }
    void open() {
        // Opens the dialog as the game does, through show_options, and waits 300 ms for the show.
        GameEvents::show_options->raise();
        step(300);
        ASSERT_TRUE(isOpen(options_dlg));
    }
    DlgOptions* dlg() const { return options_dlg; }
};

TEST_F(OptionsDialog, OpeningTakesTheStoredOptionsWithoutChangingAny) {
    // A deque never moves existing elements on emplace_back, so the references bound to earlier
    // events stay valid.
    std::deque<OptionRaises> raises;
    FEvent* const events[] = {GameEvents::music_on.get(),      GameEvents::music_off.get(),
                              GameEvents::sound_on.get(),      GameEvents::sound_off.get(),
                              GameEvents::auto_cross_on.get(), GameEvents::auto_cross_off.get(),
                              GameEvents::sound_vol.get(),     GameEvents::music_vol.get(),
                              APP::toggle_fullscreen.get()};
    for (FEvent* event : events)
        watch(event, raises.emplace_back());

    struct Case {
        std::int32_t music, sound, auto_cross;
        float sound_vol, music_vol;
    };
    TOptions* options = TOptions::instance();
    // Three sets of settings, including volumes at both ends, 0 and 1.
    for (const Case& c :
         {Case{0, 0, 0, 0.25f, 0.75f}, Case{1, 1, 1, 1.0f, 0.0f}, Case{0, 1, 0, 0.5f, 0.5f}}) {
        options->music = c.music;
        options->sound = c.sound;
        options->auto_cross = c.auto_cross;
        options->sound_vol = c.sound_vol;
        options->music_vol = c.music_vol;
        open();
        EXPECT_EQ(dlg()->bn_music->isOn(), c.music);
        EXPECT_EQ(dlg()->bn_sound->isOn(), c.sound);
        EXPECT_EQ(dlg()->bn_autocross->isOn(), c.auto_cross);
        EXPECT_EQ(dlg()->vol_sound->value(), c.sound_vol);
        EXPECT_EQ(dlg()->vol_music->value(), c.music_vol);
        // No event is raised while the dialog takes in the settings, and the store keeps every
        // value.
        for (std::size_t i = 0; i < raises.size(); ++i)
            EXPECT_EQ(raises[i].count, 0) << events[i]->name;
        EXPECT_EQ(options->music, c.music);
        EXPECT_EQ(options->sound, c.sound);
        EXPECT_EQ(options->auto_cross, c.auto_cross);
        EXPECT_EQ(options->sound_vol, c.sound_vol);
        EXPECT_EQ(options->music_vol, c.music_vol);
        // Hidden and stepped so the next case opens the dialog afresh.
        dlg()->hide.raise();
        step(300);
    }
}

TEST_F(OptionsDialog, EachSwitchRaisesItsOptionEvent) {
    TOptions* options = TOptions::instance();
    std::deque<OptionRaises> raises;
    open();
    struct Case {
        // Member pointers let one loop drive each switch together with its two events and its
        // field.
        SwitchButton* DlgOptions::*control;
        FEvent* on;
        FEvent* off;
        std::int32_t TOptions::*field;
    };
    for (const Case& c : {Case{&DlgOptions::bn_music, GameEvents::music_on.get(),
                               GameEvents::music_off.get(), &TOptions::music},
                          Case{&DlgOptions::bn_sound, GameEvents::sound_on.get(),
                               GameEvents::sound_off.get(), &TOptions::sound},
                          Case{&DlgOptions::bn_autocross, GameEvents::auto_cross_on.get(),
                               GameEvents::auto_cross_off.get(), &TOptions::auto_cross}}) {
        OptionRaises& on = raises.emplace_back();
        OptionRaises& off = raises.emplace_back();
        watch(c.on, on);
        watch(c.off, off);
        SwitchButton* control = dlg()->*c.control;
        // Each switch is expected to start on.
        ASSERT_EQ(control->isOn(), 1) << c.on->name;
        // Turning it off raises only the off event and writes 0 to the store; turning it back on
        // raises only the on event and writes 1.
        control->toggle();
        EXPECT_EQ(off.count, 1) << c.off->name;
        EXPECT_EQ(on.count, 0) << c.on->name;
        EXPECT_EQ(options->*c.field, 0) << c.off->name;
        control->toggle();
        EXPECT_EQ(on.count, 1) << c.on->name;
        EXPECT_EQ(off.count, 1) << c.off->name;
        EXPECT_EQ(options->*c.field, 1) << c.on->name;
    }
}

// The music slider sits 130 px right of the centre, 176 px above it; its
// bar is 240 px wide with 11 px of rounded end on both sides.
TEST_F(OptionsDialog, DraggingAVolumeSliderChangesTheVolumeAllTheWay) {
    // BAR_LEFT is the slider's centre, 130, less half the 240 px bar. USABLE is 240 less 11 px of
    // end on each side, 218. BAR_Y is above the centre, hence negative, and the sound slider lies
    // 60 px lower.
    constexpr float BAR_LEFT = 130 - 120, BAR_Y = -176, USABLE = 218;
    struct Case {
        HorSlider* DlgOptions::*control;
        FEvent* event;
        float TOptions::*field;
        float y;
    };
    for (const Case& c :
         {Case{&DlgOptions::vol_music, GameEvents::music_vol.get(), &TOptions::music_vol, BAR_Y},
          Case{&DlgOptions::vol_sound, GameEvents::sound_vol.get(), &TOptions::sound_vol,
               BAR_Y + 60}}) {
        open();
        OptionRaises raised;
        watch(c.event, raised);
        // Grabbed on the bar left of the knob, dragged right in three moves.
        moveTo(BAR_LEFT + 40, c.y);
        frame("down left");
        float last = -1;
        for (float x : {80.0f, 140.0f, 200.0f}) {
            moveTo(BAR_LEFT + x, c.y);
            // The value is the pointer's distance past the 11 px end over the usable width: x = 80
            // gives 69 / 218 ≈ 0.317, 140 gives ≈ 0.592 and 200 gives ≈ 0.867.
            const float expected = (x - 11) / USABLE;
            EXPECT_NEAR((dlg()->*c.control)->value(), expected, 1e-6) << c.event->name;
            ASSERT_FALSE(raised.volumes.empty()) << c.event->name;
            EXPECT_NEAR(raised.volumes.back(), expected, 1e-6) << c.event->name;
            EXPECT_NEAR(TOptions::instance()->*c.field, expected, 1e-6) << c.event->name;
            // Each move raises a higher volume than the last, so the drag is reported as it goes,
            // not only on release.
            EXPECT_GT(raised.volumes.back(), last) << c.event->name;
            last = raised.volumes.back();
        }
        // Each move told the volume before the button came up.
        EXPECT_GE(raised.count, 4) << c.event->name;
        frame("up left");
        // The counter is a loop local, so it is unbound before it goes out of scope.
        unbindCounters();
        dlg()->hide.raise();
        step(300);
    }
}

TEST_F(OptionsDialog, EscAndCloseHideItAndEveryHidingSaves) {
    OptionRaises saves;
    // Counts save requests; each hide should raise exactly one.
    watch(GameEvents::save_options.get(), saves);
    open();
    // Esc on the open dialog is its own: the game screen behind it does not
    // open its menu.
    pressKey(KeyCode::ESC);
    step(300);
    EXPECT_FALSE(isOpen(options_dlg));
    EXPECT_EQ(options_dlg->parent, nullptr);
    EXPECT_EQ(saves.count, 1);
    // The in-game menu stays closed, so ESC did not also reach the game screen.
    EXPECT_FALSE(ingameDialogs()->menu()->show.isLocked());

    open();
    // Music is turned off and the sound volume set to 0.25, then Continue closes.
    dlg()->bn_music->toggle();
    dlg()->vol_sound->SetValue(0.25f);
    dlg()->bn_continue->click->raise(dlg()->bn_continue);
    step(300);
    EXPECT_FALSE(isOpen(options_dlg));
    EXPECT_EQ(saves.count, 2);
    // The save lands in the test's data folder as "key = value" lines ending in \r\n, with floats
    // to nine decimals.
    const std::string common = fileText(root / "data" / "common.hcd");
    EXPECT_NE(common.find("music = 0\r\n"), std::string::npos) << common;
    EXPECT_NE(common.find("sound_vol = 0.250000000\r\n"), std::string::npos) << common;
}

TEST_F(OptionsDialog, TheButtonsAskForHelpCreditsAndTheEnd) {
    OptionRaises help, credits;
    watch(GameEvents::show_help.get(), help);
    watch(GameEvents::show_credits.get(), credits);
    open();
    // The Help button and F1 both raise show_help and open the first help page.
    dlg()->bn_help->click->raise(dlg()->bn_help);
    EXPECT_EQ(help.count, 1);
    EXPECT_TRUE(isOpen(help_mono));
    help_mono->hide.raise();
    step(300);
    pressKey(KeyCode::F1);
    EXPECT_EQ(help.count, 2);
    help_mono->hide.raise();
    step(300);
    dlg()->bn_credits->click->raise(dlg()->bn_credits);
    EXPECT_EQ(credits.count, 1);
    EXPECT_TRUE(isOpen(about));
    about->hide.raise();
    step(300);
    // Closing the credits returns to the options dialog, which is still open.
    EXPECT_TRUE(isOpen(options_dlg));
    ASSERT_EQ(APP::quit, 0);
    // Exit sets APP::quit; it is reset afterwards so later tests keep running.
    dlg()->bn_exit->click->raise(dlg()->bn_exit);
    EXPECT_EQ(APP::quit, 1);
    APP::quit = 0;
}

TEST_F(OptionsDialog, TheFullscreenSwitchTogglesOnceEitherWay) {
    // On each toggle the handler flips APP::depth between 0 and 32 and raises resize, so the
    // dialog meets a display change after its own request.
    struct ModeSwitch : ObjectFree {
        std::int32_t toggles = 0;
        ObjectFree* sender = nullptr;
        std::int32_t onToggle(ObjectFree* data, FEvent*) {
            ++toggles;
            sender = data;
            APP::depth = APP::depth ? 0 : 32;
            APP::resize->raise(APP::instance);
            return 0;
        }
    } modes;
    bound.push_back(APP::toggle_fullscreen->bind<&ModeSwitch::onToggle>(&modes));
    open();
    ASSERT_EQ(dlg()->bn_fullscreen->isOn(), 0);
    // Each toggle must raise toggle_fullscreen exactly once, with the switch as sender, and the
    // resize that follows must not turn the switch back.
    for (std::int32_t on : {1, 0}) {
        dlg()->bn_fullscreen->toggle();
        EXPECT_EQ(modes.toggles, on ? 1 : 2);
        EXPECT_EQ(modes.sender, dlg()->bn_fullscreen);
        EXPECT_EQ(dlg()->bn_fullscreen->isOn(), on);
    }
    // Depth is restored for later tests.
    APP::depth = 0;
}

TEST_F(OptionsDialog, InFullScreenTheWideWindowSwitchOnlyRemembersTheChoice) {
    // Records whether a switcher existed, so that only one made here is destroyed.
    const bool had_switcher = TFullScreenSwitcher::current() != nullptr;
    TFullScreenSwitcher* switcher = TFullScreenSwitcher::create(1366, 1024, 768, 60, 32);
    ASSERT_NE(switcher, nullptr);
    // Wide window on with APP::depth 32, the full-screen depth from the toggle test above, so the
    // switch opens showing on.
    switcher->_widewin = 1;
    APP::depth = 32;
    open();
    ASSERT_EQ(dlg()->bn_widewindow->isOn(), 1);
    const std::int32_t width = APP::width;
    OptionRaises resizes;
    watch(APP::resize.get(), resizes);
    // Each toggle changes only the switcher's flag and the stored widewin; the window width stays
    // and no resize is raised.
    for (std::int32_t wide : {0, 1}) {
        dlg()->bn_widewindow->toggle();
        EXPECT_EQ(switcher->_widewin, wide);
        EXPECT_EQ(dlg()->bn_widewindow->isOn(), wide);
        EXPECT_EQ(TOptions::instance()->widewin, wide);
        EXPECT_EQ(APP::width, width);
        EXPECT_EQ(resizes.count, 0);
    }
    APP::depth = 0;
    if (!had_switcher) TFullScreenSwitcher::destroy();
}
