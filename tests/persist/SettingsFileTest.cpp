// The settings file "common.hcd": defaults, its exact layout, reading it
// back, and what a damaged or interrupted file leads to.
#include "tests/persist/OptionsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Settings = OptionsFolder;

TEST_F(Settings, FreshStartHasTheDefaultsAndWritesNothing) {
    TOptions* o = openStore();
    // The override path with a trailing "/" appended.
    EXPECT_EQ(o->data_path, data.string() + "/");
    EXPECT_EQ(o->player, "");
    // Eight empty slots, matching haveNoProfiles.
    EXPECT_EQ(o->players, std::vector<std::string>(8));
    EXPECT_TRUE(o->haveNoProfiles());
    EXPECT_EQ(o->fullscreen, 1);
    EXPECT_EQ(o->widewin, 1);
    EXPECT_EQ(o->sound, 1);
    EXPECT_EQ(o->music, 1);
    EXPECT_FLOAT_EQ(o->sound_vol, 0.5f);
    EXPECT_FLOAT_EQ(o->music_vol, 0.5f);
    EXPECT_EQ(o->help_mono, 1);
    EXPECT_EQ(o->help_color, 1);
    EXPECT_EQ(o->auto_cross, 1);
    EXPECT_EQ(o->remove_tiles, 1);
    EXPECT_EQ(o->roar, 0);
    EXPECT_EQ(o->levels, std::vector<std::int32_t>(160, 0));
    EXPECT_EQ(o->loaded_player, "");
    // Opening alone writes nothing; only the empty data folder exists.
    EXPECT_EQ(allFiles(), std::vector<std::string>{"data"});
}

TEST_F(Settings, SecondCreateIsAnError) {
    openStore();
    try {
        // The open store from 738 makes this a second Create, which must throw a runtime_error
        // carrying this message.
        TOptions::Create();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Double create TOptions");
    }
}

TEST_F(Settings, SavedLayoutAndRoundTrip) {
    TOptions* o = openStore();
    // A name with a comma, empty slots in between and a Cyrillic name.
    o->players = {"Ann", "Bob, Jr", "", "Ёжик", "", "", "", "Zed"};
    o->player = "Bob, Jr";
    o->fullscreen = 0;
    o->sound = 0;
    o->music = 1;
    o->sound_vol = 0.25f;
    o->music_vol = 1.0f;
    o->widewin = 0;
    o->window_width = 1600;
    o->window_height = 900;
    o->_save_common();
    // Keys in a fixed order, CRLF endings, volumes with nine significant digits, and the comma in
    // a name written as "\c" so it cannot split the players list.
    EXPECT_EQ(readText(file("common.hcd")), "player = Bob\\c Jr\r\n"
                                            "players = Ann, Bob\\c Jr, , Ёжик, , , , Zed\r\n"
                                            "fullscreen = 0\r\n"
                                            "sound = 0\r\n"
                                            "music = 1\r\n"
                                            "sound_vol = 0.250000000\r\n"
                                            "music_vol = 1.00000000\r\n"
                                            "widewin = 0\r\n"
                                            "window_width = 1600\r\n"
                                            "window_height = 900\r\n");

    o = reopenStore();
    EXPECT_EQ(o->players,
              (std::vector<std::string>{"Ann", "Bob, Jr", "", "Ёжик", "", "", "", "Zed"}));
    EXPECT_EQ(o->player, "Bob, Jr");
    // Reopening loads the current player's profile, so loaded_player follows player.
    EXPECT_EQ(o->loaded_player, "Bob, Jr");
    EXPECT_EQ(o->fullscreen, 0);
    EXPECT_EQ(o->sound, 0);
    EXPECT_EQ(o->music, 1);
    EXPECT_FLOAT_EQ(o->sound_vol, 0.25f);
    EXPECT_FLOAT_EQ(o->music_vol, 1.0f);
    EXPECT_EQ(o->widewin, 0);
    EXPECT_EQ(o->window_width, 1600);
    EXPECT_EQ(o->window_height, 900);
}

// A file written before the window size was kept: everything else is read,
// the window follows the back buffer, and nothing is moved aside.
TEST_F(Settings, FileWithoutAWindowSizeStillLoads) {
    // No window keys at all.
    writeText(file("common.hcd"), "player = Ann\r\nplayers = Ann, , , , , , , \r\n"
                                  "fullscreen = 0\r\nwidewin = 0\r\n");
    ::testing::internal::CaptureStdout();
    TOptions* o = openStore();
    // Nothing is printed, since a missing window size is not treated as damage.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(o->player, "Ann");
    EXPECT_EQ(o->fullscreen, 0);
    EXPECT_EQ(o->widewin, 0);
    // Width and height stay 0 when the file has none.
    EXPECT_EQ(o->window_width, 0);
    EXPECT_EQ(o->window_height, 0);
    EXPECT_FALSE(exists(file("common.hcd.bad")));
}

TEST_F(Settings, CurrentPlayerMissingFromTheSlotsFallsBackToSlotZero) {
    // Carl holds no slot, so slot 0's Ann becomes current and is loaded.
    writeText(file("common.hcd"), "player = Carl\r\nplayers = Ann, Bob, , , , , , \r\n");
    TOptions* o = openStore();
    EXPECT_EQ(o->player, "Ann");
    EXPECT_EQ(o->loaded_player, "Ann");
}

TEST_F(Settings, ValuesOutOfRangeOrRejectedFallBackSafely) {
    // "yes" is no number, so sound keeps its default 1; volumes are clamped to 0..1, 7.5 to 1 and
    // -2 to 0.
    writeText(file("common.hcd"), "sound = yes\r\nsound_vol = 7.5\r\nmusic_vol = -2\r\n");
    TOptions* o = openStore();
    EXPECT_EQ(o->sound, 1);
    EXPECT_FLOAT_EQ(o->sound_vol, 1.0f);
    EXPECT_FLOAT_EQ(o->music_vol, 0.0f);
}

// A file that is garbage, foreign or cut off: what can be read is used, the
// file is moved aside for recovery, and a line says so.
TEST_F(Settings, DamagedFileIsMovedAsideAndReadableValuesKept) {
    struct Case {
        const char* what;
        std::string text;
        bool keeps_players; // whether "Ann" survives
    };
    const std::string good = "player = Ann\r\nplayers = Ann, Bob, , , , , , \r\nsound = 0\r\n";
    // Only the case cut after the last whole line keeps the lines before the cut; every other case
    // expects player and sound back at their defaults.
    const Case cases[] = {
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
        {"foreign text", "[window]\nwidth=800\nheight=600\n", false},
        {"cut inside a line", good + "music_v", true},
        {"control bytes in a line", "players = Ann\x01, , , , , , , \r\n", false},
        // Cut inside the players' value: "Al" must not become a player.
        {"cut inside a value", good.substr(0, 26), false},
        // One flipped bit turns a separator "," into "-": seven slots.
        {"a flipped bit in the players", "player = Ann\r\nplayers = Ann- Bob, , , , , , \r\n",
         false},
        {"a value that is not a number", "player = Ann\r\nsound = O\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeStore();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        writeText(file("common.hcd"), c.text);

        ::testing::internal::CaptureStdout();
        TOptions* o = openStore();
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("common.hcd"), std::string::npos) << out;
        EXPECT_EQ(readText(file("common.hcd.bad")), c.text);
        // The damaged file is moved rather than copied, so no settings file exists until the next
        // save.
        EXPECT_FALSE(exists(file("common.hcd")));
        EXPECT_EQ(o->player, c.keeps_players ? "Ann" : "");
        EXPECT_EQ(o->sound, c.keeps_players ? 0 : 1);
        // No case sets sound_vol, so it is always the default.
        EXPECT_FLOAT_EQ(o->sound_vol, 0.5f);

        // A fresh save writes a new settings file and leaves the kept copy as it was.
        o->_save_common();
        EXPECT_EQ(readText(file("common.hcd.bad")), c.text);
    }
}

TEST_F(Settings, ShorterContentOverALongerFileReadsBackTheSame) {
    TOptions* o = openStore();
    o->players = {
        "A very long player name number one", "Another long player name", "", "", "", "", "", ""};
    o->player = o->players[0];
    o->_save_common();
    o->players = {"Al", "", "", "", "", "", "", ""};
    o->player = "Al";
    // The second save is shorter than the first.
    o->_save_common();
    ::testing::internal::CaptureStdout();
    o = reopenStore();
    // No damage report, so nothing of the longer first save was left after the shorter one.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(o->players[0], "Al");
    EXPECT_EQ(o->player, "Al");
    EXPECT_FALSE(exists(file("common.hcd.bad")));
}

TEST_F(Settings, CrashWhileSavingLeavesTheOldFile) {
    TOptions* o = openStore();
    o->players[0] = "Ann";
    o->player = "Ann";
    o->_save_common();
    const std::string before = readText(file("common.hcd"));

    o->players[1] = "Bob";
    o->sound = 0;
    // The save is cut after 20 bytes, part way through the file.
    platform::Stream::simulateCrashAfter(20);
    o->_save_common();
    platform::Stream::simulateCrashAfter(-1);
    // The settings file is still the earlier save, so a cut-short write never reaches it.
    EXPECT_EQ(readText(file("common.hcd")), before);

    // The next start clears away the cut-off temporary file.
    ::testing::internal::CaptureStdout();
    o = reopenStore();
    // The next start reports the leftover from the interrupted save.
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("save that was cut short"),
              std::string::npos);
    // The leftover is removed, leaving only the settings file.
    EXPECT_EQ(allFiles(), (std::vector<std::string>{"data", "data/common.hcd"}));
    // The values read back are the ones from before the interrupted save.
    EXPECT_EQ(o->players[1], "");
    EXPECT_EQ(o->sound, 1);
}

} // namespace
