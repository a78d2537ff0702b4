#pragma once

#include "framework/events/FEvent.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/tweens/BTween.h"
#include "framework/tweens/TweenTarget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A private update event driven by hand, a target to animate and a log that
// handlers write to. Pooling by default is restored after each test.
class TweenFixture : public ::testing::Test {
protected:
    void TearDown() override {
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

    FEvent update{"test update"};
    TDeltaTime delta;
    TweenTarget target;
    std::string log;

private:
    Logger _loggers[16];
    std::int32_t _logger_count = 0;
};
