#pragma once

#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/Utf8.h"
#include "framework/shell/TDeltaTime.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "tests/widgets/text/TextTestFont.h"
#include "widgets/text/TTextField.h"
#include "widgets/text/TextInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A screen node under a root of its own, fed by private device events, with
// a text input in the test font on it: a 100 x 20 background (three frames:
// normal, over, active), a 2 x 8 cursor, the input at (50, 40). Keys and
// presses are raised as the frame loop raises them; draw() composes the
// tree's transforms (the input hit-tests with them). The insertion limit is
// 100 - 2 - 1 = 97 px: at most 16 lower-case letters (95 px).
class TextInputFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::setHeadless(true);
        ASSERT_TRUE(platform::initVideo());
        ASSERT_TRUE(platform::openGraphics(240, 120, 0, 60));
    }

    void SetUp() override {
        keyboard = AppKeyboard::Create();
        keyboard->Reset();
        mouse = AppMouse::Create(240, 120);
        root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
        screen = Node::create(root.get(), nullptr, 1);
        back_image = image(100, 20, 3, 0xFF203040);
        cursor_image = image(2, 8, 1, 0xFFFFFFFF);
        input = TextInput::create(font.get(), screen, nullptr, 1);
        input->pos(50, 40);
        for (int look = 0; look < 3; ++look)
            backs[look] = back(look);
        input->set_backs(backs[0], backs[1], backs[2]);
        cursor = TSprite::create(cursor_image.get());
        input->set_cursor(cursor);
        draw();
    }

    void TearDown() override {
        if (input) input->free();
        root->free();
        keyboard->Reset();
        TextInput::clipboard = &platform::clipboardText;
    }

    static std::unique_ptr<platform::Image> image(int w, int h, int frames, std::uint32_t argb) {
        platform::Pixmap pixels(w * frames, h);
        pixels.fill(argb);
        return platform::Image::create(std::move(pixels), w, h, frames, 0);
    }
    TSprite* back(int frame) {
        TSprite* sprite = TSprite::create(back_image.get());
        sprite->frame(frame);
        return sprite;
    }

    void draw() {
        platform::cls();
        root->onDraw(nullptr, nullptr);
    }

    void press(float x, float y) {
        mouse->x = x;
        mouse->y = y;
        dn.raise(mouse);
    }
    void key(std::int32_t code) {
        KeyboardEvent event;
        event.keyCode = code;
        event._sender = keyboard;
        key_dn.raise(&event);
    }
    void ctrlKey(std::int32_t code) {
        keyboard->down_array[KeyCode::L_CONTROL] = 1;
        key(code);
        keyboard->down_array[KeyCode::L_CONTROL] = 0;
    }
    void type(std::u32string_view text) {
        for (char32_t c : text) {
            KeyboardEvent event;
            event.charCode = static_cast<std::int32_t>(c);
            event._sender = keyboard;
            key_char.raise(&event);
        }
    }
    void type(std::string_view utf8) {
        Utf8Reader reader(utf8);
        char32_t code;
        std::u32string codes;
        while (reader.next(code))
            codes += code;
        type(std::u32string_view(codes));
    }
    enum class Mode { Any, Int, Decimal, Names };
    void selectMode(Mode mode) {
        switch (mode) {
        case Mode::Any:
            input->mode_any();
            break;
        case Mode::Int:
            input->mode_int();
            break;
        case Mode::Decimal:
            input->mode_decimal();
            break;
        case Mode::Names:
            input->mode_names();
            break;
        }
    }

    // Focuses the input with a press inside its background.
    void focus() { press(60, 45); }

    // Puts the cursor before character i with the keys a player uses.
    void placeCursor(int i) {
        key(KeyCode::HOME);
        for (int step = 0; step < i; ++step)
            key(KeyCode::RIGHT);
    }

    // The line that shows the text, found among the input's children.
    TTextField* textField() const {
        for (std::int32_t i = 0; i < input->numChildren(); ++i)
            if (auto* field = dynamic_cast<TTextField*>(input->getChildAt(i))) return field;
        return nullptr;
    }
    // The background on show: the input's bottom child. The fixture's
    // backgrounds are frames 0 (normal), 1 (over) and 2 (active).
    DisplayObject* shownBack() const { return input->getChildAt(0); }
    // The selection highlight: drawn right under the text, above the
    // background; nullptr when nothing lies between them.
    DisplayObject* selectionMark() const {
        for (std::int32_t i = 2; i < input->numChildren(); ++i)
            if (input->getChildAt(i) == textField()) return input->getChildAt(i - 1);
        return nullptr;
    }

    std::unique_ptr<text_test::TestFont> font = text_test::TestFont::make();
    AppKeyboard* keyboard = nullptr;
    AppMouse* mouse = nullptr;
    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    std::unique_ptr<Node> root;
    Node* screen = nullptr;
    std::unique_ptr<platform::Image> back_image, cursor_image;
    TextInput* input = nullptr;
    TSprite* backs[3] = {};
    TSprite* cursor = nullptr;
};

// Counts the raises of an event.
struct RaiseCounter {
    int calls = 0;
    ObjectFree* last = nullptr;
    std::int32_t on(ObjectFree* sender) {
        ++calls;
        last = sender;
        return 0;
    }
};
