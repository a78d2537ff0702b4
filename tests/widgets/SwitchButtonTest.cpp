// Switches: flipping by click, toggle limits, and setting the value from
// code with and without events.
#include "widgets/buttons/SwitchButton.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/buttons/PN_SwitchBtn.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Builds each switch from eight 68 x 38 sprites and records its on, off, click and mouse_over
// events under those names.
class SwitchButtonTest : public WidgetFixture {
protected:
    SwitchButton* makeSwitch(std::int32_t on) {
        // Eight pictures in the order of the Look enum: the four on looks (out, over, out pressed,
        // over pressed), then the same four off.
        std::array<DisplayObject*, 8> s{};
        for (DisplayObject*& img : s)
            img = sprite(block(68, 38));
        SwitchButton* sw = SwitchButton::create(screen, nullptr, s, on, 0, 0);
        // Only the latest switch's pictures are kept, so shows() is only meaningful for the switch
        // made last.
        pictures = s;
        log.record("on", sw->on);
        log.record("off", sw->off);
        log.record("click", sw->click);
        log.record("over", sw->_mouse_over);
        return sw;
    }
    void click() {
        press();
        release();
    }
    // The last switch's pictures: on out, on over, on out pressed, on over
    // pressed, then the same off.
    enum Look { OnOut, OnOver, OnOutPressed, OnOverPressed, OffOut, OffOver };
    bool shows(const SwitchButton* sw, Look look) const {
        // A picture counts as shown while it is a child of the switch's lyrBtn layer.
        return pictures[look]->parent == sw->lyrBtn;
    }
    std::array<DisplayObject*, 8> pictures{};
};

struct LimitCase {
    const char* name;
    std::int32_t limit;
    std::int32_t toggle_while_limited;
    std::vector<int> states; // isOn() after each of five clicks, from off
    int clicks;
    int overs; // mouse_over raises, the first hover included
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class ToggleLimits : public SwitchButtonTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ToggleLimits, CountedClicksFlipAsTheLimitSays) {
    const LimitCase& c = GetParam();
    SwitchButton* sw = makeSwitch(0);
    // Set before the first frame and before the pointer arrives, so the limit covers every one of
    // the five clicks.
    sw->set_toggle_limit(c.limit, c.toggle_while_limited);
    step();
    moveTo(0, 0);
    std::vector<int> states;
    for (int i = 0; i < 5; ++i) {
        click();
        states.push_back(sw->isOn());
    }
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(log.count("click"), c.clicks);
    EXPECT_EQ(log.count("over"), c.overs);
    // After five clicks a limit of 3 or 0 reads back as 0, while a negative limit such as -1 reads
    // back unchanged.
    EXPECT_EQ(sw->get_toggle_limit(), c.limit < 0 ? c.limit : 0);
}

// With limit 3 the switch stays off until the third click turns it on, unless toggle_while_limited
// flips it on each counted click; -1 flips on every click; 0 never flips and raises no click.
INSTANTIATE_TEST_SUITE_P(
    SwitchButton, ToggleLimits,
    ::testing::Values(LimitCase{"ThreeFlipsOnTheThird", 3, 0, {0, 0, 1, 1, 1}, 3, 2},
                      LimitCase{"ThreeWhileLimited", 3, 1, {1, 0, 1, 1, 1}, 3, 1},
                      LimitCase{"Unlimited", -1, 0, {1, 0, 1, 0, 1}, 5, 1},
                      LimitCase{"NoToggle", 0, 0, {0, 0, 0, 0, 0}, 0, 1}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(SwitchButtonTest, AClickFlipsBeforeTheClickIsAnnounced) {
    log.record("ui click", &ui_click);
    SwitchButton* sw = makeSwitch(1);
    step();
    moveTo(0, 0);
    log.lines.clear();
    click();
    // The state event comes first, then the application-wide ui_click, then the switch's own
    // click, so click listeners already see the new value.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"off", "ui click", "click"}));
    EXPECT_TRUE(shows(sw, OffOver));
}

TEST_F(SwitchButtonTest, SettingTheValueFromCode) {
    SwitchButton* sw = makeSwitch(0);
    // switchTo, setOffSilent and setValue with the same value raise nothing, so only setOn and
    // toggle below are logged.
    sw->switchTo(1);
    sw->setOffSilent();
    sw->setValue(0, 0); // no change
    EXPECT_TRUE(log.lines.empty());
    sw->setOn();
    sw->toggle();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"on", "off"}));
    EXPECT_TRUE(shows(sw, OffOut));
    // Hovered, a switch that no longer counts clicks re-announces the hover.
    step();
    moveTo(0, 0);
    log.lines.clear();
    sw->setOn();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"on", "over"}));
    EXPECT_TRUE(shows(sw, OnOver));
}

} // namespace
