// The frame loop, start-up order and display switching, headless.
#include "framework/display/Node.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/input/KeyCode.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> g_log;

struct Recorder : ObjectFree {
    std::string name;
    std::int32_t record(ObjectFree* data, FEvent*) {
        std::string entry = name;
        if (auto* dt = dynamic_cast<TDeltaTime*>(data)) entry += dt->dt_ms >= 0 ? "(dt)" : "(?)";
        g_log.push_back(entry);
        return 0;
    }
};

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setHeadless(true);
        ASSERT_TRUE(platform::initVideo());
        APP::initModule();
        ASSERT_NE(openWindow(1024, 768, 60, 0), nullptr);
        g_log.clear();
        APP::frame_limit = 0;
        APP::frames_run = 0;
    }

    // The application is process-wide: unbind everything a test bound.
    void TearDown() override {
        for (FEvent* e : std::initializer_list<FEvent*>{
                 APP::start.get(), APP::exit.get(), APP::preload.get(), APP::update.get(),
                 APP::resize.get(), APP::toggle_fullscreen.get(), APP::root->check.get(),
                 APP::root->update.get(), APP::keyboard->dn.get()})
            e->clear();
        platform::takeQuitRequest();
    }

    Recorder* recorder(const std::string& name, FEvent* event) {
        recorders.push_back(std::make_unique<Recorder>());
        recorders.back()->name = name;
        event->bind<&Recorder::record>(recorders.back().get(), 1);
        return recorders.back().get();
    }

    std::vector<std::unique_ptr<Recorder>> recorders;
};

TEST_F(FrameLoop, RaisesEventsInOrderAndEndsAfterTheFrameLimit) {
    recorder("preload", APP::preload.get());
    recorder("start", APP::start.get());
    recorder("resize", APP::resize.get());
    recorder("check", APP::root->check.get());
    recorder("app update", APP::update.get());
    recorder("root update", APP::root->update.get());
    recorder("exit", APP::exit.get());
    APP::frame_limit = 2;
    APP::run();
    const std::vector<std::string> expected = {
        "preload",         "resize", "start",          "resize",          "check", "app update(dt)",
        "root update(dt)", "check",  "app update(dt)", "root update(dt)", "exit"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(FrameLoop, QuitWhileLoadingSkipsStartAndExit) {
    struct Loader : ObjectFree {
        int frames = 0;
        std::int32_t onPreload() {
            APP::ready = 0;
            return 0;
        }
        std::int32_t onUpdate() {
            if (++frames == 3) platform::requestQuit(); // the window is closed
            return 0;
        }
    } loader;
    APP::preload->bind<&Loader::onPreload>(&loader, 1);
    APP::update->bind<&Loader::onUpdate>(&loader, 1);
    recorder("start", APP::start.get());
    recorder("exit", APP::exit.get());
    APP::run();
    // The close request is read at the start of the next frame, which still
    // runs to its end.
    EXPECT_EQ(loader.frames, 4);
    EXPECT_TRUE(g_log.empty());
}

class Switching : public FrameLoop {
protected:
    void SetUp() override {
        FrameLoop::SetUp();
        TFullScreenSwitcher::destroy();
        platform::setVirtualDesktop(
            {1920, 1080, 32, 60}, {{1920, 1080, 32, 60}, {1366, 768, 32, 60}, {1024, 768, 32, 60}});
        switcher = TFullScreenSwitcher::create(1366, 1024, 768, 60, 32);
        ASSERT_NE(switcher, nullptr);
        switcher->bind();
        APP::keyboard->Reset();
        // One frame of the loop, so that single frames can follow.
        APP::frame_limit = APP::frames_run + 1;
        APP::run();
        APP::frame_limit = 0;
    }

    void key(platform::SystemEventType type, std::int32_t code) {
        platform::SystemEvent ev;
        ev.type = type;
        ev.key = code;
        APP::keyboard->onSystemEvent(ev);
    }
    void press(std::int32_t code) { key(platform::SystemEventType::KeyDown, code); }
    // Runs one frame with a scripted input line (without its frame number).
    void step(const std::string& command) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tt2-switching-" + std::to_string(::getpid()) + ".txt"))
                                     .string();
        std::ofstream(path) << (platform::pumpedFrames() + 1) << " " << command << "\n";
        ASSERT_TRUE(platform::loadInputScript(path));
        APP::frame(false);
        std::filesystem::remove(path);
    }
    void release(std::int32_t code) { key(platform::SystemEventType::KeyUp, code); }

    TFullScreenSwitcher* switcher = nullptr;
};

TEST_F(Switching, AltEnterTogglesFullScreenAndCtrlAltEnterTheWindowWidth) {
    Recorder* later = recorder("enter reached", APP::keyboard->dn.get());
    (void)later;
    press(KeyCode::L_ALT);
    g_log.clear();
    press(KeyCode::ENTER);
    EXPECT_EQ(APP::depth, 32);
    EXPECT_EQ(APP::width, 1024); // the last of the equally good 768-line modes
    EXPECT_TRUE(g_log.empty()) << "a later key-down handler saw the Enter";
    release(KeyCode::ENTER);
    press(KeyCode::ENTER); // back to the wide window (wide preferred)
    EXPECT_EQ(APP::depth, 0);
    EXPECT_EQ(APP::width, 1366);
    press(KeyCode::R_CONTROL);
    press(KeyCode::L_SHIFT);
    press(KeyCode::ENTER); // Ctrl+Alt+Enter: the compact window
    EXPECT_EQ(APP::width, 1024);
    EXPECT_EQ(switcher->_widewin, 0);
    EXPECT_EQ(APP::center_x, 512.0f);
    EXPECT_EQ(APP::root->_x, 512.0f);
    // The change forgets held keys (their release may be lost), but the
    // combination's own modifiers are still held.
    EXPECT_TRUE(APP::keyboard->IsDown(KeyCode::L_ALT));
    EXPECT_TRUE(APP::keyboard->IsDown(KeyCode::R_CONTROL));
    EXPECT_FALSE(APP::keyboard->IsDown(KeyCode::L_SHIFT));
    release(KeyCode::R_CONTROL);
    press(KeyCode::ENTER); // full screen, then back to the compact window
    EXPECT_EQ(APP::depth, 32);
    press(KeyCode::ENTER);
    EXPECT_EQ(APP::width, 1024);
    EXPECT_EQ(APP::depth, 0);
    release(KeyCode::L_ALT);
    g_log.clear();
    press(KeyCode::ENTER); // plain Enter passes on
    EXPECT_EQ(g_log.size(), 1u);
}

TEST_F(Switching, ToggleEventAndResize) {
    recorder("resize", APP::resize.get());
    APP::toggle_fullscreen->raise();
    EXPECT_EQ(APP::depth, 32);
    APP::toggle_fullscreen->raise();
    EXPECT_EQ(APP::depth, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"resize", "resize"}));
}

// After Ctrl+Alt+Enter from the compact to the wide window, the right part
// of the wider back buffer is inside: letting go of one button there is a
// plain release and leaves the other button held.
TEST_F(Switching, PointerFollowsTheWiderBackBuffer) {
    switcher->windowed(1);
    press(KeyCode::L_ALT);
    press(KeyCode::L_CONTROL);
    press(KeyCode::ENTER);
    ASSERT_EQ(APP::width, 1366);
    APP::keyboard->Reset();
    step("move 1200 300");
    step("down right");
    step("down left");
    step("up left");
    EXPECT_EQ(APP::mouse->x, 1200.0f);
    EXPECT_EQ(APP::mouse->isDown[0], 0);
    EXPECT_EQ(APP::mouse->isDown[1], 1) << "the held right button was dropped";
    step("up right");
    EXPECT_EQ(APP::mouse->isDown[1], 0);
}

} // namespace
