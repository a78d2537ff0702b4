#pragma once

#include "platform/Graphics.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

// Headless graphics with a WIDTH x HEIGHT back buffer, and the drawing state
// every test starts from: black clear colour, alpha blending, full alpha,
// white tint, no turn, no scale.
template <int WIDTH, int HEIGHT> class HeadlessDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::setHeadless(true);
        ASSERT_TRUE(platform::initVideo());
        ASSERT_TRUE(platform::openGraphics(WIDTH, HEIGHT, 0, 60));
    }

    void SetUp() override {
        platform::setClearColor(0, 0, 0);
        platform::cls();
        platform::setBlend(platform::ALPHABLEND);
        platform::setAlpha(1);
        platform::setColor(255, 255, 255);
        platform::setRotation(0);
        platform::setScale(1, 1);
    }
};
