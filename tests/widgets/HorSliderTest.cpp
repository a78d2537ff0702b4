// The volume slider: clamping, clicks on the bar and its margins, dragging
// past the ends, and dragging the knob by where it was grabbed.
#include "widgets/slider/HorSlider.h"
#include "tests/widgets/WidgetFixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A 240 x 24 bar with 11-pixel margins (218 usable pixels), centred on the
// screen: bar pixel X is at screen-centre x X - 120.
class HorSliderTest : public WidgetFixture {
protected:
    HorSlider* makeSlider(float value) {
        HorSlider* s = HorSlider::Create(screen, block(240, 24, 0xFF00FF00),
                                         block(240, 24, 0xFF404040), 0, 0, value, 11, 11);
        screen->addChild(s);
        log.record("change", &s->change);
        log.record("change end", &s->change_end);
        step();
        return s;
    }
    // The pointer over bar pixel X, in the bar's middle row.
    void moveToBar(float X) { moveTo(X - 120, 0); }

    // The colour drawn on bar pixel X of the middle row.
    std::uint32_t shownAt(int X) {
        platform::cls();
        APP::root->onDraw(nullptr, nullptr);
        const platform::Pixmap screen = platform::readScreen();
        return screen.readPixel(static_cast<int>(APP::root->_x) + X - 120,
                                static_cast<int>(APP::root->_y)) &
               0xFFFFFF;
    }
    // How many pixels of the middle row show `rgb`.
    int pixelsOf(std::uint32_t rgb) {
        int n = 0;
        for (int X = 0; X < 240; ++X)
            n += shownAt(X) == rgb ? 1 : 0;
        return n;
    }
    static constexpr std::uint32_t FILLED = 0x00FF00, EMPTY = 0x404040;
};

TEST_F(HorSliderTest, SetValueClampsAndReportsOnlyChanges) {
    HorSlider* s = makeSlider(0.5f);
    struct Case {
        float in, value;
        int changes;
    };
    const Case cases[] = {{0.5f, 0.5f, 0},
                          {-0.5f, 0.0f, 1},
                          {1.7f, 1.0f, 1},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f, 1},
                          {0.0f, 0.0f, 0}};
    for (const Case& c : cases) {
        log.lines.clear();
        s->SetValue(c.in);
        EXPECT_EQ(s->value(), c.value) << c.in;
        EXPECT_EQ(log.count("change"), c.changes) << c.in;
    }
}

TEST_F(HorSliderTest, TheBarsAreCutAtTheValue) {
    HorSlider* s = makeSlider(0.5f);
    // 11 + round(0.5 * 218)
    EXPECT_EQ(pixelsOf(FILLED), 120);
    EXPECT_EQ(pixelsOf(EMPTY), 120);
    EXPECT_EQ(shownAt(119), FILLED);
    EXPECT_EQ(shownAt(120), EMPTY);
    s->SetValue(1);
    EXPECT_EQ(pixelsOf(FILLED), 240);
    EXPECT_EQ(pixelsOf(EMPTY), 0);
}

TEST_F(HorSliderTest, AClickCountsFromTheStartMarginOn) {
    HorSlider* s = makeSlider(0.5f);
    moveToBar(10); // in the left margin
    press();
    release();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(s->value(), 0.5f);

    moveToBar(11);
    press();
    EXPECT_EQ(s->value(), 0.0f);
    release();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"change", "change end"}));
}

TEST_F(HorSliderTest, DraggingPastEitherEndClamps) {
    HorSlider* s = makeSlider(0.5f);
    moveToBar(100);
    press();
    EXPECT_NEAR(s->value(), 89.0f / 218, 1e-6);
    moveTo(-400, 40); // far left and below the bar: the drag goes on
    EXPECT_EQ(s->value(), 0.0f);
    moveTo(400, -40);
    EXPECT_EQ(s->value(), 1.0f);
    release();
    EXPECT_EQ(log.count("change end"), 1);
    moveToBar(100);
    EXPECT_EQ(s->value(), 1.0f);
}

TEST_F(HorSliderTest, BreakInputEndsADrag) {
    HorSlider* s = makeSlider(0.5f);
    moveToBar(100);
    press();
    screen->break_input->raise(screen);
    moveToBar(200);
    release();
    EXPECT_NEAR(s->value(), 89.0f / 218, 1e-6);
    EXPECT_EQ(log.count("change end"), 0);
}

TEST_F(HorSliderTest, TheKnobIsDraggedByWhereItWasGrabbed) {
    log.record("ui over", &ui_over);
    HorSlider* s = makeSlider(0.5f);
    // The knob's looks in one colour each: normal, pointer over, held down.
    const std::uint32_t looks[] = {0x0000FF, 0xFF0000, 0xFFFF00};
    platform::Pixmap frames(90, 30);
    for (int look = 0; look < 3; ++look)
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                frames.writePixel(30 * look + x, y, 0xFF000000 | looks[look]);
    images.push_back(
        platform::Image::create(std::move(frames), 30, 30, 3, platform::IMAGE_MIDHANDLE));
    s->AddButton_3f(screen, images.back().get());
    step();
    // The knob sits on bar pixel 120; grab it 5 pixels right of its centre.
    EXPECT_EQ(shownAt(120), looks[0]);
    moveToBar(125);
    EXPECT_EQ(shownAt(120), looks[1]);
    EXPECT_EQ(log.count("ui over"), 1);
    press();
    EXPECT_EQ(shownAt(120), looks[2]);
    EXPECT_EQ(s->value(), 0.5f);
    moveToBar(71);
    EXPECT_NEAR(s->value(), (71.0f - 11 - 5) / 218, 1e-6);
    // The knob follows, centred on the new value (bar pixel 66).
    const int knob = static_cast<int>(std::round(218 * s->value()) + 11);
    EXPECT_EQ(knob, 66);
    EXPECT_EQ(shownAt(knob - 14), looks[2]);
    EXPECT_EQ(shownAt(knob + 14), looks[2]);
    EXPECT_NE(shownAt(knob - 16), looks[2]);
    EXPECT_NE(shownAt(knob + 16), looks[2]);
    release();
    EXPECT_EQ(log.count("change end"), 1);
    // Let go over the knob: hovered again, without a second hover sound.
    step();
    EXPECT_EQ(shownAt(knob), looks[1]);
    EXPECT_EQ(log.count("ui over"), 1);
}

} // namespace
