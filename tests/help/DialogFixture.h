#pragma once

#include "tests/game/GameFixture.h"

#include "platform/Input.h"
#include "screens/help/DlgAbout.h"
#include "screens/help/DlgHelp.h"
#include "screens/help/DlgRoar.h"
#include "screens/ingame/DlgIngameMenu.h"
#include "screens/options/DlgOptions.h"

#include <filesystem>
#include <fstream>
#include <string>

// The game's test world (a wide headless screen, the options store with the
// player "Tester", the game screen shown, no level yet) with the options,
// help, credits and secret dialogs made as the menu makes them, and
// pointer input played through the platform's scripted input, one real
// frame per command.
class DialogTest : public GameInputTest {
protected:
    void SetUp() override {
        GameInputTest::SetUp();
        // A scripted move also brings the pointer into the window.
        frame("move 0 0");
        options_dlg = DlgOptions::create();
        help_mono = DlgHelpMono::create();
        help_color = DlgHelpColor::create();
        about = DlgAbout::create();
        roar = DlgRoar::create();
    }

    void TearDown() override {
        frame("up left");
        for (ModalDialog* dialog :
             std::initializer_list<ModalDialog*>{options_dlg, help_mono, help_color, about, roar})
            if (dialog) dialog->free();
        std::filesystem::remove(scriptPath());
        GameInputTest::TearDown();
    }

    static bool isOpen(const ModalDialog* dialog) { return dialog->show.isLocked(); }

    static std::string scriptPath() {
        return (std::filesystem::temp_directory_path() /
                ("tt2-dialogs-" + std::to_string(::getpid()) + ".txt"))
            .string();
    }
    // One real frame (input, check, updates); `command` (a scripted input
    // line without its frame number) happens at its start.
    void frame(const std::string& command = "") {
        if (!command.empty()) {
            std::ofstream(scriptPath()) << (platform::pumpedFrames() + 1) << " " << command << "\n";
            ASSERT_TRUE(platform::loadInputScript(scriptPath()));
        }
        APP::frame(false);
    }
    // The pointer to (x, y) from the screen centre.
    void moveTo(float x, float y) {
        frame("move " + std::to_string(static_cast<int>(APP::root->_x + x)) + " " +
              std::to_string(static_cast<int>(APP::root->_y + y)));
    }

    DlgOptions* options_dlg = nullptr;
    DlgHelpMono* help_mono = nullptr;
    DlgHelpColor* help_color = nullptr;
    DlgAbout* about = nullptr;
    DlgRoar* roar = nullptr;
};
