// The profile file "<player>.hgp": its layout, the saved level record inside
// it, and what a damaged or interrupted file leads to.
#include "framework/serialize/Serializer.h"
#include "persist/TOptions.h"
#include "puzzle/LevelSerializer.h"
#include "tests/persist/OptionsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Profile = OptionsFolder;

std::vector<std::int32_t> someStars() {
    std::vector<std::int32_t> stars(160, 0);
    stars[0] = 3;
    stars[59] = 1;
    stars[60] = 2;
    stars[159] = 3;
    return stars;
}

TEST_F(Profile, SavedLayoutAndRoundTrip) {
    writeSettings({"Ann"});
    TOptions* o = openStore();
    ASSERT_EQ(o->loaded_player, "Ann");
    o->help_mono = 0;
    o->help_color = 1;
    o->auto_cross = 0;
    o->remove_tiles = 1;
    o->roar = 1;
    o->levels = someStars();
    o->_save_profile();
    EXPECT_EQ(readBytes(profileFile("Ann")), profileBytes({0, 1, 0, 1, 1}, someStars()));

    o = reopenStore();
    EXPECT_EQ(o->help_mono, 0);
    EXPECT_EQ(o->auto_cross, 0);
    EXPECT_EQ(o->roar, 1);
    EXPECT_EQ(o->levels, someStars());
}

TEST_F(Profile, MissingFileStartsTheDefaults) {
    writeSettings({"Ann"});
    TOptions* o = openStore();
    EXPECT_EQ(o->loaded_player, "Ann");
    EXPECT_EQ(o->help_mono, 1);
    EXPECT_EQ(o->auto_cross, 1);
    EXPECT_EQ(o->levels, std::vector<std::int32_t>(160, 0));
    EXPECT_FALSE(exists(profileFile("Ann")));
}

// The game controller binds the saved level into the profile; a save made
// from the menus (no level in play) keeps the stored record as it is.
TEST_F(Profile, SavedLevelRecordTravelsWithTheProfile) {
    const std::vector<std::uint8_t> record = {
        0xDD, 0xAA, 0x11, 0xBB, 12, 0, 0, 0,          // magic, level 12
        3,    0,    0,    0,    1,  0, 1,             // stars
        2,    0,    0,    0,    1,  0,                // lanterns
        1,    0,    0,    0,    1,                    // fairies
        1,    2,    0,    0,    0,  4, 5, 1, 6, 7, 0, // one layer, two cells
        0};                                           // selected layer
    const auto bytes = profileBytes({1, 0, 1, 1, 0}, someStars(), record);
    writeSettings({"Ann"});
    writeBytes(profileFile("Ann"), bytes);

    TOptions* o = openStore();
    LevelSerializer* level = LevelSerializer::create(nullptr);
    o->profile->bindCustomSerializer(level);
    o->_load_profile();
    EXPECT_EQ(level->recordBytes(), record);
    EXPECT_EQ(o->help_color, 0);

    o->roar = 1;
    o->_save_profile();
    auto expected = profileBytes({1, 0, 1, 1, 1}, someStars(), record);
    EXPECT_EQ(readBytes(profileFile("Ann")), expected);
    EXPECT_EQ(level->recordBytes(), record);
}

struct Damage {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

std::vector<Damage> damagedProfiles() {
    const auto good = profileBytes({0, 0, 0, 1, 1}, someStars());
    std::vector<std::int32_t> seven = someStars();
    seven[10] = 7;
    return {
        {"cut in the star counts", {good.begin(), good.begin() + 300}},
        {"cut in the flags", {good.begin(), good.begin() + 7}},
        {"empty", {}},
        {"wrong level count", profileBytes({0, 0, 0, 1, 1}, std::vector<std::int32_t>(100, 1))},
        {"impossible star count", profileBytes({0, 0, 0, 1, 1}, seven)},
        {"foreign text", std::vector<std::uint8_t>(700, 'x')},
        {"garbage",
         [] {
             std::vector<std::uint8_t> v(900);
             for (std::size_t i = 0; i < v.size(); ++i)
                 v[i] = static_cast<std::uint8_t>(i * 37 + 11);
             return v;
         }()},
    };
}

// A profile that cannot be read loads as defaults and is moved aside before
// anything is saved in its place; the next save writes a fresh file and the
// damaged copy stays as it was.
TEST_F(Profile, DamagedFileLoadsDefaultsAndIsKeptAside) {
    for (const Damage& d : damagedProfiles()) {
        SCOPED_TRACE(d.what);
        closeStore();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        writeSettings({"Ann"});
        writeBytes(profileFile("Ann"), d.bytes);

        ::testing::internal::CaptureStdout();
        TOptions* o = openStore();
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("Ann.hgp"), std::string::npos) << out;
        EXPECT_NE(out.find("Ann.hgp.bad"), std::string::npos) << out;
        EXPECT_EQ(o->loaded_player, "Ann");
        EXPECT_EQ(o->help_mono, 1);
        EXPECT_EQ(o->roar, 0);
        EXPECT_EQ(o->levels, std::vector<std::int32_t>(160, 0));
        EXPECT_EQ(readBytes(profileFile("Ann") + ".bad"), d.bytes);

        o->levels[0] = 2;
        o->_save_profile();
        o->_save_profile();
        EXPECT_EQ(readBytes(profileFile("Ann") + ".bad"), d.bytes);
        o = reopenStore();
        EXPECT_EQ(o->levels[0], 2);
    }
}

TEST_F(Profile, AnEarlierDamagedCopyIsNeverReplaced) {
    writeSettings({"Ann"});
    writeText(profileFile("Ann") + ".bad", "first");
    writeText(profileFile("Ann") + ".bad.1", "second");
    writeText(profileFile("Ann"), "third");
    ::testing::internal::CaptureStdout();
    openStore();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(readText(profileFile("Ann") + ".bad"), "first");
    EXPECT_EQ(readText(profileFile("Ann") + ".bad.1"), "second");
    EXPECT_EQ(readText(profileFile("Ann") + ".bad.2"), "third");
}

// Every name for a copy is taken, so the damaged file stays where it is: it
// is reported once, however often the profile is loaded, and never written.
TEST_F(Profile, ADamagedFileThatCannotBeMovedIsReportedOnceAndLeftAlone) {
    writeSettings({"Ann"});
    writeText(profileFile("Ann"), "damaged");
    writeText(profileFile("Ann") + ".bad", "");
    for (int n = 1; n < 100; ++n)
        writeText(profileFile("Ann") + ".bad." + std::to_string(n), "");
    ::testing::internal::CaptureStdout();
    TOptions* o = openStore();
    o->_load_profile(); // as the game does once its level record is bound
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("is damaged"), out.rfind("is damaged")) << out;
    EXPECT_NE(out.find("is damaged"), std::string::npos) << out;
    o->levels[0] = 3;
    o->_save_profile();
    EXPECT_EQ(readText(profileFile("Ann")), "damaged");
}

TEST_F(Profile, CrashWhileSavingLeavesTheOldFile) {
    writeSettings({"Ann"});
    TOptions* o = openStore();
    o->levels[5] = 3;
    o->_save_profile();
    const auto before = readBytes(profileFile("Ann"));

    o->levels[6] = 2;
    platform::Stream::simulateCrashAfter(100);
    o->_save_profile();
    platform::Stream::simulateCrashAfter(-1);
    EXPECT_EQ(readBytes(profileFile("Ann")), before);

    o = reopenStore();
    EXPECT_EQ(o->levels[5], 3);
    EXPECT_EQ(o->levels[6], 0);
}

} // namespace
