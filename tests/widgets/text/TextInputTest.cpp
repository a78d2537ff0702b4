// The text input: typing through filters, insertion limits, the cursor and
// its keys, paste, focus and looks.
#include "framework/input/TMouseDownOnTextField.h"
#include "framework/shell/APP.h"
#include "framework/tweens/BTween.h"
#include "tests/widgets/text/TextInputFixture.h"

#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace {

using TextInputTest = TextInputFixture;

// Typing before the first press is ignored. After that, each case clears the field, switches the
// filter and types, so every filter judges only what that case typed.
TEST_F(TextInputTest, TypingNeedsTheFocusAndGoesThroughTheFilter) {
    // No press has happened yet, so the input has no focus and "ab" is dropped.
    type("ab");
    EXPECT_EQ(input->text(), "");
    focus();
    EXPECT_TRUE(input->focused());
    struct Case {
        const char* name;
        Mode mode;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"any", Mode::Any, "a b\t\rc", "a bc"},
        {"int", Mode::Int, "1a2.3", "123"},
        {"decimal", Mode::Decimal, "3.1.4x", "3.14"},
        // A space into an empty field is dropped; after a letter it stays.
        // Letters of any script the font shows are kept; "!" and the letters
        // the test font lacks (é, ў) are refused, never replaced.
        {"names", Mode::Names, " b é!", "b "},
        {"names", Mode::Names, " Жи ўx-", "Жи x-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field must start empty for each case: the names filter drops a space only when
        // nothing precedes it, and the decimal filter counts a point already in the field.
        input->ClearText();
        selectMode(c.mode);
        type(c.typed);
        EXPECT_EQ(input->text(), c.shown);
        // The cursor counts characters, not bytes. For example, "Жи x-" is 7 bytes in UTF-8 but
        // the cursor stands at 5.
        EXPECT_EQ(input->cursorAt(), utf8Length(c.shown));
    }
}

TEST_F(TextInputTest, CharactersTheFontLacksAndSkippedOnesAreNotTyped) {
    focus();
    // é, the CJK sign and the emoji have no glyph in the test font, so only a and b go in.
    type(U"a\u00E9\u4E2Db\U0001F600");
    EXPECT_EQ(input->text(), "ab");
    // dropNextChar swallows exactly one following character: "x" is lost and "y" is kept, giving
    // "aby".
    input->dropNextChar();
    type("xy");
    EXPECT_EQ(input->text(), "aby");
    // With _editable cleared, neither a typed character nor Backspace changes the text.
    input->_editable = 0;
    type("z");
    key(KeyCode::BACKSPACE);
    EXPECT_EQ(input->text(), "aby");
}

TEST_F(TextInputTest, InsertionStopsAtTheLimit) {
    RaiseCounter errors;
    // errors counts limit_error raises. Letters cut at the width limit never raise it; only an
    // input with nothing to measure against does.
    input->limit_error.bind<&RaiseCounter::on>(&errors);
    focus();
    // Widths follow 6n - 1: 16 letters are 95 px, within the 97 px limit, while 17 would be 101
    // px.
    type(std::string(20, 'a'));
    // 16 letters are 95 px; a 17th (101 px) is dropped without a word.
    EXPECT_EQ(input->text(), std::string(16, 'a'));
    EXPECT_EQ(errors.calls, 0);

    // A width limit of 30 px leaves 27: four letters (23 px).
    input->SetWidthLimit(30);
    input->ClearText();
    type("bbbbbb");
    EXPECT_EQ(input->text(), "bbbb");
    // A limit of 0 measures against the background again. Ten letters are 59 px, so six more join
    // the four.
    input->SetWidthLimit(0);
    type("bbbbbb");
    EXPECT_EQ(input->text(), "bbbbbbbbbb");

    // Nothing to measure against: nothing goes in and the error is raised.
    input->set_backs(nullptr, nullptr, nullptr);
    // With no background, the typed "c" and the addText call each raise the error once, making
    // two.
    type("c");
    input->addText("cc");
    EXPECT_EQ(input->text(), "bbbbbbbbbb");
    EXPECT_EQ(errors.calls, 2);
    EXPECT_EQ(errors.last, input);
    // A limit below one pixel measures against the (missing) background.
    input->SetWidthLimit(-5);
    type("c");
    EXPECT_EQ(errors.calls, 3);
}

TEST_F(TextInputTest, CursorMovesByCharacterAndWord) {
    focus();
    // "ab  cd ef" has 9 characters and the cursor ends after them.
    type("ab  cd ef");
    EXPECT_EQ(input->cursorAt(), 9);
    struct Step {
        std::int32_t key;
        bool ctrl;
        std::int32_t at;
    };
    // Ctrl+Right jumps to each word's start (4 after the double space, then 7) and then to the
    // end, 9, where it stays. Ctrl+Left walks back 7, 4, 0. Plain Left at 0 and Right at 9 stay
    // put.
    const Step steps[] = {
        {KeyCode::HOME, false, 0}, {KeyCode::LEFT, false, 0},  {KeyCode::RIGHT, false, 1},
        {KeyCode::RIGHT, true, 4}, {KeyCode::RIGHT, true, 7},  {KeyCode::RIGHT, true, 9},
        {KeyCode::RIGHT, true, 9}, {KeyCode::RIGHT, false, 9}, {KeyCode::LEFT, true, 7},
        {KeyCode::LEFT, true, 4},  {KeyCode::LEFT, true, 0},   {KeyCode::LEFT, true, 0},
        {KeyCode::END_, false, 9}, {KeyCode::LEFT, false, 8},
    };
    for (const Step& step : steps) {
        if (step.ctrl)
            ctrlKey(step.key);
        else
            key(step.key);
        EXPECT_EQ(input->cursorAt(), step.at) << "key " << step.key << " ctrl " << step.ctrl;
    }

    // The cursor stands where the characters before it end.
    TTextField* field = textField();
    ASSERT_NE(field, nullptr);
    placeCursor(0);
    EXPECT_EQ(cursor->_x, field->_x);
    placeCursor(2);
    EXPECT_EQ(cursor->_x, field->_x + 11);
    key(KeyCode::END_);
    EXPECT_EQ(cursor->_x, field->_x + field->width());
    // Vertically centred on the 10 px line.
    EXPECT_EQ(cursor->_y, field->_y + 1);
}

TEST_F(TextInputTest, BackspaceAndDeleteAtTheEnds) {
    focus();
    struct Case {
        const char* name;
        std::int32_t cursor, key;
        const char* text;
        std::int32_t at;
    };
    const Case cases[] = {
        {"backspace at the start", 0, KeyCode::BACKSPACE, "abc", 0},
        {"delete at the start", 0, KeyCode::DELETE_, "bc", 0},
        {"backspace in the middle", 2, KeyCode::BACKSPACE, "ac", 1},
        {"delete in the middle", 1, KeyCode::DELETE_, "ac", 1},
        {"backspace at the end", 3, KeyCode::BACKSPACE, "ab", 2},
        {"delete at the end", 3, KeyCode::DELETE_, "abc", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetText resets the text for each case and placeCursor then walks from Home, so earlier
        // cases leave no cursor behind.
        input->SetText("abc");
        placeCursor(c.cursor);
        key(c.key);
        EXPECT_EQ(input->text(), c.text);
        EXPECT_EQ(input->cursorAt(), c.at);
    }
    // Multi-byte characters go whole.
    input->SetText("ЖжП");
    key(KeyCode::BACKSPACE);
    key(KeyCode::HOME);
    key(KeyCode::DELETE_);
    EXPECT_EQ(input->text(), "ж");

    // Without a cursor both keys take the last character; the empty text
    // stays empty.
    input->set_cursor(nullptr);
    input->SetText("abc");
    key(KeyCode::DELETE_);
    key(KeyCode::BACKSPACE);
    EXPECT_EQ(input->text(), "a");
    key(KeyCode::BACKSPACE);
    key(KeyCode::BACKSPACE);
    EXPECT_EQ(input->text(), "");
    key(KeyCode::HOME);
    type("xy");
    EXPECT_EQ(input->text(), "xy");
}

TEST_F(TextInputTest, PasteInsertsTheLongestPrefixThatFits) {
    focus();
    // Left puts the cursor between x and y, so the paste is inserted in the middle.
    type("xy");
    key(KeyCode::LEFT);
    // A megabyte of letters: 16 fit, so 14 go between x and y.
    static std::string clip;
    clip.assign(1 << 20, 'a');
    TextInput::clipboard = [] { return clip; };
    // Sixteen letters fit in total: x and y take two and the paste adds 14, leaving the cursor
    // after the last pasted one at 15.
    std::string expected(16, 'a');
    expected.front() = 'x';
    expected.back() = 'y';
    ctrlKey(KeyCode::V);
    EXPECT_EQ(input->text(), expected);
    EXPECT_EQ(input->cursorAt(), 15);
    // Full: nothing more goes in and the cursor stays.
    ctrlKey(KeyCode::V);
    EXPECT_EQ(input->text(), expected);
    EXPECT_EQ(input->cursorAt(), 15);
    // V without Ctrl pastes nothing.
    key(KeyCode::V);
    EXPECT_EQ(input->text().size(), 16u);

    // A text already too wide for a new limit takes nothing in.
    input->SetWidthLimit(20);
    input->addText("b");
    EXPECT_EQ(input->text().size(), 16u);
}

TEST_F(TextInputTest, HostilePastesAreCleanedAndCut) {
    focus();
    struct Case {
        const char* name;
        Mode mode;
        std::string pasted;
        std::string shown;
    };
    // Control characters, bytes that are not valid UTF-8 (\xff, \xfe, the lone \xd0) and line or
    // tab characters are removed. The words and the space between them remain.
    const Case cases[] = {
        {"control characters and broken UTF-8", Mode::Any,
         "\x01\x02"
         "ab\xff\xfe c\xd0\n\td\r\x7f",
         "ab cd"},
        {"leading and trailing blanks", Mode::Any, "   ab \n", "ab"},
        {"glyphs the font lacks", Mode::Any,
         "a\xe4\xb8\xad\xc3\xa9"
         "b",
         "ab"},
        {"names", Mode::Names, std::string("  Bob\0 Smith! \xc3\xa9", 16), "Bob Smith"},
        {"numbers", Mode::Int,
         "12\x01"
         "34x5",
         "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->ClearText();
        selectMode(c.mode);
        input->addText(c.pasted);
        EXPECT_EQ(input->text(), c.shown);
        EXPECT_EQ(input->cursorAt(), utf8Length(c.shown));
    }

    // Megabytes of random bytes: whatever stays is showable and fits.
    input->mode_any();
    // A fixed seed makes the noise the same on every run.
    std::mt19937 random(7);
    std::string noise(4 << 20, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    for (int round = 0; round < 3; ++round) {
        input->ClearText();
        // Each round starts a megabyte further into the 4 MB buffer, pasting 4, 3 and then 2 MB.
        input->addText(noise.substr(static_cast<std::size_t>(round) << 20));
        EXPECT_LT(font->TextWidth(input->text()), 97);
        Utf8Reader reader(input->text());
        char32_t code;
        // Every character that remains must be a space or have a glyph rectangle in the font.
        while (reader.next(code))
            EXPECT_TRUE(code == U' ' || font->RectOfChar(static_cast<std::int32_t>(code)))
                << static_cast<std::uint32_t>(code);
    }
}

// SetText drops control characters such as \n and \x01 but ignores the integer mode, so the
// letters stay. It is still cut at the width limit: 40 q's become 16.
TEST_F(TextInputTest, SetTextCleansButDoesNotFilter) {
    input->mode_int();
    input->SetText("ab\n12\x01");
    EXPECT_EQ(input->text(), "ab12");
    EXPECT_EQ(input->cursorAt(), 4);
    input->SetText(std::string(40, 'q'));
    EXPECT_EQ(input->text(), std::string(16, 'q'));
}

TEST_F(TextInputTest, ASelectedTextIsReplacedByWhatComesNext) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* text;
        bool still_selected;
    };
    // Every case runs in names mode. There "!" and é are refused, so the second case types nothing
    // and the selection survives.
    const Case cases[] = {
        {"typing replaces it", [this] { type("Anna"); }, "Anna", false},
        {"a refused character leaves it", [this] { type("!\u00E9"); }, "Player", true},
        {"a paste replaces it",
         [this] {
             // The paste is trimmed and "!" is refused, so "Bob" replaces the selection.
             TextInput::clipboard = [] { return std::string("  Bo!b "); };
             ctrlKey(KeyCode::V);
         },
         "Bob", false},
        {"Backspace removes it", [this] { key(KeyCode::BACKSPACE); }, "", false},
        {"Delete removes it", [this] { key(KeyCode::DELETE_); }, "", false},
        {"Home, then typing",
         [this] {
             // Home and Left collapse the selection to its start; End and Right (below) collapse
             // it to its end.
             key(KeyCode::HOME);
             type("x");
         },
         "xPlayer", false},
        {"Left, then typing",
         [this] {
             key(KeyCode::LEFT);
             type("x");
         },
         "xPlayer", false},
        {"End, then typing",
         [this] {
             key(KeyCode::END_);
             type("x");
         },
         "Playerx", false},
        {"Right, then typing",
         [this] {
             key(KeyCode::RIGHT);
             type("x");
         },
         "Playerx", false},
        {"a press in the input, then typing",
         [this] {
             // A press inside the already focused input drops the selection and leaves the cursor
             // at the end.
             focus();
             type("x");
         },
         "Playerx", false},
        {"losing the focus", [this] { input->ResetFocus(); }, "Player", false},
        {"a new text", [this] { input->SetText("Bo"); }, "Bo", false},
    };
    input->mode_names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input->SetText("Player");
        input->selectAll();
        // The press in focus() drops any selection, as the case above shows, so selectAll runs
        // again after it.
        focus();
        input->selectAll();
        ASSERT_TRUE(input->hasSelection());
        // The highlight lies over the whole text, under its glyphs.
        DisplayObject* mark = selectionMark();
        ASSERT_NE(mark, nullptr);
        const TTextField* field = textField();
        EXPECT_EQ(mark->_x, field->_x);
        EXPECT_EQ(mark->_y, field->_y);
        // The highlight is sized through its scale: the text's width across and the 10 px line
        // down.
        EXPECT_FLOAT_EQ(mark->_scale_x, static_cast<float>(textField()->width()));
        EXPECT_FLOAT_EQ(mark->_scale_y, 10); // the test font's line
        EXPECT_EQ(input->cursorAt(), 6);

        c.act();
        EXPECT_EQ(input->text(), c.text);
        EXPECT_EQ(input->hasSelection(), c.still_selected);
        // Once the selection goes, the highlight is taken off the input as well.
        EXPECT_EQ(mark->parent == input, c.still_selected);
        if (!c.still_selected) continue;
        // A refused character changed nothing: the next one still replaces.
        type("Z");
        EXPECT_EQ(input->text(), "Z");
    }
    // Nothing to select in an empty input.
    input->ClearText();
    input->selectAll();
    EXPECT_FALSE(input->hasSelection());
}

TEST_F(TextInputTest, FocusComesWithAPressOnTheInputAndGoesWithOneElsewhere) {
    RaiseCounter activated, deactivated;
    input->activate.bind<&RaiseCounter::on>(&activated);
    input->deactivate.bind<&RaiseCounter::on>(&deactivated);
    // Before any press the normal background (frame 0) shows and the cursor is not in the tree.
    EXPECT_EQ(shownBack(), backs[0]);
    EXPECT_EQ(cursor->parent, nullptr);

    focus();
    EXPECT_TRUE(input->focused());
    EXPECT_EQ(activated.calls, 1);
    EXPECT_EQ(activated.last, input);
    EXPECT_EQ(shownBack(), backs[2]);
    EXPECT_EQ(cursor->parent, input);
    // A press on an input that already has the focus raises activate no second time.
    focus();
    EXPECT_EQ(activated.calls, 1);

    // The background's edges count; just outside does not.
    press(150, 60);
    EXPECT_TRUE(input->focused());
    press(151, 50);
    EXPECT_FALSE(input->focused());
    EXPECT_EQ(deactivated.calls, 1);
    EXPECT_EQ(shownBack(), backs[0]);
    EXPECT_EQ(cursor->parent, nullptr);

    // With _deactivate_enabled cleared, a press elsewhere keeps the focus. ResetFocus still
    // removes it and raises deactivate, and typing is then ignored.
    input->_deactivate_enabled = 0;
    focus();
    press(10, 10);
    EXPECT_TRUE(input->focused());
    input->ResetFocus();
    EXPECT_FALSE(input->focused());
    EXPECT_EQ(deactivated.calls, 2);
    type("a");
    EXPECT_EQ(input->text(), "");

    // The text field interface gives the background's box.
    EXPECT_FLOAT_EQ(input->fieldX(), 50);
    EXPECT_FLOAT_EQ(input->fieldY(), 40);
    EXPECT_FLOAT_EQ(input->fieldWidth(), 100);
    EXPECT_FLOAT_EQ(input->fieldHeight(), 20);
    RaiseCounter presses;
    // A press at (149, 59) lies inside the reported 100 × 20 box at (50, 40), so the handler is
    // called once.
    TMouseDownOnTextField* md =
        TMouseDownOnTextField::Create(input, FHandler::create<&RaiseCounter::on>(&presses));
    press(149, 59);
    EXPECT_EQ(presses.calls, 1);
    md->free();
}

TEST_F(TextInputTest, LooksFollowThePointerAndTheFocus) {
    // The over look is judged from APP::mouse, so it points at the fixture's mouse until it is put
    // back below.
    AppMouse* saved = APP::mouse;
    APP::mouse = mouse;
    mouse->x = 100, mouse->y = 50;
    screen->check->raise();
    EXPECT_EQ(shownBack(), backs[1]);
    // With the pointer still over the input, the over look keeps showing after focus. Only with
    // the pointer away does the active look (frame 2) show.
    focus();
    EXPECT_EQ(shownBack(), backs[1]);
    mouse->x = 0;
    screen->check->raise();
    EXPECT_EQ(shownBack(), backs[2]);
    input->ResetFocus();
    EXPECT_EQ(shownBack(), backs[0]);

    // Missing looks are made from the given ones. The backgrounds shown
    // with the pointer away, over the input, and away while focused:
    struct Looks {
        DisplayObject *normal, *over, *active;
    };
    // Each call ends with ResetFocus, so every set of backgrounds is read starting unfocused.
    auto looks = [&] {
        Looks seen{};
        mouse->x = 0;
        screen->check->raise();
        seen.normal = shownBack();
        mouse->x = 100;
        screen->check->raise();
        seen.over = shownBack();
        focus();
        mouse->x = 0;
        screen->check->raise();
        seen.active = shownBack();
        input->ResetFocus();
        return seen;
    };
    // A missing over look takes the active one's frame; the active look is shown at half alpha.
    input->set_backs(back(0), nullptr, back(2));
    Looks seen = looks();
    EXPECT_EQ(seen.normal->_img_frame, 0);
    EXPECT_EQ(seen.over->_img_frame, 2);
    EXPECT_EQ(seen.active->_img_frame, 2);
    EXPECT_FLOAT_EQ(seen.active->_alpha, 0.5f);
    // A missing active look is built from the over frame, again at half alpha.
    input->set_backs(back(0), back(1), nullptr);
    seen = looks();
    EXPECT_EQ(seen.active->_img_frame, 1);
    EXPECT_FLOAT_EQ(seen.active->_alpha, 0.5f);
    // With only the normal look given, both other looks come from its frame.
    input->set_backs(back(1), nullptr, nullptr);
    seen = looks();
    EXPECT_EQ(seen.over->_img_frame, 1);
    EXPECT_EQ(seen.active->_img_frame, 1);
    input->set_alpha_hit(0.9f);
    EXPECT_FLOAT_EQ(looks().over->_alpha_check, 0.9f);
    APP::mouse = saved;

    // Frames are centred on the background, between it and the text.
    auto frame_image = image(110, 30, 3, 0xFFC0A060);
    TSprite* frame = TSprite::create(frame_image.get());
    input->set_frames(frame, nullptr, nullptr);
    EXPECT_EQ(frame->_x, 50);
    EXPECT_EQ(frame->_y, 10);
    EXPECT_EQ(frame_image->handleX(), 55);
    EXPECT_EQ(input->getChildAt(1), frame);
    // The input is freed here and nulled so TearDown does not free it a second time.
    input->free();
    input = nullptr;
}

TEST_F(TextInputTest, TextSitsByTheAlignmentAndTheCursorBlinks) {
    // Centred, "abc" (17 px) starts at floor(50 - 8.5) = 41. Its y is (20 - 10) / 2 = 5.
    input->SetText("abc"); // 17 px
    const TTextField* field = textField();
    EXPECT_EQ(field->_x, 41); // floor(50 - 8.5)
    EXPECT_EQ(field->_y, 5);
    input->set_align(2);
    EXPECT_EQ(field->_x, 81); // 100 - 17 - 2
    input->set_align(1);
    EXPECT_EQ(field->_x, 0);

    focus();
    TDeltaTime delta;
    delta.dt_ms = 275;
    // After 275 ms the cursor's alpha is near half, and it is near half again after two more
    // steps.
    screen->update->raise(&delta);
    EXPECT_NEAR(cursor->_alpha, 0.5f, 0.01f);
    screen->update->raise(&delta);
    screen->update->raise(&delta);
    EXPECT_NEAR(cursor->_alpha, 0.5f, 0.01f);
    // Without the focus the cursor rests; with it again it blinks on.
    input->ResetFocus();
    delta.dt_ms = 100;
    const float resting = cursor->_alpha;
    screen->update->raise(&delta);
    EXPECT_FLOAT_EQ(cursor->_alpha, resting);
    focus();
    screen->update->raise(&delta);
    EXPECT_GT(std::abs(cursor->_alpha - resting), 0.1f);
}

TEST_F(TextInputTest, FreeingGivesEverythingBack) {
    // The pool counts are read before freeing, so only what this input gives back is counted.
    const std::int32_t sprites = PoolOfSprite::instance().count();
    const std::int32_t inputs = PoolOfTextInput::instance().count();
    focus();
    input->SetText("abc");
    input->free();
    input = nullptr;
    // Three backgrounds and the cursor.
    EXPECT_EQ(PoolOfSprite::instance().count(), sprites + 4);
    EXPECT_EQ(PoolOfTextInput::instance().count(), inputs + 1);
    // The node's events hold nothing of it any more.
    type("x");
    key(KeyCode::BACKSPACE);
    press(60, 45);
    // Whatever object create hands out after the free, it must start empty, unfocused and with its
    // text field as the only child.
    TextInput* again = TextInput::create(font.get(), screen, nullptr, 1);
    EXPECT_EQ(again->text(), "");
    EXPECT_FALSE(again->focused());
    EXPECT_EQ(again->numChildren(), 1); // its text alone: no background yet
    again->free();
}

} // namespace
