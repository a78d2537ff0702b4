// Double clicks timed with a clock the test sets.
#include "framework/input/DoubleClick.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppMouse.h"
#include "tests/display/DisplayFixture.h"

namespace {

// The time DoubleClick reads while these tests run: press sets it before each press, so the gaps
// between presses are exactly the numbers the tests give.
std::int32_t g_now = 0;
std::int32_t testClock() {
    return g_now;
}

// Counts how often the double-click handler runs; the tests reset calls between cases.
struct Occurrences {
    int calls = 0;
    std::int32_t on() {
        ++calls;
        return 0;
    }
};

class DoubleClickTest : public DisplayFixture {
protected:
    // The clock is swapped in before the recogniser is made. The target is a 10 x 10 block placed
    // at (20, 20), so a press at the default (25, 25) lands on it and one at (5, 5) lands beside
    // it.
    void SetUp() override {
        DisplayFixture::SetUp();
        DoubleClick::clock = &testClock;
        mouse = AppMouse::Create(64, 48);
        saved_x = mouse->x, saved_y = mouse->y;
        target = sprite(stage, block(10, 10, 0xFFFFFFFF), 20, 20);
        dc = DoubleClick::create(target, &mouse_down);
        dc->add(FHandler::create<&Occurrences::on>(&occurrences));
    }
    // Puts back the platform clock, releases every button and restores the pointer saved in SetUp,
    // so later tests see the mouse as it was.
    void TearDown() override {
        dc->free();
        DoubleClick::clock = &platform::millis;
        mouse->isDown.fill(0);
        mouse->x = saved_x, mouse->y = saved_y;
        DisplayFixture::TearDown();
    }

    // A press of `button` (0 left, 1 right) at (x, y) at time `ms`.
    void press(std::int32_t ms, float x = 25, float y = 25, int button = 0) {
        // The clock is set before the event is raised, so the recogniser reads this press's time.
        g_now = ms;
        mouse->x = x, mouse->y = y;
        // Only the chosen button is down for this press; any earlier button is released first.
        mouse->isDown.fill(0);
        mouse->isDown[button] = 1;
        mouse_down.raise(mouse);
    }

    NodeMouseEvent mouse_down;
    AppMouse* mouse = nullptr;
    float saved_x = 0, saved_y = 0;
    TSprite* target = nullptr;
    DoubleClick* dc = nullptr;
    Occurrences occurrences;
};

TEST_F(DoubleClickTest, TwoPressesWithinTheDelayOccurOnce) {
    struct Case {
        std::int32_t gap;
        int occurs;
    };
    std::int32_t start = 0;
    // The delay is 250 ms and the limit is inclusive: a gap of 250 counts, 251 does not. Each case
    // starts 10000 ms past the previous one so that its first press cannot pair with the last
    // case's presses.
    for (const Case& c : {Case{0, 1}, Case{250, 1}, Case{251, 0}}) {
        occurrences.calls = 0;
        start += 10000; // long after the last case's presses
        press(start);
        press(start + c.gap);
        EXPECT_EQ(occurrences.calls, c.occurs) << "gap " << c.gap;
    }
}

TEST_F(DoubleClickTest, ALatePressStartsANewPair) {
    press(1000);
    // 251 ms after 1000 is too late, so 1251 becomes the first press of a new pair, and 1400, 149
    // ms later, completes it.
    press(1251);
    EXPECT_EQ(occurrences.calls, 0);
    press(1400);
    EXPECT_EQ(occurrences.calls, 1);
    // After a double click the count starts from the beginning.
    press(1450);
    EXPECT_EQ(occurrences.calls, 1);
}

TEST_F(DoubleClickTest, OnlyLeftPressesOnTheTargetCount) {
    press(1000);
    // Neither the right-button press nor the press off the target breaks the pair: 1200 is still
    // 200 ms after 1000.
    press(1100, 25, 25, 1); // right button
    press(1150, 5, 5);      // beside the target
    EXPECT_EQ(occurrences.calls, 0);
    press(1200);
    EXPECT_EQ(occurrences.calls, 1);
}

TEST_F(DoubleClickTest, DisabledItIgnoresPressesAndTheClockMayWrap) {
    FEvent off{"off"}, on{"on"};
    dc->disable_with(&off)->enable_with(&on);
    off.raise();
    press(1000);
    press(1100);
    EXPECT_EQ(occurrences.calls, 0);
    on.raise();
    // From 0x7FFFFF00 to 0x80000010 is 0x110 = 272 ms, past the 250 ms delay even though the raw
    // value turns negative. With the delay raised to 500 ms, the press at 0x80000020 (0x10 ms
    // after the last, 0x120 after the first) completes a pair.
    press(0x7FFFFF00);
    press(static_cast<std::int32_t>(0x80000010u)); // 0x110 ms later, past the wrap
    EXPECT_EQ(occurrences.calls, 0);
    dc->delay_sec(0.5f);
    press(static_cast<std::int32_t>(0x80000020u));
    EXPECT_EQ(occurrences.calls, 1);
}

} // namespace
