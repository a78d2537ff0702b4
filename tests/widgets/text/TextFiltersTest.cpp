// The text input's filters and word navigation, as tables.
#include "widgets/text/TextInput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextInputFilters, EveryModeMapsInputToTheAcceptedText) {
    using Filter = TextInput::Filter;
    struct Case {
        const char* mode;
        Filter filter;
        const char* field;
        const char* input;
        const char* accepted;
    };
    const Filter any = &TextInput::_apply_filter_any, integer = &TextInput::_apply_filter_int,
                 decimal = &TextInput::_apply_filter_dec, names = &TextInput::_apply_filter_names;
    const Case cases[] = {
        {"any", any, "", "a\x01 é Ж", "a\x01 é Ж"},
        {"int", integer, "", "12a3", "12"},
        {"int", integer, "7", "a1", ""},
        {"int", integer, "", "", ""},
        {"decimal", decimal, "", "3.1.4", "3.1"},
        {"decimal", decimal, "", ".5x", ".5"},
        // The field's own point counts as the one point.
        {"decimal", decimal, "3.1", "4.2", "4"},
        {"decimal", decimal, "31", ".", "."},
        {"names", names, "", "O'Neil-x@y_z 9", "O'Neil-x@y_z 9"},
        // A space only after something, in the field or in the input.
        {"names", names, "", " ", ""},
        {"names", names, "", "  bob", "bob"},
        {"names", names, "a", " ", " "},
        // Letters of every script are kept (the font judges them later).
        {"names", names, "", "Zoë Łukasz", "Zoë Łukasz"},
        {"names", names, "", "ÀÿĀſ ßæø", "ÀÿĀſ ßæø"},
        {"names", names, "", "Иван Ёё Її іїІЇ ўҐӿ", "Иван Ёё Її іїІЇ ўҐӿ"},
        {"names", names, "", "Σοφία 中", "Σοφία 中"},
        // A letter and a combining mark become the one letter.
        {"names", names, "", "Zoe\u0308 A\u030A", "Zoë Å"},
        // Everything else is refused, never replaced: signs, marks on their
        // own, digits of other scripts, emoji, control characters.
        {"names", names, "", "a\x01\tb!", "ab"},
        {"names", names, "", "x×÷€§/\u0308\u0663\U0001F600y", "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + testing::PrintToString(std::string(c.input)));
        EXPECT_EQ(c.filter(c.input, c.field), c.accepted);
    }
}

TEST(TextInputFilters, WordNavigation) {
    struct Case {
        const char* text;
        std::int32_t from, prev, next;
    };
    const Case cases[] = {
        {"ab  cd", 6, 4, 6},       {"ab  cd", 0, -1, 4},
        {"ab  cd", 3, 0, 4},       {"ab  cd", 4, 0, 6},
        {"ab  cd", 1, 0, 4},       {"  ", 2, -1, 2},
        {"  ", 0, -1, 2},          {"", 0, -1, 0},
        {"ab", 7, -1, 7},          {"ab", -3, -1, 2},
        {"Привет мир", 10, 7, 10}, {"Привет мир", 2, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.from));
        EXPECT_EQ(TextInput::StrPrevWord(c.text, c.from), c.prev);
        EXPECT_EQ(TextInput::StrNextWord(c.text, c.from), c.next);
    }
}

} // namespace
