// The store at run time: what it binds on start, the option events, the
// level-won record and saving at exit.
#include "framework/serialize/FMap.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/serialize/TIntBox.h"
#include "persist/GameEvents.h"
#include "persist/TLevelScore.h"
#include "tests/persist/OptionsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the store's value of an option when a listener bound before the
// store's start work runs.
struct Probe : ObjectFree {
    // The store's sound value seen by this listener when it ran; -1 until it is called.
    std::int32_t seen = -1;
    std::int32_t calls = 0;
    std::int32_t onSound() {
        // This reads the store singleton, so the value depends on whether the store's handler ran
        // first.
        seen = TOptions::instance()->sound;
        return 0;
    }
    std::int32_t onLoadProfile() {
        ++calls;
        return 0;
    }
};

class OptionEvents : public OptionsFolder {
protected:
    // Handlers bound through probe() are freed before the base teardown closes the store.
    void TearDown() override {
        for (FHandler* handler : _probes)
            handler->free();
        OptionsFolder::TearDown();
    }
    // bind returns a handler the fixture owns; it is kept so TearDown can free it.
    template <auto F> void probe(FEvent* event, Probe* p) { _probes.push_back(event->bind<F>(p)); }
    void winLevel(std::int32_t level, std::int32_t stars) {
        TLevelScore* score = TLevelScore::create(level, stars);
        // The score is freed as soon as raise returns.
        GameEvents::level_complete->raise(score);
        score->free();
    }
    void setVolume(FEvent* event, float value) {
        TFloatBox* box = TFloatBox::Create(value);
        event->raise(box);
        box->free();
    }

private:
    std::vector<FHandler*> _probes;
};

// Opening the store binds nothing: both events leave the defaults (sound 1, music volume 0.5)
// unchanged.
TEST_F(OptionEvents, NothingIsBoundBeforeStart) {
    TOptions* o = openStore();
    GameEvents::sound_off->raise();
    setVolume(GameEvents::music_vol.get(), 0.1f);
    EXPECT_EQ(o->sound, 1);
    EXPECT_FLOAT_EQ(o->music_vol, 0.5f);
}

TEST_F(OptionEvents, StartBindsTheOptionEventsAheadOfOtherListeners) {
    writeSettings({"Ann"});
    TOptions* o = openStore();
    Probe early;
    probe<&Probe::onSound>(GameEvents::sound_off.get(), &early);
    probe<&Probe::onLoadProfile>(&o->load_profile, &early);
    // Start binds the option events and, with a current player, raises load_profile once.
    APP::start->raise();
    EXPECT_EQ(early.calls, 1); // every listener learns the loaded profile

    GameEvents::sound_off->raise();
    EXPECT_EQ(o->sound, 0);
    EXPECT_EQ(early.seen, 0); // the store ran first
    GameEvents::sound_on->raise();
    EXPECT_EQ(o->sound, 1);
    GameEvents::music_off->raise();
    EXPECT_EQ(o->music, 0);
    GameEvents::music_on->raise();
    EXPECT_EQ(o->music, 1);
    GameEvents::auto_cross_off->raise();
    EXPECT_EQ(o->auto_cross, 0);
    GameEvents::auto_cross_on->raise();
    EXPECT_EQ(o->auto_cross, 1);
    setVolume(GameEvents::sound_vol.get(), 0.75f);
    EXPECT_FLOAT_EQ(o->sound_vol, 0.75f);
    // Volumes above 1 are clamped to 1.0.
    setVolume(GameEvents::music_vol.get(), 1.5f);
    EXPECT_FLOAT_EQ(o->music_vol, 1.0f);
    // A raise with no box leaves the volume unchanged.
    GameEvents::music_vol->raise(); // no box: ignored
    EXPECT_FLOAT_EQ(o->music_vol, 1.0f);

    // fullscreen follows APP::depth on resize: 0 gives 0 and 32 gives 1; the depth is restored
    // afterwards.
    const std::int32_t depth = APP::depth;
    APP::depth = 0;
    APP::resize->raise(APP::instance);
    EXPECT_EQ(o->fullscreen, 0);
    APP::depth = 32;
    APP::resize->raise(APP::instance);
    EXPECT_EQ(o->fullscreen, 1);
    APP::depth = depth;

    // Start does not write the profile; save_options writes both the settings, with nine decimals
    // for volumes, and the profile.
    EXPECT_FALSE(exists(profileFile("Ann")));
    GameEvents::save_options->raise();
    EXPECT_NE(readText(file("common.hcd")).find("sound_vol = 0.750000000\r\n"), std::string::npos);
    EXPECT_TRUE(exists(profileFile("Ann")));
}

TEST_F(OptionEvents, NoProfileNoLoadProfileAtStart) {
    TOptions* o = openStore();
    Probe early;
    probe<&Probe::onLoadProfile>(&o->load_profile, &early);
    APP::start->raise();
    // No current player, so start raises no load_profile.
    EXPECT_EQ(early.calls, 0);
}

TEST_F(OptionEvents, ExitSavesSettingsAndProfile) {
    writeSettings({"Ann"});
    TOptions* o = openStore();
    APP::start->raise();
    GameEvents::sound_off->raise();
    o->roar = 1;
    APP::exit->raise();
    EXPECT_NE(readText(file("common.hcd")).find("sound = 0\r\n"), std::string::npos);
    o = reopenStore();
    EXPECT_EQ(o->sound, 0);
    EXPECT_EQ(o->roar, 1);
}

TEST_F(OptionEvents, ClosingBeforeStartUnbindsEverything) {
    writeSettings({"Ann"});
    openStore();
    closeStore();
    // Closing the store drops the start and exit work it had queued, so neither event writes a
    // file.
    APP::start->raise(); // the queued start work is gone with the store
    APP::exit->raise();
    EXPECT_FALSE(exists(file("common.hcd.tmp")));
    EXPECT_FALSE(exists(profileFile("Ann")));
}

TEST_F(OptionEvents, WonLevelKeepsTheBestStarsAndSavesAtOnce) {
    struct Case {
        std::int32_t level;
        std::int32_t index;
        std::int32_t stored;
        std::int32_t stars;
        std::int32_t kept;
    };
    // Levels 1 to 60 map to indexes 0 to 59 and 1001 to 1100 to 60 to 159; the best stars are
    // kept, 9 is capped at 3 and -1 keeps the stored 2.
    const Case cases[] = {
        {1005, 64, 3, 2, 3}, {1005, 64, 1, 2, 2},  {1, 0, 0, 1, 1}, {60, 59, 2, 2, 2},
        {1001, 60, 0, 3, 3}, {1100, 159, 0, 3, 3}, {7, 6, 0, 9, 3}, {8, 7, 2, -1, 2},
    };
    writeSettings({"Ann"});
    TOptions* o = openStore();
    APP::start->raise();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        o->levels[static_cast<std::size_t>(c.index)] = c.stored;
        // The profile is deleted so that reading it proves the win itself saved it.
        std::filesystem::remove(profileFile("Ann"));
        winLevel(c.level, c.stars);
        EXPECT_EQ(o->levels[static_cast<std::size_t>(c.index)], c.kept);
        EXPECT_EQ(o->starsOf(c.level), c.kept);
        const auto bytes = readBytes(profileFile("Ann"));
        // 166 int32s: six leading values, then one per level, so index i is at byte 4*(6+i);
        // comparing its low byte is enough for 0 to 3 stars.
        ASSERT_EQ(bytes.size(), 4u * 166);
        EXPECT_EQ(bytes[4 * (6 + static_cast<std::size_t>(c.index))], c.kept);
    }
}

TEST_F(OptionEvents, LevelsOutsideTheBuiltInRangesAreNotRecorded) {
    writeSettings({"Ann"});
    TOptions* o = openStore();
    APP::start->raise();
    ::testing::internal::CaptureStdout();
    // Each of these lies outside both ranges, so nothing is stored.
    for (std::int32_t level : {0, -5, 61, 1000, 1101, 5000})
        winLevel(level, 3);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Level 61 has no place"), std::string::npos) << out;
    EXPECT_EQ(o->levels, std::vector<std::int32_t>(160, 0));
    // levelIndex gives -1 when there is no place, and starsOf gives 0.
    EXPECT_EQ(TOptions::levelIndex(61), -1);
    EXPECT_EQ(o->starsOf(1101), 0);
}

// get_string renders each value type as text; a none, an array or a missing key all give an empty
// string.
TEST_F(OptionEvents, MapValuesAsText) {
    std::map<std::string, FMapValue> map;
    TIntBox* i = TIntBox::Create(-42);
    TFloatBox* f = TFloatBox::Create(0.5f);
    OptionalInt* some = OptionalInt::newSome(7);
    OptionalInt* none = OptionalInt::newNone();
    map["text"] = {std::string("hello")};
    // The map holds raw box pointers; the test frees the boxes itself at the end.
    map["int"] = {static_cast<ObjectFree*>(i)};
    map["float"] = {static_cast<ObjectFree*>(f)};
    map["some"] = {static_cast<ObjectFree*>(some)};
    map["none"] = {static_cast<ObjectFree*>(none)};
    map["array"] = {std::vector<std::int32_t>{1, 2}};
    EXPECT_EQ(TOptions::get_string(map, "text"), "hello");
    EXPECT_EQ(TOptions::get_string(map, "int"), "-42");
    EXPECT_EQ(TOptions::get_string(map, "float"), "0.500000000");
    EXPECT_EQ(TOptions::get_string(map, "some"), "7");
    EXPECT_EQ(TOptions::get_string(map, "none"), "");
    EXPECT_EQ(TOptions::get_string(map, "array"), "");
    EXPECT_EQ(TOptions::get_string(map, "missing"), "");
    i->free();
    f->free();
    some->free();
    none->free();
}

} // namespace
