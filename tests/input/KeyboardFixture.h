#pragma once

#include "framework/input/AppKeyboard.h"
#include "framework/input/FKeyboard.h"
#include "platform/Input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The process-wide keyboard with a node-like key bundle over it; key events
// are fed in as the frame loop feeds the system's messages.
class KeyboardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        keyboard = AppKeyboard::Create();
        keyboard->Reset();
        keys = FKeyboard::create(keyboard->up.get(), keyboard->dn.get(), keyboard->char_.get());
        keys->Unlock();
    }
    // The bundle's transmitters leave the keyboard's events with it.
    void TearDown() override {
        keys.reset();
        keyboard->Reset();
    }

    void send(platform::SystemEventType type, std::int32_t key, std::int32_t character = 0) {
        platform::SystemEvent event;
        event.type = type;
        event.key = key;
        event.character = character;
        keyboard->onSystemEvent(event);
    }
    void down(std::int32_t key) { send(platform::SystemEventType::KeyDown, key); }
    void repeat(std::int32_t key) { send(platform::SystemEventType::KeyRepeat, key); }
    void up(std::int32_t key) { send(platform::SystemEventType::KeyUp, key); }
    void typed(std::int32_t character) { send(platform::SystemEventType::Char, 0, character); }

    // Plays a script of key events: "d" down, "r" auto-repeat, "u" up, each
    // followed by the key ('S' Space, 'A' the A key).
    void play(const std::string& script) {
        for (std::size_t i = 0; i + 1 < script.size(); i += 3) {
            const std::int32_t key = script[i + 1] == 'S' ? 32 : 65;
            switch (script[i]) {
            case 'd':
                down(key);
                break;
            case 'r':
                repeat(key);
                break;
            default:
                up(key);
                break;
            }
        }
    }

    AppKeyboard* keyboard = nullptr;
    std::unique_ptr<FKeyboard> keys;
};

// Counts calls and keeps the last key code seen.
struct KeyCounter {
    int calls = 0;
    std::int32_t last_code = -1;
    std::int32_t last_char = -1;
    std::int32_t on(ObjectFree* data) {
        ++calls;
        if (auto* key = dynamic_cast<KeyboardEvent*>(data)) {
            last_code = key->keyCode;
            last_char = key->charCode;
        }
        return 0;
    }
};
