#pragma once

#include "framework/display/TSprite.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// A headless 64 x 48 screen and a parentless sprite `stage` at the origin to
// build trees on. draw() renders the stage and reads the screen back.
class DisplayFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::setHeadless(true);
        ASSERT_TRUE(platform::initVideo());
        ASSERT_TRUE(platform::openGraphics(64, 48, 0, 60));
    }

    void SetUp() override {
        platform::setClearColor(0, 0, 0);
        platform::setBlend(platform::ALPHABLEND);
        platform::setAlpha(1);
        platform::setColor(255, 255, 255);
        platform::setRotation(0);
        platform::setScale(1, 1);
        stage = TSprite::create();
    }

    void TearDown() override { stage->free(); }

    platform::Pixmap draw() {
        platform::cls();
        stage->onDraw(nullptr, nullptr);
        return platform::readScreen();
    }

    static std::uint32_t rgb(const platform::Pixmap& screen, int x, int y) {
        return screen.readPixel(x, y) & 0xFFFFFF;
    }

    // A w x h image of one colour (0xAARRGGBB), handle at its corner.
    platform::Image* block(int w, int h, std::uint32_t argb) {
        platform::Pixmap pixels(w, h);
        pixels.fill(argb);
        return keep(std::move(pixels));
    }

    platform::Image* keep(platform::Pixmap pixels) {
        images.push_back(platform::Image::create(std::move(pixels), 0, 0, 0, 0));
        return images.back().get();
    }

    // A sprite showing `image` at (x, y), added to `parent`.
    static TSprite* sprite(DisplayObjectContainer* parent, platform::Image* image, float x = 0,
                           float y = 0) {
        TSprite* s = TSprite::create(image);
        s->pos(x, y);
        parent->addChild(s);
        return s;
    }

    TSprite* stage = nullptr;
    std::vector<std::unique_ptr<platform::Image>> images;
};
