// Hover detection for any display object, which leaves buttons their hover.
#include "tests/widgets/WidgetFixture.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PN_MouseOO_ne.h"

#include <string>
#include <vector>

namespace {

class MouseOverTest : public WidgetFixture {
protected:
    PN_MouseOO_ne* watch(DisplayObject* target) {
        EventLog::Entry* over = entry("over");
        EventLog::Entry* out = entry("out");
        return PN_MouseOO_ne::create(target, screen, FHandler::create<&EventLog::Entry::on>(over),
                                     FHandler::create<&EventLog::Entry::on>(out));
    }
    EventLog::Entry* entry(const std::string& label) {
        log.entries.push_back(std::make_unique<EventLog::Entry>());
        log.entries.back()->log = &log;
        log.entries.back()->label = label;
        return log.entries.back().get();
    }
};

TEST_F(MouseOverTest, ReportsEnteringAndLeavingWithoutTakingTheHover) {
    ImageButton* below =
        ImageButton::create(screen, nullptr, sprite(block(100, 40)), sprite(block(100, 40)),
                            sprite(block(100, 40)), sprite(block(100, 40)), 0, 0);
    TSprite* target = sprite(block(100, 40));
    screen->addChild(target);
    // Checked first, before the button that lies under the same place.
    PN_MouseOO_ne* plug = watch(target);
    step();
    moveTo(0, 0);
    moveTo(10, 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over"}));
    EXPECT_EQ(below->isMouseOver(), 1);
    moveTo(300, 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over", "out"}));

    // Held, it reports nothing; resumed, it picks up where the pointer is.
    plug->hold();
    moveTo(0, 0);
    EXPECT_EQ(log.lines.size(), 2u);
    plug->unhold();
    step();
    EXPECT_EQ(log.last(), "over");

    // A target taken off the display counts as left.
    target->remove();
    step();
    EXPECT_EQ(log.last(), "out");
    plug->free();
    target->free();
}

TEST_F(MouseOverTest, LeavingTheWindowCountsAsGoingOut) {
    TSprite* target = sprite(block(100, 40));
    screen->addChild(target);
    PN_MouseOO_ne* plug = watch(target);
    step();
    moveTo(0, 0);
    APP::mouse->_is_inside = 0;
    APP::mouse_leave->raise();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over", "out"}));
    APP::mouse->_is_inside = 1;
    plug->free();
}

} // namespace
