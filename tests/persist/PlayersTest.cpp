// Player profiles: switching, adding, deleting, the slot limit and the
// names that may never become file names.
#include "framework/events/FEvent.h"
#include "framework/serialize/TIntBox.h"
#include "persist/PlayerName.h"
#include "tests/persist/OptionsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Event sink bound to load_profile: counts each raise and keeps the sender, so tests can see when
// a profile load is announced and by whom.
struct RaiseCounter : ObjectFree {
    int raised = 0;
    ObjectFree* sender = nullptr;
    std::int32_t onRaise(ObjectFree* data, FEvent*) {
        ++raised;
        sender = data;
        return 0;
    }
};

class Players : public OptionsFolder {
protected:
    // The slot travels boxed in a TIntBox as a dialog event would send it; the box is freed after
    // the call.
    void deleteSlot(TOptions* o, std::int32_t slot) {
        TIntBox* box = TIntBox::Create(slot);
        o->onDeletePlayer(box, nullptr);
        box->free();
    }
};

TEST_F(Players, SwitchingSavesTheOldProfileLoadsTheNewOneAndTellsEveryone) {
    writeSettings({"Ann", "Bob"});
    // Bob's file has roar set and every level at 2, so a loaded Bob is easy to tell from Ann's
    // defaults.
    writeBytes(profileFile("Bob"),
               profileBytes({0, 0, 0, 1, 1}, std::vector<std::int32_t>(160, 2)));
    TOptions* o = openStore();
    RaiseCounter counter;
    o->load_profile.bind<&RaiseCounter::onRaise>(&counter);
    // An unsaved change to Ann's progress; switching away must write it to her file.
    o->levels[3] = 3;

    o->setPlayer("Bob");
    EXPECT_EQ(o->player, "Bob");
    EXPECT_EQ(o->loaded_player, "Bob");
    EXPECT_EQ(o->levels, std::vector<std::int32_t>(160, 2));
    EXPECT_EQ(o->roar, 1);
    EXPECT_EQ(counter.raised, 1);
    EXPECT_EQ(counter.sender, o);
    // The switch also rewrites the settings file with the new current player.
    EXPECT_NE(readText(file("common.hcd")).find("player = Bob\r\n"), std::string::npos);

    // Ann's progress went to her file before Bob's was loaded.
    o->setPlayer("Ann");
    // Seeing 3 again proves Ann's progress was saved before Bob's was loaded, and roar 0 shows her
    // own flags came back.
    EXPECT_EQ(o->levels[3], 3);
    EXPECT_EQ(o->roar, 0);
    EXPECT_EQ(counter.raised, 2);
}

TEST_F(Players, SwitchingToTheLoadedPlayerOrToNoNameDoesNothing) {
    writeSettings({"Ann", "Bob"});
    TOptions* o = openStore();
    RaiseCounter counter;
    o->load_profile.bind<&RaiseCounter::onRaise>(&counter);
    o->levels[0] = 3;
    // "Ann" is already the loaded player and "" is no name: neither raises the event, writes a
    // profile or reloads the levels.
    for (const char* name : {"Ann", ""}) {
        o->setPlayer(name);
        EXPECT_EQ(counter.raised, 0) << name;
        EXPECT_FALSE(exists(profileFile("Ann"))) << name;
        EXPECT_EQ(o->levels[0], 3) << name;
    }
}

TEST_F(Players, NameQueries) {
    // Slot 1 is empty. isPlayerExist ignores letter case, even in Cyrillic, while indexOfPlayer
    // matches exactly, so "bob" gives -1; numProfiles counts only the three non-empty slots.
    writeSettings({"Ann", "", "Ёжик", "Bob"});
    TOptions* o = openStore();
    EXPECT_TRUE(o->isPlayerExist("ANN"));
    EXPECT_TRUE(o->isPlayerExist("ёЖИК"));
    EXPECT_FALSE(o->isPlayerExist("An"));
    EXPECT_EQ(o->indexOfPlayer("Bob"), 3);
    EXPECT_EQ(o->indexOfPlayer("bob"), -1);
    EXPECT_EQ(o->indexOfPlayer(""), -1);
    EXPECT_EQ(o->indexOfCurrentPlayer(), 0);
    EXPECT_EQ(o->playerIndex(), 0);
    EXPECT_EQ(o->numProfiles(), 3);
    EXPECT_EQ(o->get_profile_name_at(2), "Ёжик");
    EXPECT_EQ(o->get_profile_name_at(-1), "");
    EXPECT_EQ(o->get_profile_name_at(8), "");
    // Returns the players vector itself, not a copy.
    EXPECT_EQ(&o->get_profile_names(), &o->players);
}

TEST_F(Players, EightSlotsAtMost) {
    TOptions* o = openStore();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(o->addPlayer("P" + std::to_string(i)), i);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(o->addPlayer("P8"), -1);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("8 player slots"), std::string::npos);
    // Refused because "P3" already holds the name under a different case.
    EXPECT_EQ(o->addPlayer("p3"), -1); // taken, ignoring case
    EXPECT_EQ(o->numProfiles(), 8);

    std::vector<PlayerNameInput> inputs;
    // Nine inputs with only the last focused; update_names uses the first eight, so the focused
    // ninth name never becomes the current player.
    for (int i = 0; i < 9; ++i)
        inputs.push_back({"Q" + std::to_string(i), i == 8});
    o->update_names(inputs);
    EXPECT_EQ(o->players.size(), 8u);
    EXPECT_EQ(o->players[7], "Q7");
    EXPECT_EQ(o->player, ""); // the ninth, focused input has no slot
}

TEST_F(Players, UpdateNamesFromTheProfilesDialog) {
    writeSettings({"Ann"});
    TOptions* o = openStore();
    std::vector<PlayerNameInput> inputs(8);
    inputs[0].text = "Ann";
    // The focused input becomes the current player's name, but the profile is not loaded until the
    // dialog calls setPlayer.
    inputs[1] = {"Bob", true};
    EXPECT_TRUE(o->update_names(inputs));
    EXPECT_EQ(o->players[1], "Bob");
    EXPECT_EQ(o->player, "Bob");
    EXPECT_EQ(o->loaded_player, "Ann"); // loaded when the dialog calls setPlayer

    inputs[1].focused = false;
    // "ANN" repeats slot 0 ignoring case, so update_names returns false, slot 2 stays empty and
    // Bob remains current.
    inputs[2] = {"ANN", true};
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(o->update_names(inputs));
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(o->players[2], "");
    EXPECT_EQ(o->player, "Bob");
}

// One deletion scenario: slot names, the current player's slot, the slot deleted and the player
// expected to be current afterwards.
struct DeleteCase {
    const char* what;
    std::vector<std::string> names; // slot names, "" free
    std::int32_t current;           // slot of the current player
    std::int32_t deleted;
    std::string next_player;
};

TEST_F(Players, DeletingChoosesTheNearestPlayerBelowElseAbove) {
    // Traces: deleting slot 3 falls back to slot 2 "C"; from slot 0 nothing lies below, so "B";
    // empty slots 1 and 2 are skipped to reach "A"; with nothing below, slot 7 "H"; deleting slot
    // 2 while "B" is current keeps "B".
    const DeleteCase cases[] = {
        {"current in slot 3 of 0..5", {"A", "B", "C", "D", "E", "F"}, 3, 3, "C"},
        {"current in slot 0", {"A", "B", "C"}, 0, 0, "B"},
        {"gap below", {"A", "", "", "D", "E"}, 3, 3, "A"},
        {"only above", {"", "", "C", "", "", "", "", "H"}, 2, 2, "H"},
        {"another player's slot", {"A", "B", "C"}, 1, 2, "B"},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty data folder and an empty settings file.
        closeStore();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        writeText(file("common.hcd"), "");
        TOptions* o = openStore();
        o->players = c.names;
        // Pads the names to the eight slots the store works with.
        o->players.resize(8);
        o->player = c.names[static_cast<std::size_t>(c.current)];
        // Loading then saving makes the current player the loaded one, with a profile file on
        // disk.
        o->_load_profile();
        o->_save_profile();
        const std::string victim = c.names[static_cast<std::size_t>(c.deleted)];
        // Gives the victim's file content so that its removal can be seen.
        writeText(profileFile(victim), "progress");

        deleteSlot(o, c.deleted);
        EXPECT_EQ(o->players[static_cast<std::size_t>(c.deleted)], "");
        EXPECT_FALSE(exists(profileFile(victim)));
        EXPECT_EQ(o->player, c.next_player);
    }
}

TEST_F(Players, TheDeletedProfileIsNeverWrittenAgain) {
    writeSettings({"Ann", "Bob"});
    TOptions* o = openStore();
    o->_save_profile();
    ASSERT_TRUE(exists(profileFile("Ann")));
    deleteSlot(o, 0);
    // Deleting the loaded player clears loaded_player, so nothing can be saved under Ann's name
    // later.
    EXPECT_EQ(o->loaded_player, "");
    EXPECT_EQ(o->player, "Bob");
    // The end-of-game save writes no profile while none is loaded: Ann's file stays gone and Bob's
    // is not created.
    o->onEnd(nullptr, nullptr);
    EXPECT_FALSE(exists(profileFile("Ann")));
    EXPECT_FALSE(exists(profileFile("Bob"))); // Bob is loaded only by setPlayer
    o->setPlayer("Bob");
    EXPECT_EQ(o->loaded_player, "Bob");
}

TEST_F(Players, TheLastProfileAndBadSlotsCannotBeDeleted) {
    writeSettings({"Ann"});
    TOptions* o = openStore();
    o->_save_profile();
    // Slot 0 holds the only profile, -1 and 8 are out of range and 5 is empty; none of them
    // deletes anything.
    for (std::int32_t slot : {0, -1, 8, 5}) {
        deleteSlot(o, slot);
        EXPECT_EQ(o->players[0], "Ann");
        EXPECT_TRUE(exists(profileFile("Ann")));
    }
    o->addPlayer("Bob");
    deleteSlot(o, 5); // an empty slot
    EXPECT_EQ(o->numProfiles(), 2);
    // A null argument is ignored as well.
    o->onDeletePlayer(nullptr, nullptr);
    EXPECT_EQ(o->numProfiles(), 2);
}

// Names become file names: nothing a player types may leave the data
// folder, hide a file or fail to come back from the settings file.
TEST_F(Players, HostileNamesAreRefusedEverywhere) {
    // Path separators, drive and reserved characters, control bytes, an embedded NUL, "=", leading
    // or trailing spaces, a leading dot, raw high bytes and a name one byte over the 64 that
    // OrdinaryNamesAreAccepted allows.
    const std::string hostile[] = {
        "",
        ".",
        "..",
        "../evil",
        "../../etc/passwd",
        "a/b",
        "/abs",
        "a\\b",
        "C:x",
        "a*b",
        "a?b",
        "a|b",
        "<a>",
        "\"q\"",
        "x\ny",
        "tab\there",
        std::string("nul\0x", 5),
        "del\x7f",
        "a=b",
        " lead",
        "trail ",
        ".hidden",
        "\xff\xfe",
        "\xc3",
        std::string(65, 'a'),
        "\xef\xbf\xbd",
    };
    TOptions* o = openStore();
    o->addPlayer("Ann");
    o->setPlayer("Ann");
    ::testing::internal::CaptureStdout();
    for (const std::string& name : hostile) {
        SCOPED_TRACE(::testing::PrintToString(name));
        EXPECT_FALSE(player_name::isValid(name));
        EXPECT_EQ(o->addPlayer(name), -1);
        // Switching to a refused name leaves Ann current.
        o->setPlayer(name);
        EXPECT_EQ(o->player, "Ann");
        std::vector<PlayerNameInput> inputs(8);
        inputs[0].text = "Ann";
        inputs[1] = {name, true};
        // update_names returns true only for an empty input, which leaves slot 1 free; every other
        // name is refused.
        EXPECT_EQ(o->update_names(inputs), name.empty());
        EXPECT_EQ(o->players[1], "");
        EXPECT_EQ(o->player, "Ann");
    }
    o->onEnd(nullptr, nullptr);
    ::testing::internal::GetCapturedStdout();
    // The whole tree holds only Ann's profile and the settings file, so no name produced a file
    // anywhere.
    EXPECT_EQ(allFiles(), (std::vector<std::string>{"data", "data/Ann.hgp", "data/common.hcd"}));
}

TEST_F(Players, OrdinaryNamesAreAccepted) {
    TOptions* o = openStore();
    // Spaces, commas, apostrophes, Cyrillic and exactly 64 bytes are all allowed.
    const std::string names[] = {"Player", "Jean-Luc", "O'Brien", "x@y_z",
                                 "Ёжик",   "Player 1", "a,b",     std::string(64, 'n')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(player_name::isValid(name));
        // ASSERT stops the case early, since the following lines rely on the name having a slot.
        ASSERT_GE(o->addPlayer(name), 0);
        o->setPlayer(name);
        o->levels[1] = 2;
        o->_save_profile();
        EXPECT_TRUE(exists(profileFile(name)));
    }
    // Reading back from the files: all eight names, the last player set as current, and that
    // player's level 1 at 2.
    o = reopenStore();
    EXPECT_EQ(o->players, std::vector<std::string>(std::begin(names), std::end(names)));
    EXPECT_EQ(o->player, names[7]);
    EXPECT_EQ(o->levels[1], 2);
}

TEST_F(Players, NamesThatDifferOnlyInLetterCaseAreOnePlayer) {
    writeSettings({"zoë", "Łukasz", "Ёжик", "Straße", "Ægir"});
    TOptions* o = openStore();
    struct Case {
        const char* name;
        bool taken;
    };
    // Case folding matches the capital sharp s with "ß" and a decomposed "e" plus combining
    // diaeresis with "ë"; names without the diacritic are other players.
    const Case cases[] = {
        {"ZOË", true},     {"Zoe\u0308", true}, {"ŁUKASZ", true},   {"łukasz", true},
        {"ёЖИК", true},    {"STRAẞE", true},    {"æGIR", true},     {"Zoe", false},
        {"Lukasz", false}, {"Ежик", false},     {"Strasse", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(o->isPlayerExist(c.name), c.taken);
    }
    EXPECT_EQ(o->addPlayer("ŁUKASZ"), -1);
    EXPECT_EQ(o->numProfiles(), 5);
}

TEST_F(Players, ProfilesOfNamesInOtherScriptsLoadFromFilesNamedByTheName) {
    // Files as older versions wrote them: the name's UTF-8 bytes and ".hgp".
    const std::vector<std::string> names = {"Zoë Łukasz", "Ёжик", "Ann"};
    writeSettings(names);
    // Each file stores all levels at i + 1, so the check at 417 tells which file was read.
    for (std::size_t i = 0; i < names.size(); ++i)
        writeBytes(profileFile(names[i]),
                   profileBytes({0, 0, 0, 1, 1},
                                std::vector<std::int32_t>(160, static_cast<std::int32_t>(i + 1))));
    TOptions* o = openStore();
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        o->setPlayer(names[i]);
        EXPECT_EQ(o->levels[0], static_cast<std::int32_t>(i + 1));
    }
    EXPECT_EQ(o->players[0], "Zoë Łukasz");
}

TEST_F(Players, HostileOrRepeatedNamesInTheSettingsFileEmptyTheirSlots) {
    // Slot 0 and the current player climb out of the folder, slot 2 repeats "Ann" ignoring case
    // and slot 3 is "..".
    writeText(file("common.hcd"),
              "player = ../evil\r\nplayers = ../evil, Ann, ann, .., Bob, , , \r\n");
    ::testing::internal::CaptureStdout();
    TOptions* o = openStore();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(o->players, (std::vector<std::string>{"", "Ann", "", "", "Bob", "", "", ""}));
    // The current player "../evil" is no slot name, so slot 0 is used, and it has been emptied.
    EXPECT_EQ(o->player, ""); // not a slot name: slot 0, now empty
    // The printed lines name the emptied slots.
    EXPECT_NE(out.find("slot 0"), std::string::npos) << out;
    EXPECT_NE(out.find("slot 2"), std::string::npos) << out;
    o->onEnd(nullptr, nullptr);
    // With no current player no profile is written; the end-of-game save leaves only the settings
    // file.
    EXPECT_EQ(allFiles(), (std::vector<std::string>{"data", "data/common.hcd"}));
}

} // namespace
