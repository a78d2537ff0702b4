// Pop-up hints: the wait before a balloon shows, its fade in and out, the
// click and switch rules, and the factory's choice of balloon.
#include "framework/display/TSprite.h"
#include "framework/resources/TRes.h"
#include "framework/shell/TDeltaTime.h"
#include "platform/Embedded.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/hints/ButtonHintRelative.h"
#include "widgets/text/TGlyph.h"
#include "widgets/text/TTextField.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Whether a text line under `root` reads `text`.
bool holdsText(const DisplayObjectContainer* root, const std::string& text) {
    for (std::int32_t i = 0; i < root->numChildren(); ++i) {
        const DisplayObject* child = root->getChildAt(i);
        if (const auto* field = dynamic_cast<const TTextField*>(child)) {
            if (field->getText() == text) return true;
        } else if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child)) {
            if (holdsText(inner, text)) return true;
        }
    }
    return false;
}

class HintTest : public WidgetFixture {
protected:
    // Time passes for the hints' timers, which run on the root's update.
    void advance(std::int32_t ms) {
        TDeltaTime dt;
        for (; ms > 0; ms -= 50) {
            dt.dt_ms = ms < 50 ? ms : 50;
            APP::root->update->raise(&dt);
        }
    }

    ImageButton* makeButton(float x = 0) {
        return ImageButton::create(screen, nullptr, sprite(block(100, 40)), sprite(block(100, 40)),
                                   sprite(block(100, 40)), sprite(block(100, 40)), x, 0);
    }
    // A hint showing a plain 80 x 30 sprite at (0, 60) of the screen.
    ButtonHint* makeHint(Button* button) {
        ButtonHint* hint =
            ButtonHint::create(button, sprite(block(80, 30)), nullptr, nullptr, screen, 0, 60);
        log.record("show", &hint->shown);
        return hint;
    }
};

TEST_F(HintTest, TheBalloonShowsAfterTheDelayAndFadesWhenThePointerLeaves) {
    ImageButton* b = makeButton();
    ButtonHint* hint = makeHint(b)->translate(0, 10);
    step();
    moveTo(0, 0);
    // The frames so far took a few real milliseconds as well.
    advance(1150);
    EXPECT_FALSE(hint->isShown());
    int waited = 0;
    for (; !hint->isShown() && waited < 200; waited += 10)
        advance(10);
    EXPECT_LE(waited, 60);
    ASSERT_TRUE(hint->isShown());
    EXPECT_EQ(log.count("show"), 1);
    EXPECT_EQ(hint->_back->_alpha, 0);
    EXPECT_EQ(hint->_back->_y, 70); // slides from the offset
    advance(300);
    EXPECT_EQ(hint->_back->_alpha, 1);
    EXPECT_EQ(hint->_back->_y, 60);
    // Resting longer shows it once.
    advance(2000);
    EXPECT_EQ(log.count("show"), 1);

    moveTo(300, 0);
    EXPECT_TRUE(hint->isShown());
    advance(300);
    EXPECT_FALSE(hint->isShown());
}

TEST_F(HintTest, LeavingBeforeTheDelayShowsNothing) {
    ImageButton* b = makeButton();
    ButtonHint* hint = makeHint(b)->delay(0.5f);
    step();
    moveTo(0, 0);
    advance(400);
    moveTo(300, 0);
    advance(1000);
    EXPECT_FALSE(hint->isShown());
    moveTo(0, 0);
    advance(550);
    EXPECT_TRUE(hint->isShown());
}

TEST_F(HintTest, AClickHidesTheBalloonUnlessTold) {
    ImageButton* b = makeButton();
    ButtonHint* hiding = makeHint(b);
    ButtonHint* staying = makeHint(b)->no_hide_when_button_clicks();
    step();
    moveTo(0, 0);
    advance(1300);
    ASSERT_TRUE(hiding->isShown() && staying->isShown());
    press();
    release();
    advance(300);
    EXPECT_FALSE(hiding->isShown());
    EXPECT_TRUE(staying->isShown());
}

TEST_F(HintTest, HintsBoundToASwitchFollowItsState) {
    std::array<DisplayObject*, 8> pictures{};
    for (DisplayObject*& p : pictures)
        p = sprite(block(68, 38));
    SwitchButton* sw = SwitchButton::create(screen, nullptr, pictures, 1, 0, 0);
    ButtonHint* when_on = makeHint(sw)->bind_to_on_state();
    ButtonHint* when_off = makeHint(sw)->bind_to_off_state();
    EXPECT_TRUE(when_on->isBindedToOn());
    EXPECT_TRUE(when_off->isBinded() && !when_off->isBindedToOn());
    step();
    moveTo(0, 0);
    advance(1300);
    EXPECT_TRUE(when_on->isShown());
    EXPECT_FALSE(when_off->isShown());
    // Switched off under the pointer: the other hint takes over.
    press();
    release();
    advance(300);
    EXPECT_FALSE(when_on->isShown());
    EXPECT_FALSE(when_off->isShown());
    advance(1300);
    EXPECT_TRUE(when_off->isShown());
}

TEST_F(HintTest, HoldingAndFreeingFollowTheirEvents) {
    ImageButton* b = makeButton();
    FEvent quiet{"quiet"}, wake{"wake"}, gone{"gone"};
    ButtonHint* hint = makeHint(b)->hold_with(&quiet)->unhold_with(&wake)->free_with(&gone);
    step();
    moveTo(0, 0);
    advance(1300);
    ASSERT_TRUE(hint->isShown());
    quiet.raise();
    advance(300);
    EXPECT_FALSE(hint->isShown());
    wake.raise();
    advance(1300);
    EXPECT_TRUE(hint->isShown());
    gone.raise();
    EXPECT_FALSE(hint->inUse());
}

TEST_F(HintTest, FreeingTheButtonFreesItsHints) {
    ImageButton* b = makeButton();
    ButtonHint* hint = makeHint(b);
    ButtonHintRelative* relative =
        ButtonHintRelative::Create(b, sprite(block(20, 20)), 0, -50, 0, 0, screen);
    step();
    moveTo(0, 0);
    advance(1300);
    ASSERT_TRUE(relative->isShown());
    b->free();
    EXPECT_FALSE(hint->inUse());
    EXPECT_FALSE(relative->inUse());
    advance(1000);
}

TEST_F(HintTest, ARelativeHintIsPlacedBesideItsButton) {
    ImageButton* b = makeButton(120);
    ButtonHintRelative* relative =
        ButtonHintRelative::Create(b, sprite(block(20, 20)), 10, -50, 0, 0, screen);
    step();
    moveTo(120, 0);
    advance(1600);
    ASSERT_TRUE(relative->isShown());
    EXPECT_EQ(relative->_hint->_x, 130);
    EXPECT_EQ(relative->_hint->_y, -50);
}

// ---- balloon choice

class BalloonChoice : public HintTest {};

TEST_F(BalloonChoice, TheTightestBalloonWinsAndALaterOneWinsATie) {
    platform::Image* wide = block(246, 96);
    platform::Image* low = block(246, 76);
    platform::Image* long_low = block(366, 76);
    platform::Image* low_again = block(246, 76);
    const std::vector<platform::Image*> set = {wide, low, long_low, low_again};
    struct Case {
        float w, h;
        platform::Image* expected;
    };
    const Case cases[] = {
        {150, 30, low_again}, // fits all; the two 246 x 76 tie
        {150, 60, wide},      // too tall for the 76 ones
        {300, 30, long_low},  // too wide for the 246 ones
        {221, 30, long_low},  // a width slack of exactly 0 does not fit
        {400, 30, nullptr},   // fits none
        {150, 80, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TGui::select_hor_hint_back(set, c.w, c.h), c.expected) << c.w << " x " << c.h;
}

// With the game's art and fonts.
class FactoryHints : public HintTest {
protected:
    static void SetUpTestSuite() {
        HintTest::SetUpTestSuite();
        loadGuiArt();
    }

    static platform::Image* backOf(ButtonHint* hint) {
        TSprite* balloon = hint->balloon();
        return balloon ? balloon->getChildAt(0)->_img : nullptr;
    }
};

TEST_F(FactoryHints, LabelsAreMeasuredAndStackedOnTheBalloon) {
    TGui* gui = TGui::create();
    hint_balloon::Labels labels = gui->make_hint_labels("Music", "Mute music");
    ASSERT_NE(labels.fld1, nullptr);
    ASSERT_NE(labels.fld2, nullptr);
    EXPECT_EQ(labels.w, std::max(labels.fld1->width(), labels.fld2->width()));
    EXPECT_EQ(labels.h, labels.fld1->height() + labels.fld2->height());
    hint_balloon::centreLabels(labels, 0, 0);
    EXPECT_EQ(labels.fld1->_y, -labels.h / 2);
    EXPECT_EQ(labels.fld2->_y, -labels.h / 2 + labels.fld1->height());
    labels.fld1->free();
    labels.fld2->free();
}

TEST_F(FactoryHints, ButtonHintsPickTheirBalloonFromTheirSet) {
    TGui* gui = TGui::create();
    ImageButton* b = makeButton();
    TRes& res = TRes::instance();
    EXPECT_EQ(backOf(gui->btn_hint_btm(b, screen, "Music")), res.image("popup-hint-246x76-tc"));
    EXPECT_EQ(backOf(gui->btn_hint_top(b, screen, "Music", "Mute music")),
              res.image("popup-hint-246x96-bc"));
    EXPECT_EQ(backOf(gui->btn_hint_right(b, screen, "Music")), res.image("popup-hint-226x76-mr"));
    const std::string too_long(60, 'W');
    ButtonHint* none = gui->btn_hint_left(b, screen, too_long);
    EXPECT_EQ(none->balloon(), nullptr);
    // A hint without a balloon still follows the button quietly.
    step();
    moveTo(0, 0);
    advance(1300);
    EXPECT_FALSE(none->isShown());
}

TEST_F(FactoryHints, ABalloonBelowAButtonHangsFromItsBottomEdge) {
    TGui* gui = TGui::create();
    ImageButton* b = makeButton();
    ButtonHint* hint = gui->btn_hint_btm(b, screen, "Music");
    ASSERT_NE(hint->balloon(), nullptr);
    // The 246 x 76 balloon's tail touches y = 20; its body's centre is half
    // the picture plus half the tail lower.
    EXPECT_EQ(hint->_x, 0);
    EXPECT_EQ(hint->_y, 20 + 38 + 7);
}

// Most hints are never seen: their text is laid out, a sprite per letter,
// only when the balloon first shows.
TEST_F(FactoryHints, ABalloonIsMadeWhenItFirstShows) {
    TGui* gui = TGui::create();
    ImageButton* b = makeButton();
    PoolOfTGlyph& glyphs = PoolOfTGlyph::instance();
    auto letters = [&glyphs] {
        return static_cast<std::int64_t>(glyphs.created()) - glyphs.count();
    };
    const std::int64_t in_use = letters();
    ButtonHint* hint = gui->btn_hint_btm(b, screen, "Music", "Mute music");
    EXPECT_EQ(letters(), in_use);
    EXPECT_EQ(hint->text1(), "Music");
    step();
    moveTo(0, 0);
    advance(1300);
    ASSERT_TRUE(hint->isShown());
    EXPECT_EQ(backOf(hint), TRes::instance().image("popup-hint-246x96-tc"));
    EXPECT_GT(letters(), in_use);
    EXPECT_TRUE(holdsText(hint->balloon(), "Mute music"));
    // Gone with its button, the balloon's letters go back to their pool.
    b->free();
    EXPECT_EQ(letters(), in_use);
}

} // namespace
