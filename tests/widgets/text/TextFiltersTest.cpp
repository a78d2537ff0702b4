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
                 decimal = &TextInput::_apply_filter_dec, names = &TextInput::_apply_filter_names,
                 names_ru = &TextInput::_apply_filter_names_ru;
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
        // Other characters become "-"; control characters vanish.
        {"names", names, "", "é", "-"},
        {"names", names, "", "a\x01\tb!", "ab-"},
        {"names", names, "", "Иван", "----"},
        {"names ru", names_ru, "", "Иван Ёё Її іїІЇ", "Иван Ёё Її іїІЇ"},
        {"names ru", names_ru, "", "ўé\x02z", "--z"},
        {"names ru", names_ru, "", "АЯая", "АЯая"},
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
