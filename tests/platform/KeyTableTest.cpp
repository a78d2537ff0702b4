/*
 * Checks the conversions between key names and numeric key codes, and the parser that turns an
 * input script into events stamped with frames. A script is parsed whole into a vector ordered by
 * frame, and a failed parse names the line at fault in the error string.
 */
#include "platform/Input.h"
#include "platform/InputScript.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(KeyTable, MapsSystemKeysToVirtualKeyCodes) {
    struct Row {
        const char* name;
        std::int32_t vk;
    };
    const Row rows[] = {
        {"A", 65},          {"Z", 90},           {"0", 48},
        {"9", 57},          {"Keypad 0", 96},    {"Keypad 9", 105},
        {"F1", 112},        {"F15", 126},        {"Return", 13},
        {"Escape", 27},     {"Space", 32},       {"Backspace", 8},
        {"Tab", 9},         {"PageUp", 33},      {"PageDown", 34},
        {"End", 35},        {"Home", 36},        {"Left", 37},
        {"Up", 38},         {"Right", 39},       {"Down", 40},
        {"Insert", 45},     {"Delete", 46},      {"`", 192},
        {"Left Ctrl", 162}, {"Right Ctrl", 163}, {"Left Alt", 164},
        {"Right Alt", 165}, {"Left Shift", 160}, {"Right Shift", 161},
        {"-", 189},         {"=", 187},          {"Keypad *", 106},
        {"Keypad /", 111},  {"'", 222},          {"[", 219},
    };
    // Both directions are checked, so each name must be the one keyNameFromVirtualKey gives back;
    // Keypad Enter is tested one way only because 13 names Return.
    for (const Row& r : rows) {
        EXPECT_EQ(virtualKeyFromKeyName(r.name), r.vk) << r.name;
        EXPECT_EQ(keyNameFromVirtualKey(r.vk), r.name) << r.vk;
    }
    // The keypad's Enter is Enter too; unknown keys map to nothing.
    EXPECT_EQ(virtualKeyFromKeyName("Keypad Enter"), 13);
    EXPECT_EQ(virtualKeyFromKeyName("no such key"), 0);
}

TEST(InputScript, ParsesCommandsAndNamesTheBadLine) {
    std::vector<ScriptedEvent> events;
    std::string error;
    ASSERT_TRUE(parseInputScript("# comment\n\n5 move 10 20\r\n6 click left\n3 key Enter\n"
                                 "7 text Привет, world\n9 quit\n",
                                 events, &error))
        << error;
    // Five command lines give seven events: key at frame 3 becomes KeyDown at 3 and KeyUp at 4,
    // and click at 6 becomes a press at 6 and Up at 7, ahead of text at 7 and quit at 9.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].frame, 3); // sorted by frame
    EXPECT_EQ(events[0].kind, ScriptedEvent::Kind::KeyDown);
    EXPECT_EQ(events[0].value, 13);
    EXPECT_EQ(events[1].kind, ScriptedEvent::Kind::KeyUp);
    EXPECT_EQ(events[1].frame, 4);
    EXPECT_EQ(events[2].x, 10);
    EXPECT_EQ(events[4].kind, ScriptedEvent::Kind::Up);
    EXPECT_EQ(events[4].frame, 7);
    EXPECT_EQ(events[5].text, "Привет, world");

    for (const char* bad :
         {"x move 1 2", "0 move 1 2", "1 jump", "1 move 1", "1 down thumb", "1 key NoSuchKey",
          // Numbers that would overflow once the game adds to them.
          "9223372036854775807 click left", "1 wheel 2147483647", "1 wheel -2147483648",
          "1 move 99999999999 1"}) {
        events.clear();
        EXPECT_FALSE(parseInputScript(std::string("1 quit\n") + bad, events, &error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(InputScript, KeyNames) {
    // Lowercase a gives the same code as A in the key table.
    EXPECT_EQ(keyCodeFromName("a"), 65);
    EXPECT_EQ(keyCodeFromName("F12"), 123);
    EXPECT_EQ(keyCodeFromName("lalt"), 164);
    // A number of two or more digits is taken as the code itself; 300 and F16 below give 0,
    // meaning no key.
    EXPECT_EQ(keyCodeFromName("27"), 27);
    // One digit is the digit's own key, not virtual key 1..9.
    EXPECT_EQ(keyCodeFromName("1"), '1');
    EXPECT_EQ(keyCodeFromName("9"), '9');
    EXPECT_EQ(keyCodeFromName("0"), '0');
    EXPECT_EQ(keyCodeFromName("300"), 0);
    EXPECT_EQ(keyCodeFromName("F16"), 0);
}
