// Tabs: selection by click, the "just toggled" flag, locking (disabled tabs
// still report hovering), and the checks of their setters.
#include "widgets/buttons/TabButton.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_TabBtn.h"
#include "widgets/buttons/UIRec.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each tab gets eight 60 x 40 sprites and its over, out, click and select events are recorded
// under the given name.
class TabButtonTest : public WidgetFixture {
protected:
    TabButton* makeTab(const std::string& name, float x = 0) {
        TabButton* tab = TabButton::create(screen, nullptr, x, 0);
        std::vector<DisplayObject*> s;
        for (int i = 0; i < 8; ++i)
            s.push_back(sprite(block(60, 40)));
        // The order is: selected normal, over, disabled, down, then the same four unselected;
        // shown() names them in this order.
        tab->setImages(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
        pictures[tab] = s;
        log.record(name + " over", tab->_mouse_over);
        log.record(name + " out", tab->_mouse_out);
        log.record(name + " click", tab->click);
        log.record(name + " select", tab->slct);
        return tab;
    }

    // "onN", "ofO"...: the picture the tab shows, of those setImages took
    // (selected / not: normal, over, disabled, down).
    std::string shown(TabButton* tab) {
        const char* names[] = {"onN", "onO", "onE", "onD", "ofN", "ofO", "ofE", "ofD"};
        std::string s;
        for (std::size_t i = 0; i < 8; ++i)
            if (pictures[tab][i]->parent == tab->btn_atom) s += names[i];
        return s;
    }
    std::map<TabButton*, std::vector<DisplayObject*>> pictures;

    void clickAt(float x) {
        moveTo(x, 0);
        press();
        release();
    }
};

// Reads isJustToggled() from inside the tab's own handlers.
struct ToggleProbe : ObjectFree {
    TabButton* tab = nullptr;
    std::vector<int> seen;
    // Records the flag at the moment a bound event fires; returning 0 leaves the event's other
    // listeners running.
    std::int32_t look() {
        seen.push_back(tab->isJustToggled());
        return 0;
    }
};

TEST_F(TabButtonTest, AClickSelectsOnceAndIsJustToggledOnlyInsideThatClick) {
    TabButton* tab = makeTab("tab");
    ToggleProbe probe;
    probe.tab = tab;
    // Bound to both slct and click, so seen gets one entry per event raised during a release.
    tab->slct->bind<&ToggleProbe::look>(&probe);
    tab->click->bind<&ToggleProbe::look>(&probe);
    step();
    moveTo(0, 0);
    EXPECT_EQ(shown(tab), "ofO");
    press();
    EXPECT_EQ(shown(tab), "ofD");
    moveTo(200, 0);
    // Held and dragged off the tab, it shows the unselected disabled picture rather than the
    // normal one.
    EXPECT_EQ(shown(tab), "ofE");
    moveTo(0, 0);
    log.lines.clear();
    release();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"tab select", "tab click"}));
    // The flag is 1 in both the select and the click handlers of the selecting click, and back to
    // 0 once release() returns.
    EXPECT_EQ(probe.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(tab->isSelected(), 1);
    EXPECT_EQ(tab->isJustToggled(), 0);
    EXPECT_EQ(shown(tab), "onO");

    // A selected tab is clicked, never deselected by its own click.
    log.lines.clear();
    probe.seen.clear();
    press();
    release();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"tab click"}));
    // The second click selects nothing, so only click fires and sees the flag at 0.
    EXPECT_EQ(probe.seen, (std::vector<int>{0}));
    EXPECT_EQ(tab->isSelected(), 1);
}

TEST_F(TabButtonTest, ALockedTabReportsHoveringButNeverChangesOrClicks) {
    log.record("ui over", &ui_over);
    log.record("ui click", &ui_click);
    TabButton* tab = makeTab("tab");
    // disable() raises the tab's disabled event, which comes first in the log.
    log.record("disabled", &tab->disabled);
    tab->disable();
    step();
    moveTo(0, 0);
    press();
    moveTo(200, 0);
    moveTo(0, 0);
    release();
    // The drag out and back in raises tab over and out, but no ui over, ui click, click or select.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"disabled", "tab over", "tab out", "tab over"}));
    EXPECT_EQ(shown(tab), "ofN");
    EXPECT_EQ(tab->isSelected(), 0);
    // Selection calls are refused too.
    tab->onSelect();
    tab->selectSilent();
    EXPECT_EQ(tab->isSelected(), 0);

    // Another widget taking the hover ends the locked tab's hover.
    log.lines.clear();
    // Any widget raising ui_over, even with a null sender, makes a hovered locked tab raise its
    // out.
    ui_over.raise(nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ui over", "tab out"}));

    // Enabled again, it hovers (with a sound) and clicks.
    tab->enable();
    // One pixel over, so the pointer moves and the now enabled tab takes the hover again.
    moveTo(1, 0);
    press();
    release();
    EXPECT_EQ(log.count("tab click"), 1);
    EXPECT_EQ(log.count("tab select"), 1);
    EXPECT_EQ(tab->isSelected(), 1);
}

TEST_F(TabButtonTest, SelectAndDeselectRaiseOnlyOnAChange) {
    TabButton* tab = makeTab("tab");
    log.record("tab deselect", tab->deselect);
    // Only the first onSelect and the first onDeselect change the state; the repeats and
    // selectSilent raise nothing.
    tab->onSelect();
    tab->onSelect();
    tab->onDeselect();
    tab->onDeselect();
    tab->selectSilent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"tab select", "tab deselect"}));
    EXPECT_EQ(tab->isSelected(), 1);
    EXPECT_EQ(shown(tab), "onN");
}

TEST_F(TabButtonTest, AlphaCheckValueMustLieInZeroToBelowOne) {
    TabButton* tab = makeTab("tab");
    // Accepted values are copied to all eight pictures' _alpha_check.
    for (float ok : {0.0f, 0.07f, 0.999f}) {
        tab->setAlphaCheckValue(ok);
        for (const DisplayObject* picture : pictures[tab])
            EXPECT_EQ(picture->_alpha_check, ok);
    }
    // The range is 0 up to but not including 1, and NaN is refused as well.
    for (float bad : {1.0f, -0.01f, 2.0f, std::nanf("")})
        EXPECT_THROW(tab->setAlphaCheckValue(bad), std::runtime_error) << bad;
    try {
        tab->setAlphaCheckValue(1.0f);
    } catch (const std::runtime_error& e) {
        // The value is written with no trailing zeros, so 1.0f appears as "1".
        EXPECT_STREQ(e.what(), "Alpha check value out of bounds for TabButton: 1");
    }
}

TEST_F(TabButtonTest, TheImageHandleNeedsASelectedPicture) {
    TabButton* bare = TabButton::create(screen, nullptr, 0, 0);
    // With no pictures set, either handle getter throws.
    EXPECT_THROW(bare->getImageHandleX(), std::runtime_error);
    EXPECT_THROW(bare->getImageHandleY(), std::runtime_error);
    TabButton* tab = makeTab("tab");
    // The handle is the centre of the 60 x 40 picture: 30 and 20.
    EXPECT_EQ(tab->getImageHandleX(), 30);
    EXPECT_EQ(tab->getImageHandleY(), 20);
}

} // namespace
