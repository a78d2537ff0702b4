#pragma once

#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppMouse.h"
#include "framework/shell/APP.h"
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
    int count(const std::string& label) const {
        int n = 0;
        for (const std::string& line : lines)
            n += line == label ? 1 : 0;
        return n;
    }

    std::vector<std::string> lines;
    std::vector<std::unique_ptr<Entry>> entries;
};

// The real application headless at 1024 x 768, a screen node under the
// root (its origin is the screen centre, 512, 384) and input driven through
// the platform's scripted input, one frame per step, as a player's would be.
class WidgetFixture : public ::testing::Test {
protected:
    static constexpr float CX = 512, CY = 384;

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

    void SetUp() override {
        // Headless windows get no enter notification: the pointer is in.
        APP::mouse->_is_inside = 1;
        step("move 0 0");
        screen = Node::create(APP::root, APP::layer, 1);
        step();
    }

    void TearDown() override {
        release();
        screen->free();
        for (FEvent* e : {&ui_over, &ui_out, &ui_click})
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
    void moveTo(float x, float y) {
        step("move " + std::to_string(static_cast<int>(CX + x)) + " " +
             std::to_string(static_cast<int>(CY + y)));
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
