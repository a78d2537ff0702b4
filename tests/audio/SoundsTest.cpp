/*
 * Tests the sound module's effects and music channels on a mixer and clock that the test drives by
 * hand. SoundsTest creates the module after the mixer and destroys it before the mixer. step()
 * mixes audio and raises APP::update together in slices, so playback and channel updates advance
 * in lockstep. wait() lets the clock pass without mixing anything, so it ages the repeat guard but
 * not playback. MusicTest adds the menu track and a pair of show and hide events for the
 * TMusicChannel, MusicBox and menu-music tests.
 */
#include "audio/Sounds.h"
#include "AudioFixture.h"
#include "audio/MusicBox.h"
#include "audio/TMusicChannel.h"
#include "audio/TSoundChannel.h"
#include "framework/display/Atom.h"
#include "framework/events/FHandler.h"
#include "framework/serialize/TFloatBox.h"
#include "persist/GameEvents.h"
#include "platform/System.h"
#include "widgets/buttons/UIEvents.h"
#include "widgets/buttons/UIRec.h"

using namespace audio_test;

namespace {

// The sound module with its own sounds, on a hand-run mixer and clock.
class SoundsTest : public ManualMixer {
protected:
    // The mixer comes up first, then the app module, then the sound module on top of both.
    void SetUp() override {
        ManualMixer::SetUp();
        APP::initModule();
        sounds = Sounds::create();
    }
    void TearDown() override {
        Sounds::destroy();
        // Sounds that outlive the module end without calling back into it;
        // whatever still plays then stops with the sound switch.
        step(200);
        GameEvents::sound_off->raise();
        // Raising sound_on after the stop leaves the switch on for the next test.
        GameEvents::sound_on->raise();
        ManualMixer::TearDown();
    }
    // Lets `ms` go by on the clock the repeat guard reads (real time, or
    // frames when a scripted run made it count frames).
    static void wait(std::int32_t ms) {
        const std::int32_t start = platform::millis();
        // Each pass moves the frame clock and sleeps 1 ms, so the loop ends whether the clock
        // counts frames or real time.
        while (platform::millis() - start < ms) {
            platform::advanceFrameClock();
            platform::sleepMs(1);
        }
    }
    // Mixes and runs `ms` of frames.
    void step(std::int32_t ms) {
        // Works in slices of at most 50 ms. For example, step(120) mixes and updates 50, 50 and
        // then 20 ms.
        for (; ms > 0; ms -= 50) {
            mix(ms < 50 ? ms : 50);
            TDeltaTime delta;
            delta.dt_ms = ms < 50 ? ms : 50;
            APP::update->raise(&delta);
        }
    }
    Sounds* sounds = nullptr;
    // Two distinct effects let the repeat guard tell the same sound from another one.
    std::unique_ptr<SoundEffect> a = effect(100), b = effect(100);
};

// Any distinct object serves as an owner for play_sound_single.
struct Owner : ObjectFree {};

struct EventProbeCount : ObjectFree {
    int count = 0;
    // Counts each raise of the event it is bound to.
    std::int32_t on() {
        ++count;
        return 0;
    }
};

} // namespace

TEST_F(SoundsTest, TheSameSoundWithin25MsPlaysOnce) {
    EXPECT_NE(sounds->play_sound(a.get()), nullptr);
    EXPECT_EQ(sounds->play_sound(a.get()), nullptr) << "the same sound at once";
    EXPECT_NE(sounds->play_sound(b.get()), nullptr) << "another sound at once";
    // The guard compares against the last sound played, so playing b in between lets a through
    // again at once.
    EXPECT_NE(sounds->play_sound(a.get()), nullptr) << "a sound after another one";
    wait(25);
    EXPECT_NE(sounds->play_sound(a.get()), nullptr) << "the same sound 25 ms later";
}

TEST_F(SoundsTest, ASingleSoundDoesNotRestartForItsOwnerWhilePlaying) {
    Owner first, second;
    ASSERT_NE(sounds->play_sound_single(&first, a.get()), nullptr);
    // wait() does not mix, so the first sound is still playing when the same owner asks again.
    wait(100);
    EXPECT_EQ(sounds->play_sound_single(&first, b.get()), nullptr);
    EXPECT_NE(sounds->play_sound_single(&second, b.get()), nullptr) << "owners are apart";
    step(150);
    EXPECT_FALSE(sounds->isSinglePlaying(&first));
    wait(100);
    EXPECT_NE(sounds->play_sound_single(&first, a.get()), nullptr) << "again once it ended";
}

TEST_F(SoundsTest, SoundOffStopsEffectsAndKeepsNewOnesQuiet) {
    ASSERT_NE(sounds->play_sound(a.get()), nullptr);
    ASSERT_EQ(platform::playingChannels(), 1);
    GameEvents::sound_off->raise();
    EXPECT_EQ(platform::playingChannels(), 0);
    EXPECT_EQ(sounds->play_sound(b.get()), nullptr);
    GameEvents::sound_on->raise();
    EXPECT_NE(sounds->play_sound(b.get()), nullptr);
}

TEST_F(SoundsTest, SoundVolumeFollowsTheSlider) {
    TSoundChannel* playing = sounds->play_sound(effect(500, 10000).get());
    ASSERT_NE(playing, nullptr);
    // With the default volume of 0.5, the last sample is expected to be about half the effect's
    // level.
    EXPECT_NEAR(mix(20).back(), 5000, 2) << "the default volume is 0.5";
    TFloatBox* box = TFloatBox::Create(0.2f);
    GameEvents::sound_vol->raise(box);
    box->free();
    mix(20);
    EXPECT_NEAR(mix(20).back(), 2000, 2);
}

TEST_F(SoundsTest, WidgetSoundsUseTheRecordsSoundElseTheDefault) {
    // The handler plays `a` for a record that brings no sound of its own, and the record's own
    // sound otherwise.
    FHandler* handler = sounds->ui_sfx(&ui_over, a.get());
    UIRec* plain = UIRec::Create(nullptr);
    UIRec* own = UIRec::Create(nullptr, b.get());
    ui_over.raise(plain);
    EXPECT_EQ(sounds->lastPlayed(), a.get());
    ui_over.raise(own);
    EXPECT_EQ(sounds->lastPlayed(), b.get());
    plain->free();
    own->free();
    handler->free();
}

TEST_F(SoundsTest, AMissingSoundIsReportedOnceAndSkipped) {
    if (!platform::audioOpen()) GTEST_SKIP() << "without audio output nothing is reported";
    testing::internal::CaptureStdout();
    EXPECT_EQ(sounds->sound("no-such-sound"), nullptr);
    EXPECT_EQ(sounds->sound("no-such-sound"), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    // The first and last positions are equal only if the name was printed at most once; the next
    // check makes sure it was printed at all.
    EXPECT_EQ(out.find("no-such-sound"), out.rfind("no-such-sound"));
    EXPECT_NE(out.find("no-such-sound"), std::string::npos);
    EXPECT_EQ(sounds->play_sound(nullptr), nullptr);
}

// --- music

namespace {

class MusicTest : public SoundsTest {
protected:
    // The menu track as a paused, looping platform channel.
    static platform::AudioChannel menuTrack() {
        return openMusicChannel("assets/music/0.ogg", true, 1.0f);
    }
    // An empty block also counts as silent.
    static bool silent(const std::vector<std::int16_t>& block) {
        for (std::int16_t s : block)
            if (s != 0) return false;
        return true;
    }
    Event<Atom> show{"menu show"}, hide{"menu hide"};
};

} // namespace

TEST_F(MusicTest, MusicOffDuringAFadeInPausesAtOnceAndOnFadesInFromSilence) {
    const platform::AudioChannel channel = menuTrack();
    // With a volume of 0.8, the fade of 0.25 reached after 500 ms gives an effective volume of 0.8
    // × 0.25 = 0.2.
    TMusicChannel* m = TMusicChannel::Create(channel, 0.8f, GameEvents::music_vol.get(),
                                             APP::update.get(), 1, 0, 0);
    m->keepWhenInactive();
    m->DisableWith(GameEvents::music_off.get());
    m->EnableWith(GameEvents::music_on.get());
    m->PlayWith(&show);
    EXPECT_TRUE(silent(mix(50))) << "inactive until played";
    show.raise();
    EXPECT_FLOAT_EQ(m->fade(), 0.0f);
    // The fade-in climbs 0.25 every 500 ms: 0.5 after 1 s and full after 2 s.
    step(500);
    EXPECT_NEAR(m->fade(), 0.25f, 1e-4);
    EXPECT_NEAR(m->effectiveVolume(), 0.2f, 1e-4);
    EXPECT_FALSE(silent(mix(50)));

    // Music off drops the fade to 0 at once and pauses the channel without freeing it. Music on
    // starts the fade again from 0.
    GameEvents::music_off->raise();
    EXPECT_FLOAT_EQ(m->fade(), 0.0f);
    EXPECT_TRUE(silent(mix(50))) << "paused at once";
    step(1000);
    EXPECT_FLOAT_EQ(m->fade(), 0.0f) << "no fade while off";
    EXPECT_TRUE(platform::channelPlaying(channel)) << "kept, only paused";

    GameEvents::music_on->raise();
    EXPECT_FLOAT_EQ(m->fade(), 0.0f);
    step(1000);
    EXPECT_NEAR(m->fade(), 0.5f, 1e-4);
    step(1000);
    EXPECT_FLOAT_EQ(m->fade(), 1.0f);
    step(500);
    EXPECT_FLOAT_EQ(m->fade(), 1.0f);
    m->free();
}

TEST_F(MusicTest, BreakFadesOutOverTwoSecondsThenTheChannelGoes) {
    const platform::AudioChannel channel = menuTrack();
    TMusicChannel* m = TMusicChannel::Create(channel, 1.0f, nullptr, APP::update.get(), 1, 0, 1);
    m->BreakWith(&hide);
    EXPECT_FLOAT_EQ(m->fade(), 1.0f) << "a new active channel plays at full volume";
    hide.raise();
    // The fade-out falls at the same rate: 0.5 after 1 s, and after 2 s the channel is freed and
    // stopped.
    step(1000);
    EXPECT_NEAR(m->fade(), 0.5f, 1e-4);
    EXPECT_TRUE(m->inUse());
    step(1000);
    EXPECT_FALSE(m->inUse()) << "freed when inactive";
    EXPECT_FALSE(platform::channelPlaying(channel));
}

TEST_F(MusicTest, ATrackThatEndsRaisesCompleteAndFreesItself) {
    const platform::AudioChannel channel = menuTrack();
    TMusicChannel* m = TMusicChannel::Create(channel, 1.0f, nullptr, APP::update.get(), 1, 0, 1);
    EventProbeCount done;
    m->complete.bind<&EventProbeCount::on>(&done)->auto_();
    step(100);
    EXPECT_EQ(done.count, 0);
    // Stopping the channel acts as the track's end; `complete` is raised on the next update step.
    platform::stopChannel(channel);
    step(50);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(m->inUse());
}

TEST_F(MusicTest, GameTracksCycleOneTwoThreeAndRoundAgain) {
    MusicBox* box = MusicBox::instance();
    box->onStart();
    GameEvents::level_start->raise();
    ASSERT_NE(box->track(), nullptr);
    // Records the index of each track as it starts; after three ends the order is expected to wrap
    // back to 0.
    std::vector<std::int32_t> played{box->playingTrack()};
    for (int i = 0; i < 3; ++i) {
        platform::stopChannel(box->track()->channel()); // as if it reached its end
        step(50);
        ASSERT_NE(box->track(), nullptr);
        played.push_back(box->playingTrack());
    }
    EXPECT_EQ(played, (std::vector<std::int32_t>{0, 1, 2, 0}));
    GameEvents::level_start->raise();
    EXPECT_EQ(box->playingTrack(), 0) << "a new level keeps the track that plays";

    // Music off frees the track; on again (in a level) moves to the next.
    GameEvents::music_off->raise();
    EXPECT_EQ(box->track(), nullptr);
    GameEvents::music_on->raise();
    ASSERT_NE(box->track(), nullptr);
    EXPECT_EQ(box->playingTrack(), 1);
}

TEST_F(MusicTest, MenuMusicWaitsForTheMenuAndOutlivesItsHiding) {
    // The menu music exists from start but stays silent until a menu is attached and shown.
    sounds->onStart();
    TMusicChannel* menu = sounds->menuMusic();
    ASSERT_NE(menu, nullptr);
    step(500);
    EXPECT_TRUE(silent(mix(50))) << "no menu attached, no menu music";
    Sounds::attachMenu(&show, &hide);
    show.raise();
    step(2000);
    EXPECT_FLOAT_EQ(menu->fade(), 1.0f);
    EXPECT_FALSE(silent(mix(50)));
    // Hide fades the track out over 2 s but keeps the channel, so the next show fades in from
    // silence and reaches 0.5 after 1 s.
    hide.raise();
    step(2000);
    EXPECT_TRUE(menu->inUse()) << "kept for the next show";
    EXPECT_TRUE(silent(mix(50)));
    show.raise();
    step(1000);
    EXPECT_NEAR(menu->fade(), 0.5f, 1e-4);
}
