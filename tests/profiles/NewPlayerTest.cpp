// The new-player dialog: the first start, names that are taken, and what
// becomes of the typed text before it is stored.
#include "framework/input/KeyCode.h"
#include "persist/PlayerName.h"
#include "tests/profiles/ProfilesFixture.h"
#include "widgets/buttons/PowerButton.h"

#include <functional>

namespace {

// Stands in for the main menu's first-player handler: it creates the
// profile in the store, as the menu does with the name of `apply`.
struct MenuStandIn : ObjectFree {
    bool add_first = true;
    std::int32_t calls = 0;
    std::int32_t onFirstPlayer(PlayerNameBox* sender, FEvent*) {
        ++calls;
        const std::string name = DlgNewPlayer::nameOf(sender);
        TOptions* options = TOptions::instance();
        if (add_first) options->addPlayer(name);
        options->setPlayer(name);
        return 0;
    }
};

} // namespace

TEST_F(ProfilesTest, FirstStartCannotBeCancelledProposesPlayerAndCreatesTheProfileOnce) {
    // However the menu's handler is bound (before or after the profiles
    // dialog's, adding the name itself or only switching to it), the store
    // ends with the one profile, current and loaded.
    struct Case {
        bool menu_first;
        bool menu_adds;
    };
    for (const Case c :
         {Case{false, true}, Case{true, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "menu first " << c.menu_first << ", adds " << c.menu_adds);
        TearDown();
        SetUp();
        start();
        ASSERT_TRUE(options->haveNoProfiles());
        MenuStandIn menu;
        menu.add_first = c.menu_adds;
        if (c.menu_first)
            bound.push_back(new_player->apply.bindFirst<&MenuStandIn::onFirstPlayer>(&menu));
        else
            bound.push_back(new_player->apply.bind<&MenuStandIn::onFirstPlayer>(&menu));
        Raised cancelled, loaded;
        watch(&new_player->cancel, cancelled);
        watch(&options->load_profile, loaded);

        GameEvents::show_new_player->raise();
        step(300);
        ASSERT_TRUE(isShown(new_player));
        EXPECT_FALSE(isShown(new_player->bn_cancel));
        EXPECT_EQ(new_player->bn_continue->_x, 0.0f);
        EXPECT_EQ(new_player->fldName->text(), "Player");
        EXPECT_TRUE(new_player->fldName->focused());

        // Neither Esc nor the (hidden) Cancel button gets out of it.
        press(KeyCode::ESC);
        click(new_player->bn_cancel);
        EXPECT_TRUE(isShown(new_player));
        EXPECT_EQ(cancelled.count, 0);

        press(KeyCode::ENTER);
        EXPECT_FALSE(isShown(new_player));
        EXPECT_EQ(menu.calls, 1);
        EXPECT_EQ(slots(), (std::vector<std::string>{"Player", "", "", "", "", "", "", ""}));
        EXPECT_EQ(options->player, "Player");
        EXPECT_EQ(options->loaded_player, "Player");
        EXPECT_EQ(loaded.count, 1);
        EXPECT_NE(settingsText().find("players = Player, , "), std::string::npos);
        EXPECT_NE(settingsText().find("player = Player\r\n"), std::string::npos);
    }
}

TEST_F(ProfilesTest, TheProposedFirstNameIsSelectedSoTypingReplacesIt) {
    start();
    GameEvents::show_new_player->raise();
    step(300);
    TextInput* field = new_player->fldName;
    EXPECT_EQ(field->text(), "Player");
    EXPECT_TRUE(field->hasSelection());

    type("Anna");
    EXPECT_EQ(field->text(), "Anna");
    EXPECT_FALSE(field->hasSelection());
    press(KeyCode::ENTER);
    EXPECT_FALSE(isShown(new_player));
    EXPECT_EQ(slots()[0], "Anna");
}

TEST_F(ProfilesTest, NamesInEveryScriptTheFontsDrawAreStoredAsTyped) {
    writeSettings({"Alice"}, "Alice");
    start();
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"Zoë Łukasz", "Zoë Łukasz"},
        {"Ægir Þórsson-Ørjan", "Ægir Þórsson-Ørjan"},
        {"Ђорђе Їжак", "Ђорђе Їжак"},
        {"Құрманғазы Өлзий", "Құрманғазы Өлзий"},
        // Letters no font draws and signs are refused, not replaced.
        {"Mei中 Ѡ!x", "Mei x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        GameEvents::show_new_player->raise();
        step(300);
        type(c.typed);
        EXPECT_EQ(new_player->fldName->text(), c.stored);
        press(KeyCode::ENTER);
        ASSERT_FALSE(isShown(new_player));
        EXPECT_EQ(options->get_profile_name_at(options->numProfiles() - 1), c.stored);
        // The profile file is named by the name itself.
        options->setPlayer(c.stored);
        options->setPlayer("Alice");
        EXPECT_TRUE(exists(profileFile(c.stored)));
    }
}

TEST_F(ProfilesTest, ATakenNameShowsTheWarningAndKeepsTheDialogOpen) {
    writeSettings({"Alice", "Bob"}, "Alice");
    start();
    Raised applied;
    watch(&new_player->apply, applied);
    GameEvents::show_new_player->raise();
    step(300);
    // Once there are profiles, the dialog can be cancelled and starts empty.
    EXPECT_TRUE(isShown(new_player->bn_cancel));
    EXPECT_EQ(new_player->fldName->text(), "");

    for (const std::string taken_name : {"Bob", "aLICE", "bob  "}) {
        SCOPED_TRACE(taken_name);
        new_player->fldName->ClearText();
        type(taken_name);
        press(KeyCode::ENTER);
        EXPECT_TRUE(isShown(taken));
        EXPECT_TRUE(isShown(new_player));
        EXPECT_EQ(applied.count, 0);
        // The warning takes the keys: Enter there does not try again.
        press(KeyCode::ENTER);
        EXPECT_FALSE(isShown(taken));
        EXPECT_TRUE(isShown(new_player));
        EXPECT_EQ(applied.count, 0);
    }
    EXPECT_EQ(slots()[2], "");

    // The name is kept for another try; the warning closes with Esc too.
    new_player->fldName->ClearText();
    type("Bob");
    press(KeyCode::ENTER);
    press(KeyCode::ESC);
    EXPECT_FALSE(isShown(taken));
    EXPECT_TRUE(isShown(new_player));
    type("by");
    press(KeyCode::ENTER);
    EXPECT_FALSE(isShown(new_player));
    EXPECT_EQ(applied.count, 1);
    EXPECT_EQ(slots()[2], "Bobby");
}

TEST_F(ProfilesTest, NamesAreStoredTrimmedAndOnlyWithNameCharacters) {
    writeSettings({"Alice"}, "Alice");
    start();
    struct Case {
        const char* what;
        std::function<void(TextInput*)> enter;
        std::string stored; // "" : any valid name
    };
    static std::string clip;
    const auto pasted = [](std::string text) {
        return [text](TextInput* f) {
            clip = text;
            TextInput::clipboard = [] { return clip; };
            f->paste();
        };
    };
    const Case cases[] = {
        {"trailing spaces typed", [](TextInput*) { type("Dana   "); }, "Dana"},
        {"spaces on both ends", pasted("  Eve  "), "Eve"},
        {"file-name specials typed", [](TextInput*) { type("a/b\\c:d*?"); }, ""},
        {"a huge paste",
         [](TextInput* f) {
             TextInput::clipboard = [] { return std::string(1 << 20, 'W'); };
             f->paste();
         },
         ""},
        {"only spaces", pasted("     "), "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> before = slots();
        GameEvents::show_new_player->raise();
        step(300);
        c.enter(new_player->fldName);
        press(KeyCode::ENTER);
        if (c.stored == "-") {
            // Nothing to store: the dialog waits for a name.
            EXPECT_TRUE(isShown(new_player));
            EXPECT_EQ(slots(), before);
            press(KeyCode::ESC);
            continue;
        }
        ASSERT_FALSE(isShown(new_player));
        const std::string name = options->get_profile_name_at(options->numProfiles() - 1);
        if (!c.stored.empty()) {
            EXPECT_EQ(name, c.stored);
        }
        EXPECT_TRUE(player_name::isValid(name)) << name;
        EXPECT_LE(name.size(), player_name::MAX_PLAYER_NAME_BYTES);
        // The player's file goes into the data folder.
        options->setPlayer(name);
        options->setPlayer("Alice");
        EXPECT_TRUE(exists(profileFile(name)));
    }
    EXPECT_EQ(options->numProfiles(), 5);
}

// Narrow letters of two bytes each fit the field's width long after a name's
// bytes run out. The field stops where a name must end, typed or pasted: the
// player sees the name that is stored, and Enter stores it.
TEST_F(ProfilesTest, TheNameFieldTakesNoMoreThanANameMayHoldTypedOrPasted) {
    writeSettings({"Alice"}, "Alice");
    start();
    const std::string narrow = "\u0456"; // a Cyrillic i: two bytes, a few pixels
    std::string many;
    for (int i = 0; i < 500000; ++i)
        many += narrow;
    static std::string clip;
    struct Case {
        const char* what;
        std::function<void(TextInput*)> enter;
        std::string first;
    };
    const Case cases[] = {
        {"typed", [&](TextInput*) { type("A" + many.substr(0, 5000 * narrow.size())); }, "A"},
        {"pasted",
         [&](TextInput* f) {
             clip = "B" + many;
             TextInput::clipboard = [] { return clip; };
             f->paste();
         },
         "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameEvents::show_new_player->raise();
        step(300);
        TextInput* field = new_player->fldName;
        c.enter(field);
        // One byte and 31 letters of two: a 32nd would make 65 bytes.
        std::string expected = c.first;
        for (int i = 0; i < 31; ++i)
            expected += narrow;
        EXPECT_EQ(field->text(), expected);
        type(narrow);
        EXPECT_EQ(field->text(), expected) << "a letter past the limit is refused whole";
        type("xy");
        expected += "x";
        EXPECT_EQ(field->text(), expected) << "a byte more fits, and no more";

        press(KeyCode::ENTER);
        ASSERT_FALSE(isShown(new_player));
        EXPECT_EQ(options->get_profile_name_at(options->numProfiles() - 1), expected);
    }
}
