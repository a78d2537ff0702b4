// The widgets check scene: text and picture buttons, switches, two groups of
// tabs, the volume slider and pop-up hints, in the game's art and fonts. It
// prints what the widgets report, one line per event stamped with the input
// frame, so a scripted run shows the clicks.
#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppMouse.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "startup/Demo.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/slider/HorSlider.h"
#include "widgets/text/TTextField.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Prefixes each line with the pumped frame count, for example "frame 40 click PLAY".
void report(const std::string& text) {
    platform::printLine("frame " + std::to_string(platform::pumpedFrames()) + " " + text);
}

// Prints "<what>" whenever the event it is bound to fires.
struct Reporter : ObjectFree {
    // Set right after construction by watch, before the event can fire.
    std::string what;
    std::int32_t on() {
        report(what);
        return 0;
    }
};

// A group of tabs of which one is selected: selecting one deselects the
// others.
struct TabGroup : ObjectFree {
    std::vector<TabButton*> tabs;
    // Compares by pointer: every tab except the sender gets onDeselect, and the sender is left as
    // it is.
    std::int32_t onSelect(ObjectFree* sender) {
        for (TabButton* tab : tabs)
            if (tab != sender) tab->onDeselect();
        return 0;
    }
    void add(TabButton* tab) {
        tabs.push_back(tab);
        // Tabs are never removed from the group, and a tab added twice would get two entries and
        // two bindings.
        tab->slct->bind<&TabGroup::onSelect>(this);
    }
};

class WidgetsDemo : public ObjectFree {
public:
    void build() {
        platform::setClearColor(14, 22, 36);
        TRes& res = TRes::instance();
        res.LoadImages("images/");
        res.LoadFonts();
        gui = TGui::create();
        screen = Node::create(APP::root, APP::layer, 1);
        // Hints go above everything on the screen.
        hints = TSprite::create();
        APP::top_layer->addChild(hints);

        // The dialog background panel is added before the widgets built below.
        TSprite* panel = TSprite::create(res.image("dlg_840x720"));
        screen->addChild(panel);
        gui->add_label(screen, res.font("caption_44"), 0, -372, "WIDGETS", 0);

        buildButtons(res);
        buildSwitches(res);
        buildTabs(res);
        buildSlider(res);
    }

    void buildButtons(const TRes& res) {
        PowerButton* play = gui->btn(screen, nullptr, res.image("button-a"), res.font("button_36"),
                                     "PLAY", -150, -250);
        watch(play->click, "click PLAY");
        gui->btn_hint_btm(play, hints, "Start the game", "Press Enter");
        PowerButton* options = gui->btn(screen, nullptr, res.image("button-a-170x42"),
                                        res.font("button_24"), "OPTIONS", 150, -250);
        watch(options->click, "click OPTIONS");
        gui->btn_hint_right(options, hints, "Options", "Sound, music, window");

        const char* icons[] = {"bn-help",       "bn-info",       "bn-exit",     "bn-pause",
                               "bn-plus",       "bn-minus",      "bn-profiles", "bn-show-bgn",
                               "bn-color-prev", "bn-color-next", "bn-ee"};
        float x = -330;
        // Compares names as std::string, because comparing the raw pointers would not compare the
        // text.
        for (const char* name : icons) {
            platform::Image* img = res.image(name);
            ImageButton* b = gui->img_btn(screen, nullptr, img, x, -150);
            watch(b->click, std::string("click ") + name);
            if (std::string(name) == "bn-help")
                gui->btn_hint_top(b, hints, "Show help", "Press F1 key");
            if (std::string(name) == "bn-pause")
                ButtonHint::topleft(b, "Options/Pause", "Press the Esc key", hints, x - 10, -175);
            // Advances by the icon's width plus 14, or by 60 when the image is missing. A 50-wide
            // icon moves the next one 64 to the right.
            x += img ? static_cast<float>(img->width()) + 14 : 60;
        }
    }

    void buildSwitches(const TRes& res) {
        const char* names[] = {"switch-music", "switch-sound", "switch-autocross",
                               "switch-fullscreen", "switch-widewin"};
        const char* labels[] = {"Music", "Sound", "Autoremove", "Fullscreen", "Wide Window"};
        float x = -300;
        for (int i = 0; i < 5; ++i) {
            // i % 2 == 0 is true for Music, Autoremove and Wide Window.
            SwitchButton* sw =
                gui->switch_(screen, nullptr, res.image(names[i]), x, -55, i % 2 == 0);
            gui->add_label(screen, res.font("dlg_20"), x, -28, labels[i], 0);
            watch(sw->on, std::string(labels[i]) + " on");
            // On and off are watched as separate events, so each flip prints one line naming the
            // new state.
            watch(sw->off, std::string(labels[i]) + " off");
            if (i == 0) {
                // The music switch gets two hints, one bound to its on state and one to its off
                // state.
                gui->btn_hint_btm(sw, hints, "Music is on", "Click to mute it")->bind_to_on_state();
                gui->btn_hint_btm(sw, hints, "Music is off", "Click to play it")
                    ->bind_to_off_state();
            }
            // Places the switches at -300, -150, 0, 150 and 300.
            x += 150;
        }
    }

    void buildTabs(const TRes& res) {
        const struct {
            const char* image;
            const char* label;
            float x;
        } modes[] = {{"button-tab-lt-190x42", "Classic Picross", -98},
                     {"button-tab-rt-190x42", "Color Mosaic", 98}};
        for (const auto& m : modes) {
            // m.x < 0 passes true only for the left tab, just as i == 0 does for the first page
            // tab.
            TabButton* tab = gui->tab(screen, nullptr, res.image(m.image), m.x, 50, m.x < 0);
            tab->setAlphaCheckValue(0.07f);
            // The labels go on the tab's top_layer, so they are children of the tab rather than of
            // the screen.
            gui->add_label(tab->top_layer, res.font("button_22"), 0, -16, m.label, 0);
            watch(tab->slct, std::string("select ") + m.label);
            watch(tab->_mouse_over, std::string("over ") + m.label);
            watch(tab->_mouse_out, std::string("out ") + m.label);
            // The group binds to slct as well, after the reporter, so the click is printed and the
            // other tab is deselected.
            modeTabs.add(tab);
            if (m.x < 0)
                gui->btn_hint_left(tab, hints, "Monochrome", "Press Tab key to toggle", 22);
            else
                gui->btn_hint_right(tab, hints, "Colored", "Press Tab key to toggle", -2);
        }
        const char* roman[] = {"I", "II", "III", "IV", "V"};
        for (int i = 0; i < 5; ++i) {
            TabButton* tab = gui->tab(screen, nullptr, res.image("bn-level-tab"),
                                      static_cast<float>(i - 2) * 61, 130, i == 0);
            gui->add_label(tab->top_layer, res.font("button_24"), 0, -17, roman[i], 0);
            watch(tab->slct, std::string("select page ") + roman[i]);
            levelTabs.add(tab);
            // Page V is disabled after its label and watch are attached.
            if (i == 4) tab->disable();
        }
    }

    void buildSlider(const TRes& res) {
        platform::Image* bar = res.image("volume-slider");
        // Frames 0 and 1 of the same image give the filled and empty parts of the bar.
        TSprite* filled = TSprite::create(bar)->frame(0);
        TSprite* empty = TSprite::create(bar)->frame(1);
        slider = HorSlider::Create(screen, filled, empty, 40, 230, 0.7f, 11, 11);
        slider->AddButton_3f(screen, res.image("volume-knob"));
        screen->addChild(slider);
        gui->add_label(screen, res.font("dlg_22"), -110, 214, "Music volume", 2);
        // "70%" is written by hand to match the slider's starting value of 0.7, because onVolume
        // only runs on change.
        volume = gui->add_label(screen, res.font("dlg_22"), 180, 214, "70%", 1);
        slider->change.bind<&WidgetsDemo::onVolume>(this);
        // change_end is a member rather than a pointer, hence the address-of.
        watch(&slider->change_end, "volume set");
    }

    std::int32_t onVolume() {
        // A _value of 0.654 gives lround(65.4) = 65, shown as "65%".
        volume->text(std::to_string(static_cast<int>(std::lround(slider->_value * 100))) + "%");
        return 0;
    }

    void watch(FEvent* event, const std::string& what) {
        // Each Reporter sits behind a unique_ptr, so its address stays put when the vector grows.
        // That matters because the event holds a raw pointer to it.
        reporters.push_back(std::make_unique<Reporter>());
        reporters.back()->what = what;
        event->bind<&Reporter::on>(reporters.back().get());
    }

    TGui* gui = nullptr;
    Node* screen = nullptr;
    TSprite* hints = nullptr;
    HorSlider* slider = nullptr;
    TTextField* volume = nullptr;
    TabGroup modeTabs, levelTabs;
    std::vector<std::unique_ptr<Reporter>> reporters;
};

} // namespace

bool startWidgetsDemo(const std::vector<std::string>&) {
    static auto* demo = new WidgetsDemo(); // lives for the whole run
    demo->build();
    return true;
}
