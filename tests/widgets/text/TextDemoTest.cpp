// The text check scene, driven by a script through the whole input path:
// a click gives the input the focus, keys edit it, typed text (Cyrillic
// included) arrives as characters.
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(TextDemo, ScriptedClicksKeysAndTypingEditTheInput) {
    const std::string script = gameTempPath("text-demo-script.txt");
    const std::string data = gameTempPath("text-demo-data");
    // The input is in the middle of the screen, 250 px below its centre; it
    // starts out holding "Player".
    std::ofstream(script) << "5 move 683 634\n6 click left\n8 key End\n"
                             "10 key Backspace\n12 key Backspace\n14 key Backspace\n"
                             "16 key Backspace\n18 key Backspace\n20 key Backspace\n"
                             "22 text text Привет, world\n"
                             "24 keydown LCtrl\n25 key Left\n27 key Left\n29 keyup LCtrl\n"
                             "31 text big \n";
    GameRun run = runGame("--demo text --frames 40 --data-dir '" + data + "' --input-script '" +
                          script + "'");
    std::filesystem::remove(script);
    std::filesystem::remove_all(data);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("the input holds \"text big Привет, world\""), std::string::npos)
        << run.output;
}

} // namespace
