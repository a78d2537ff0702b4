// The profiles dialog: the slots and their buttons, adding, selecting and
// deleting players, and what each of those leaves in the store and on disk.
#include "framework/input/KeyCode.h"
#include "framework/serialize/TIntBox.h"
#include "tests/profiles/ProfilesFixture.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/text/TTextField.h"

namespace {

std::vector<std::string> shownNames(const DlgProfiles* dlg) {
    std::vector<std::string> out;
    for (const TextInput* input : dlg->names)
        out.push_back(input->text());
    return out;
}

} // namespace

TEST_F(ProfilesTest, TheLastProfileCannotBeDeletedByButtonOrKey) {
    // The only profile may sit in any slot (the others were deleted).
    for (const std::int32_t slot : {0, 3}) {
        SCOPED_TRACE(slot);
        TearDown();
        SetUp();
        std::vector<std::string> names(8);
        names[static_cast<std::size_t>(slot)] = "Solo";
        writeSettings(names, "Solo");
        writeProfile("Solo", 2);
        start();
        GameEvents::show_profiles->raise();
        step(300);
        ASSERT_TRUE(isShown(profiles));
        EXPECT_EQ(profiles->selectedIndex(), slot);
        for (std::int32_t i = 0; i < 8; ++i) {
            EXPECT_FALSE(isShown(profiles->bns_del[i])) << i;
            EXPECT_EQ(isShown(profiles->bns_add[i]), i != slot) << i;
        }
        click(profiles->bns_del[slot]);
        press(KeyCode::DELETE_);
        press(KeyCode::BACKSPACE);
        EXPECT_FALSE(isShown(confirm));
        EXPECT_EQ(confirm->player_index.Unbox(), -1);
        EXPECT_EQ(slots(), names);
        EXPECT_TRUE(exists(profileFile("Solo")));
    }
}

TEST_F(ProfilesTest, AddingFillsTheChosenSlotAndEnterMakesTheSelectedPlayerCurrent) {
    writeSettings({"Alice", "Bob"}, "Alice");
    writeProfile("Alice", 1);
    writeProfile("Bob", 3);
    start();
    Raised loaded;
    watch(&options->load_profile, loaded);
    GameEvents::show_profiles->raise();
    step(300);
    EXPECT_EQ(shownNames(profiles), slots());
    EXPECT_EQ(profiles->selectedIndex(), 0);
    EXPECT_TRUE(isShown(profiles->bns_del[0]));
    EXPECT_TRUE(isShown(profiles->bns_del[1]));
    EXPECT_TRUE(isShown(profiles->bns_add[2]));

    // The plus button of slot 4 asks for a name that goes into slot 4.
    click(profiles->bns_add[4]);
    ASSERT_TRUE(isShown(new_player));
    type("Carol");
    press(KeyCode::ENTER);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Alice", "Bob", "", "", "Carol", "", "", ""}));
    EXPECT_EQ(shownNames(profiles), slots());
    EXPECT_EQ(profiles->selectedIndex(), 4);
    EXPECT_TRUE(isShown(profiles->bns_del[4]));
    EXPECT_FALSE(isShown(profiles->bns_add[4]));
    // Written at once; the current player changes only on Select.
    EXPECT_NE(settingsText().find("players = Alice, Bob, , , Carol, , , "), std::string::npos);
    EXPECT_EQ(options->player, "Alice");
    EXPECT_EQ(loaded.count, 0);

    // Insert takes the lowest free slot; cancelling leaves the selection.
    press(KeyCode::INSERT);
    ASSERT_TRUE(isShown(new_player));
    type("Dan");
    press(KeyCode::ESC);
    EXPECT_FALSE(isShown(new_player));
    EXPECT_EQ(slots()[2], "");
    EXPECT_EQ(profiles->selectedIndex(), 4);
    press(KeyCode::INSERT);
    type("Dan");
    press(KeyCode::ENTER);
    EXPECT_EQ(slots()[2], "Dan");
    EXPECT_EQ(profiles->selectedIndex(), 2);

    // A click on a used slot selects it (its frame blinks); Enter loads it.
    profiles->names[1]->setFocus();
    step(200);
    EXPECT_EQ(profiles->selectedIndex(), 1);
    EXPECT_FALSE(profiles->names[2]->focused());
    EXPECT_LT(profiles->names[1]->_frame_a->_alpha, 1.0f);
    press(KeyCode::ENTER);
    EXPECT_FALSE(isShown(profiles));
    EXPECT_EQ(options->player, "Bob");
    EXPECT_EQ(options->loaded_player, "Bob");
    EXPECT_EQ(options->starsOf(1), 3);
    EXPECT_EQ(loaded.count, 1);
    EXPECT_NE(settingsText().find("player = Bob\r\n"), std::string::npos);

    // Showing again selects the current player; Esc leaves it unchanged.
    GameEvents::show_profiles->raise();
    step(300);
    EXPECT_EQ(profiles->selectedIndex(), 1);
    profiles->names[0]->setFocus();
    press(KeyCode::ESC);
    EXPECT_FALSE(isShown(profiles));
    EXPECT_EQ(options->player, "Bob");
    EXPECT_EQ(loaded.count, 1);
}

TEST_F(ProfilesTest, DeletingAsksFirstAndTheCurrentPlayerMovesToAUsedSlot) {
    struct Case {
        const char* what;
        std::int32_t current; // the store's current player's slot
        std::int32_t deleted; // the slot deleted
        bool by_key;          // Delete on the selected slot, else its minus button
        std::int32_t after;   // the current player's slot afterwards
    };
    const std::vector<std::string> names = {"Ann", "Bob", "", "Cid", "Dee", "", "", ""};
    for (const Case c :
         {Case{"another player", 0, 3, false, 0}, Case{"the current player, by key", 3, 3, true, 1},
          Case{"the current player in slot 0", 0, 0, false, 1},
          Case{"the current player, by button", 4, 4, false, 3}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writeSettings(names, names[static_cast<std::size_t>(c.current)]);
        for (std::int32_t i = 0; i < 8; ++i)
            if (!names[static_cast<std::size_t>(i)].empty())
                writeProfile(names[static_cast<std::size_t>(i)], i % 4);
        start();
        Raised applied, cancelled;
        watch(&confirm->apply, applied);
        watch(&confirm->cancel, cancelled);
        GameEvents::show_profiles->raise();
        step(300);
        const std::string victim = names[static_cast<std::size_t>(c.deleted)];
        const auto request = [&] {
            if (c.by_key) {
                profiles->names[static_cast<std::size_t>(c.deleted)]->setFocus();
                press(KeyCode::DELETE_);
            } else {
                click(profiles->bns_del[static_cast<std::size_t>(c.deleted)]);
            }
        };

        // Cancel keeps everything.
        request();
        ASSERT_TRUE(isShown(confirm));
        EXPECT_EQ(confirm->fldName->getText(), victim);
        press(KeyCode::ESC);
        EXPECT_FALSE(isShown(confirm));
        EXPECT_EQ(cancelled.count, 1);
        EXPECT_EQ(slots(), names);
        EXPECT_TRUE(exists(profileFile(victim)));

        request();
        press(KeyCode::ENTER);
        EXPECT_FALSE(isShown(confirm));
        EXPECT_EQ(applied.count, 1);
        std::vector<std::string> left = names;
        left[static_cast<std::size_t>(c.deleted)].clear();
        EXPECT_EQ(slots(), left);
        EXPECT_EQ(shownNames(profiles), left);
        EXPECT_FALSE(exists(profileFile(victim)));
        EXPECT_EQ(settingsText().find(victim), std::string::npos);

        // The current player is in a used slot, loaded, and selected.
        const std::string now = names[static_cast<std::size_t>(c.after)];
        EXPECT_EQ(options->player, now);
        EXPECT_EQ(options->loaded_player, now);
        EXPECT_EQ(options->starsOf(1), c.after % 4);
        EXPECT_EQ(profiles->selectedIndex(), c.after);
        EXPECT_FALSE(isShown(profiles->bns_del[static_cast<std::size_t>(c.deleted)]));
        EXPECT_TRUE(isShown(profiles->bns_add[static_cast<std::size_t>(c.deleted)]));
        // The deleted player's file is not written again, not even at exit.
        options->onEnd(nullptr, nullptr);
        EXPECT_FALSE(exists(profileFile(victim)));
    }
}

TEST_F(ProfilesTest, WithoutAnyProfileTheListAsksForTheFirstName) {
    start();
    GameEvents::show_profiles->raise();
    step(300);
    ASSERT_TRUE(isShown(new_player));
    EXPECT_FALSE(isShown(new_player->bn_cancel));
    press(KeyCode::ENTER);
    EXPECT_EQ(slots()[0], "Player");
    EXPECT_EQ(options->loaded_player, "Player");
    EXPECT_EQ(profiles->selectedIndex(), 0);
    EXPECT_FALSE(isShown(profiles->bns_del[0]));
}

TEST_F(ProfilesTest, CreateIsIdempotentAndTheRequestsShowTheirDialogs) {
    writeSettings({"Alice"}, "Alice");
    start();
    EXPECT_EQ(DlgProfiles::create(), profiles);
    EXPECT_EQ(DlgNewPlayer::create(), new_player);
    EXPECT_EQ(DlgConfirmDelete::create(), confirm);
    EXPECT_EQ(DlgNameTaken::create(), taken);
    EXPECT_EQ(DlgConfirmExit::create(), exit_dialog);

    // One profile added from one request, whatever create() was called again.
    Raised applied;
    watch(&new_player->apply, applied);
    GameEvents::show_profiles->raise();
    step(300);
    press(KeyCode::INSERT);
    type("Bea");
    press(KeyCode::ENTER);
    EXPECT_EQ(applied.count, 1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Alice", "Bea", "", "", "", "", "", ""}));
}

TEST_F(ProfilesTest, DialogsCanBeFreedWhileTheyAreShown) {
    writeSettings({"Alice", "Bob"}, "Alice");
    start();
    GameEvents::show_profiles->raise();
    step(300);
    press(KeyCode::INSERT);
    type("Alice");
    press(KeyCode::ENTER);
    GameEvents::confirm_exit->raise();
    confirm->request(1);
    step(300);
    for (Atom* dialog :
         std::initializer_list<Atom*>{profiles, new_player, taken, confirm, exit_dialog})
        EXPECT_TRUE(isShown(dialog));
    // The fixture frees them, the list first, each one still up.
}
