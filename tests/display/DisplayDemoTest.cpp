// The display check scene runs headless and shows its dialog; an unknown
// demo name is refused.
#include "platform/Pixmap.h"
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayDemo, RunsAndShowsItsDialog) {
    const std::string shot = gameTempPath("display-demo.png");
    GameRun run = runGame("--demo display --frames 40 --screenshot '" + shot + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("dialog shown on frame 20"), std::string::npos) << run.output;
    platform::Pixmap screen = platform::loadPixmap(shot);
    std::filesystem::remove(shot);
    ASSERT_FALSE(screen.empty());
    // The dialog's panel, below the centre of the screen.
    const int cx = screen.width() / 2, cy = screen.height() / 2;
    EXPECT_EQ(screen.readPixel(cx, cy + 200) & 0xFFFFFF, 0xEBE6D7u);
    // The background colour in a corner.
    EXPECT_EQ(screen.readPixel(2, 2) & 0xFFFFFF, 0x182030u);
}

TEST(DisplayDemo, AnUnknownDemoIsRefused) {
    GameRun run = runGame("--demo nosuchdemo --frames 5");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("no demo \"nosuchdemo\""), std::string::npos) << run.output;
}

} // namespace
