// The widgets scene run as the game runs, clicked through by a script: the
// widgets report what the player did.
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(WidgetsDemo, ScriptedClicksReachTheWidgets) {
    const std::string script = gameTempPath("widgets-script.txt");
    // The scene is centred on (683, 384) of the 1366 x 768 headless screen.
    std::ofstream(script) << "1 move 533 134\n3 click left\n"   // PLAY
                             "6 move 383 329\n8 click left\n"   // the music switch
                             "11 move 781 434\n13 click left\n" // the Color Mosaic tab
                             "16 move 805 514\n18 click left\n" // page V is disabled
                             "21 move 700 614\n23 click left\n" // the volume bar
                             "26 quit\n";
    GameRun run = runGame("--demo widgets --frames 100 --input-script '" + script + "'");
    std::filesystem::remove(script);
    ASSERT_EQ(run.code, 0) << run.output;
    for (const char* line : {"frame 4 click PLAY", "frame 9 Music off",
                             "frame 14 select Color Mosaic", "frame 24 volume set"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find("select page V"), std::string::npos) << run.output;
}

} // namespace
