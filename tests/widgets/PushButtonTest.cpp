// Push buttons driven by the real pointer: hover, press, drag out and back,
// release, and the ways a hover or a press is cancelled.
#include "framework/display/FinalNode.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_Button.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

class Dialog : public FinalNode {
public:
    void teardown() override {
        _pool_clear();
        Pool<Dialog>::instance().push(this);
    }
};

class PushButtonTest : public WidgetFixture {
protected:
    // A 100 x 40 button at (x, y) with one picture per state.
    ImageButton* makeButton(const std::string& name, float x = 0, float y = 0) {
        std::array<TSprite*, 4> looks{};
        for (TSprite*& look : looks)
            look = sprite(block(100, 40));
        ImageButton* b =
            ImageButton::create(screen, nullptr, looks[0], looks[1], looks[2], looks[3], x, y);
        pictures[b] = looks;
        log.record(name + " over", b->_mouse_over);
        log.record(name + " out", b->_mouse_out);
        log.record(name + " click", b->click);
        return b;
    }

    // The pictures handed to the button that it shows.
    std::string shown(ImageButton* b) {
        const char* names[] = {"out", "over", "out pressed", "over pressed"};
        std::string s;
        for (int look = 0; look < 4; ++look)
            if (pictures[b][static_cast<std::size_t>(look)]->parent == b) s += names[look];
        return s;
    }

    // Each button's pictures: out, over, out pressed, over pressed.
    std::map<ImageButton*, std::array<TSprite*, 4>> pictures;
};

TEST_F(PushButtonTest, OnlyTheTopMostOfOverlappingButtonsIsHovered) {
    log.record("ui over", &ui_over);
    log.record("ui out", &ui_out);
    ImageButton* below = makeButton("below", 0, 0);
    ImageButton* above = makeButton("above", 60, 0); // overlaps x 10..50
    step();

    moveTo(30, 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ui over", "above over"}));
    EXPECT_EQ(shown(above), "over");
    EXPECT_EQ(shown(below), "out");

    log.lines.clear();
    moveTo(-30, 0);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"ui out", "above out", "ui over", "below over"}));

    // Back into the overlap: the top one takes the hover from the other.
    log.lines.clear();
    moveTo(30, 0);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"ui over", "ui out", "below out", "above over"}));
    EXPECT_EQ(below->isMouseOver(), 0);
    EXPECT_EQ(above->isMouseOver(), 1);
}

// Each case: the pointer path while the button is held, where it is let go,
// and what follows.
struct PressCase {
    const char* name;
    std::vector<float> path; // x positions visited while held (y = 0)
    float release_x;
    int clicks;
    std::vector<std::string> events; // after the press
    const char* image_after;         // after the frame of the release
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class PressPaths : public PushButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressPaths, ClickNeedsPressAndReleaseOverTheButton) {
    const PressCase& c = GetParam();
    ImageButton* b = makeButton("b");
    step();
    moveTo(0, 0);
    press();
    EXPECT_EQ(shown(b), "over pressed");
    log.lines.clear();
    for (float x : c.path)
        moveTo(x, 0);
    moveTo(c.release_x, 0);
    release();
    EXPECT_EQ(log.count("b click"), c.clicks);
    EXPECT_EQ(log.lines, c.events);
    EXPECT_EQ(shown(b), c.image_after);
}

INSTANTIATE_TEST_SUITE_P(
    PushButton, PressPaths,
    ::testing::Values(
        PressCase{"ReleasedOver", {}, 0, 1, {"b click"}, "over"},
        PressCase{"DraggedOutAndReleased", {200}, 200, 0, {"b out"}, "out"},
        PressCase{
            "DraggedOutAndBackIn", {200, 300}, 10, 1, {"b out", "b over", "b click"}, "over"}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(PushButtonTest, AfterAClickTheButtonIsHoveredAgainSilently) {
    log.record("ui over", &ui_over);
    ImageButton* b = makeButton("b");
    step();
    moveTo(0, 0);
    press();
    release();
    step();
    EXPECT_EQ(shown(b), "over");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ui over", "b over", "b click"}));
    // It still leaves normally.
    moveTo(300, 0);
    EXPECT_EQ(log.last(), "b out");
}

TEST_F(PushButtonTest, DraggingOutShowsThePressedOutPicture) {
    ImageButton* b = makeButton("b");
    step();
    moveTo(0, 0);
    press();
    moveTo(200, 0);
    EXPECT_EQ(shown(b), "out pressed");
    // Held outside, other buttons take no hover.
    ImageButton* other = makeButton("other", 200, 0);
    step();
    step();
    EXPECT_EQ(other->isMouseOver(), 0);
    release();
    step();
    EXPECT_EQ(other->isMouseOver(), 1);
}

TEST_F(PushButtonTest, BreakInputCancelsAPressWithoutAClick) {
    ImageButton* b = makeButton("b");
    step();
    moveTo(0, 0);
    press();
    log.lines.clear();
    screen->break_input->raise(screen);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"b out"}));
    EXPECT_EQ(shown(b), "out");
    release();
    EXPECT_EQ(log.count("b click"), 0);
    // The press is over: hovered again, the button is not held down.
    moveTo(10, 0);
    EXPECT_EQ(shown(b), "over");
}

// A click that opens a dialog cancels the button's hover; its mouse_out comes
// after the click's other listeners, and the button hears nothing more
// while the dialog is up.
struct Opener : ObjectFree {
    EventLog* log = nullptr;
    Dialog* dialog = nullptr;
    std::int32_t onClick() {
        log->lines.push_back("open dialog");
        dialog->show.raise();
        return 0;
    }
};

TEST_F(PushButtonTest, ADialogOpenedByTheClickEndsTheHoverAfterTheClick) {
    ImageButton* b = makeButton("b");
    Dialog* dialog = FinalNode::create<Dialog>(screen, nullptr, 0);
    Opener opener;
    opener.log = &log;
    opener.dialog = dialog;
    b->click->bindFirst<&Opener::onClick>(&opener);
    step();
    moveTo(0, 0);
    press();
    log.lines.clear();
    release();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"open dialog", "b click", "b out"}));
    moveTo(5, 0);
    moveTo(0, 0);
    EXPECT_EQ(b->isMouseOver(), 0);
    // Closed again: the button under the pointer is hovered with a sound.
    dialog->hide.raise();
    step();
    EXPECT_EQ(log.last(), "b over");
    dialog->free();
}

TEST_F(PushButtonTest, LeavingTheWindowEndsTheHover) {
    ImageButton* b = makeButton("b");
    step();
    moveTo(0, 0);
    ASSERT_EQ(b->isMouseOver(), 1);
    APP::mouse->_is_inside = 0;
    APP::mouse_leave->raise();
    EXPECT_EQ(log.last(), "b out");
    EXPECT_EQ(shown(b), "out");
    step();
    EXPECT_EQ(b->isMouseOver(), 0);
    APP::mouse->_is_inside = 1;
}

TEST_F(PushButtonTest, PixelPerfectHitsIgnoreTransparentPixels) {
    // Left half opaque, right half transparent.
    platform::Pixmap half(100, 40);
    half.fill(0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            half.writePixel(x, y, 0xFFFFFFFF);
    images.push_back(platform::Image::create(std::move(half), 0, 0, 0, platform::IMAGE_MIDHANDLE));
    platform::Image* img = images.back().get();
    ImageButton* b = ImageButton::create(screen, nullptr, sprite(img), sprite(img), sprite(img),
                                         sprite(img), 0, 0);
    step();
    moveTo(25, 0); // transparent half
    EXPECT_EQ(b->isMouseOver(), 0);
    moveTo(-25, 0);
    EXPECT_EQ(b->isMouseOver(), 1);
}

TEST_F(PushButtonTest, FreeingTheButtonFreesItsPlugAndPictures) {
    ImageButton* b = makeButton("b");
    const std::int32_t plugs = Pool<PN_Button>::instance().count();
    DisplayObject* over = pictures[b][1];
    step();
    moveTo(0, 0);
    b->free();
    EXPECT_EQ(Pool<PN_Button>::instance().count(), plugs + 1) << "the plug went back";
    EXPECT_FALSE(over->inUse());
    // Nothing of it is left on the application's events.
    press();
    release();
    moveTo(300, 0);
}

} // namespace
