#pragma once

#include "framework/display/Atom.h"
#include "framework/display/TSprite.h"
#include "framework/events/FEvent.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/BTween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A private update event driven by hand, a sprite to animate and a log that
// handlers write to. Sprites made here are freed and pooling by default is
// restored after each test.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { target = sprite(); }
    void TearDown() override {
        for (DisplayObject* made : _made)
            made->free();
        BTween::pool_OFF();
        EXPECT_EQ(update.count(), 0) << "a tween is still attached to the update event";
        update.clear();
    }

    // One frame of `ms` milliseconds.
    void advance(std::int32_t ms) {
        delta.dt_ms = ms;
        update.raise(&delta);
    }
    // Frames of `ms` until `frames` have passed.
    void advanceFrames(std::int32_t frames, std::int32_t ms) {
        for (std::int32_t i = 0; i < frames; ++i)
            advance(ms);
    }

    TSprite* sprite() {
        TSprite* made = TSprite::create();
        _made.push_back(made);
        return made;
    }
    // A hidden atom that shows itself in `layer`.
    Atom* atom(DisplayObjectContainer* layer) {
        Atom* made = Atom::create(layer, nullptr, 0);
        _made.push_back(made);
        return made;
    }

    // A handler that appends `text` to the log when called.
    FHandler* logger(std::string text) {
        return FHandler::create<&Logger::onCall>(note(text))->auto_();
    }

    struct Logger : ObjectFree {
        std::string* log = nullptr;
        std::string text;
        void onCall() { *log += text; }
    };
    Logger* note(std::string text) {
        Logger& logger = _loggers[_logger_count++ % 16];
        logger.log = &log;
        logger.text = std::move(text);
        return &logger;
    }

    UpdateEvent update;
    TDeltaTime delta;
    TSprite* target = nullptr;
    std::string log;

private:
    std::vector<DisplayObject*> _made;
    Logger _loggers[16];
    std::int32_t _logger_count = 0;
};
