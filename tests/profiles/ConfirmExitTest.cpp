// The exit confirmation: only Exit ends the game.
#include "framework/input/KeyCode.h"
#include "tests/profiles/ProfilesFixture.h"
#include "widgets/buttons/PowerButton.h"

#include <functional>

TEST_F(ProfilesTest, ExitConfirmationSetsTheQuitFlagAndCancelDoesNot) {
    writeSettings({"Alice"}, "Alice");
    start();
    struct Case {
        const char* what;
        std::function<void()> answer;
        std::int32_t quit;
    };
    // Esc and Cancel leave `APP::quit` at 0, while Enter and Exit set it to 1.
    const Case cases[] = {
        {"Esc", [this] { press(KeyCode::ESC); }, 0},
        {"Cancel", [this] { click(exit_dialog->bn_cancel); }, 0},
        {"Enter", [this] { press(KeyCode::ENTER); }, 1},
        {"Exit", [this] { click(exit_dialog->bn_continue); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `APP::quit` is global, so each case starts from 0.
        APP::quit = 0;
        GameEvents::confirm_exit->raise();
        // Lets the dialog's show animation run before `isShown` is checked.
        step(300);
        ASSERT_TRUE(isShown(exit_dialog));
        c.answer();
        EXPECT_EQ(APP::quit, c.quit);
        if (c.quit == 0) {
            EXPECT_FALSE(isShown(exit_dialog));
        }
        // After Exit or Enter the dialog may still be up, so it is hidden before the next case
        // raises it again.
        exit_dialog->hide.raise();
        step(300);
    }
}
