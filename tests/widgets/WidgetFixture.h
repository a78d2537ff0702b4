#pragma once

#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppMouse.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "platform/Embedded.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "widgets/buttons/UIEvents.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Records the raises of events as lines "<label>" in one shared log.
class EventLog {
public:
    struct Entry : ObjectFree {
        EventLog* log = nullptr;
        std::string label;
        std::int32_t on() {
            log->lines.push_back(label);
            return 0;
        }
    };

    void record(const std::string& label, FEvent* event) {
        entries.push_back(std::make_unique<Entry>());
        entries.back()->log = this;
        entries.back()->label = label;
        event->bind<&Entry::on>(entries.back().get());
    }
    // The latest line ("" before any), safe to compare when nothing came.
    std::string last() const { return lines.empty() ? "" : lines.back(); }
    int count(const std::string& label) const {
        int n = 0;
        for (const std::string& line : lines)
            n += line == label ? 1 : 0;
        return n;
    }

    std::vector<std::string> lines;
    std::vector<std::unique_ptr<Entry>> entries;
};

// The real application headless, a screen node under the root (its origin
// is the screen centre) and input driven through the platform's scripted
// input, one frame per step, as a player's would be.
class WidgetFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::setHeadless(true);
        ASSERT_TRUE(platform::initVideo());
        APP::initModule();
        ASSERT_NE(openWindow(1024, 768, 60, 0), nullptr);
        // One frame of the real loop sets the frame clock up; the steps
        // below run single frames after it.
        APP::frame_limit = APP::frames_run + 1;
        APP::run();
        APP::frame_limit = 0;
        APP::mouse_enter->clear();
    }

    // The fonts and balloon pictures the widget factory takes from the
    // registry, loaded once for the process: the factory is made once, and
    // must find them whichever test makes it first.
    static void loadGuiArt() {
        static bool loaded = false;
        if (loaded) return;
        loaded = true;
        TRes& res = TRes::instance();
        // Art loaded already (the game's tests load it all) stays as it is:
        // the widget factory, made once per run, keeps what it found.
        if (!res.font("dlg_22")) res.LoadFonts();
        if (res.image("popup-hint-246x76-tc")) return;
        for (const std::string& path : platform::listEmbedded("assets/images"))
            if (path.find("popup-hint-") != std::string::npos)
                res.loadImage(std::string(platform::kIncbinPrefix) + path);
    }

    void SetUp() override {
        // A scripted move also brings the pointer into the window.
        step("move 0 0");
        screen = Node::create(APP::root, APP::layer, 1);
        step();
    }

    void TearDown() override {
        release();
        screen->free();
        for (FEvent* e : std::initializer_list<FEvent*>{&ui_over, &ui_out, &ui_click})
            e->clear();
        step();
        std::filesystem::remove(scriptPath());
    }

    static std::string scriptPath() {
        return (std::filesystem::temp_directory_path() /
                ("tt2-widgets-" + std::to_string(::getpid()) + ".txt"))
            .string();
    }

    // Runs one frame; `command` (a scripted input line without its frame)
    // happens at its start.
    void step(const std::string& command = "") {
        if (!command.empty()) {
            std::ofstream(scriptPath()) << (platform::pumpedFrames() + 1) << " " << command << "\n";
            ASSERT_TRUE(platform::loadInputScript(scriptPath()));
        }
        APP::frame(false);
    }
    // Pointer to (x, y) relative to the screen centre.
    // (Tests run earlier in the same process may have left another window
    // size, so the centre is read from the root.)
    void moveTo(float x, float y) {
        step("move " + std::to_string(static_cast<int>(APP::root->_x + x)) + " " +
             std::to_string(static_cast<int>(APP::root->_y + y)));
    }
    void press() { step("down left"); }
    void release() { step("up left"); }

    // A w x h image of one colour, handle at its centre.
    platform::Image* block(int w, int h, std::uint32_t argb = 0xFFFFFFFF) {
        platform::Pixmap pixels(w, h);
        pixels.fill(argb);
        images.push_back(
            platform::Image::create(std::move(pixels), 0, 0, 0, platform::IMAGE_MIDHANDLE));
        return images.back().get();
    }
    TSprite* sprite(platform::Image* image) { return TSprite::create(image); }

    Node* screen = nullptr;
    EventLog log;
    std::vector<std::unique_ptr<platform::Image>> images;
};
