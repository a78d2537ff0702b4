/*
 * Exercises the platform audio layer from both ends: decoding WAV and Ogg bytes into clips or
 * music streams, and the mixer that plays them. Decode tests feed damaged, oversized or converted
 * input to decodeSound, openMusic and loadSound, and check the null result and the reason text.
 * Mixer tests use the ManualMixer fixture, where time moves only through mix(), to check when
 * channels end, how volumes scale and clip, and how music loops. Other tests cover channels ending
 * on the wall clock with no device, and registry effects that decode their samples only while a
 * channel plays them.
 */
#include "AudioFixture.h"
#include "OggBytes.h"
#include "platform/Embedded.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace audio_test;

namespace {

// One damaged input: a label printed when a check fails, and the bytes handed to the decoders.
struct BadFile {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

// The characters of s as bytes, without the terminating zero, so "OggS" is exactly four bytes.
std::vector<std::uint8_t> text(const char* s) {
    return {s, s + std::strlen(s)};
}

} // namespace

TEST(AudioDecode, DamagedFilesGiveAReasonNotACrash) {
    std::vector<std::uint8_t> wav = wavBytes(22050, 1, 16, std::vector<std::uint8_t>(200, 0));
    std::vector<std::uint8_t> cut_wav(wav.begin(), wav.begin() + 30);
    // Offset 20 is the format tag that wavBytes writes as 1, after the 12-byte RIFF header and the
    // 8-byte fmt header; overwriting both its bytes leaves the rest of the header valid.
    std::vector<std::uint8_t> bad_format = wav;
    bad_format[20] = 0x33; // an unknown sample encoding
    bad_format[21] = 0x7F;
    std::span<const std::uint8_t> music = platform::findEmbedded("assets/music/0.ogg");
    ASSERT_NE(music.data(), nullptr);
    // The first 60 bytes of a real track keep the Ogg capture marker but stop inside its first
    // page.
    std::vector<std::uint8_t> ogg_head(music.begin(), music.begin() + 60);
    std::vector<std::uint8_t> ogg_junk = text("OggS");
    ogg_junk.resize(4000, 0x5A);
    const BadFile files[] = {
        {"empty", {}},
        {"random text", text("this is not a sound at all, just words")},
        {"WAV cut in its header", cut_wav},
        {"WAV of an unknown encoding", bad_format},
        {"Ogg cut in its first page", ogg_head},
        {"Ogg marker then junk", ogg_junk},
    };
    // Every decoder must both return null and fill in a reason; an empty error would mean a silent
    // failure.
    for (const BadFile& f : files) {
        std::string error;
        EXPECT_EQ(platform::decodeSound(f.bytes, "x", &error), nullptr) << f.what;
        EXPECT_FALSE(error.empty()) << f.what;
    }
    // Only the empty input and the two Ogg inputs are tried as music, and their reasons must start
    // with the name passed in, here "m".
    for (const BadFile& f : {files[0], files[4], files[5]}) {
        std::string error;
        EXPECT_EQ(platform::openMusicMemory(f.bytes, "m", &error), nullptr) << f.what;
        EXPECT_NE(error.find("m:"), std::string::npos) << f.what << ": " << error;
    }
    // A missing path and a missing embedded name fail the same way, each with a reason.
    std::string error;
    EXPECT_EQ(platform::openMusic("/no/such/music.ogg", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(platform::loadSound("incbin::assets/sfx/no-such.wav", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// A chunk size is judged against the bytes that follow it before anything is
// reserved for it: a 500-byte file claiming 4 GB of samples costs nothing.
TEST(AudioDecode, WavChunkClaimingMoreThanTheFileHoldsIsRefusedUpFront) {
    std::vector<std::uint8_t> wav = wavBytes(22050, 1, 16, std::vector<std::uint8_t>(400, 0));
    // 12 bytes of RIFF header, 8 of fmt header and 16 of fmt body put "data" at 36 and its size
    // field at 40, which the assertion below confirms before the size is overwritten.
    const std::size_t data_size_at = 40; // after RIFF, fmt (16 bytes) and "data"
    ASSERT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    for (std::size_t i = 0; i < 4; ++i)
        wav[data_size_at + i] = std::array<std::uint8_t, 4>{0xBA, 0xF2, 0xA2, 0xFB}[i];
    std::string error;
    // The message must name the claimed size and the 400 data bytes actually present.
    EXPECT_EQ(platform::decodeSound(wav, "big.wav", &error), nullptr);
    EXPECT_NE(error.find("big.wav: not a readable WAV file (its \"data\" chunk claims 4221760186 "
                         "bytes, the file has 400 left)"),
              std::string::npos)
        << error;
}

TEST(AudioDecode, WavIsConvertedToTheMixerFormat) {
    // 8-bit mono at a quarter of the mixer's rate: 100 frames, all at +half.
    std::vector<std::uint8_t> data(100, 192);
    std::string error;
    // At a quarter of the mixer rate each source frame becomes about four, so 100 frames come out
    // near 400. Unsigned 8-bit 192 is 64 above the 128 midpoint, and widening by 256 gives about
    // 16384 on both sides.
    auto clip = platform::decodeSound(wavBytes(platform::kMixRate / 4, 1, 8, data), "w", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_NEAR(static_cast<double>(clip->frames()), 400.0, 8.0);
    // Both sides carry the sample; the middle is past any filter ramp.
    const std::size_t mid = static_cast<std::size_t>(clip->frames() / 2) * 2;
    EXPECT_NEAR(clip->samples[mid], 64 * 256, 512);
    EXPECT_EQ(clip->samples[mid], clip->samples[mid + 1]);
}

// An effect is decoded whole, so its length is capped: a few kilobytes of
// Ogg that decode to more than the cap are refused with a reason, as a
// damaged file is.
TEST(AudioDecode, AnOggEffectLongerThanTheCapIsRefusedAndShorterOnesDecode) {
    // Three lengths around the cap: one well below it at a normal rate, and two half a second
    // either side of it at 8000 Hz, so the Ogg bytes stay small while the decoded length crosses
    // the cap.
    const double cap = platform::kMaxClipSeconds;
    struct Case {
        const char* what;
        double seconds;
        int rate;
        bool decodes;
    };
    const Case cases[] = {
        {"a short effect", 0.5, 44100, true},
        {"just under the cap, at a low rate", cap - 0.5, 8000, true},
        {"just over the cap", cap + 0.5, 8000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> ogg = oggTone(c.seconds, c.rate);
        ASSERT_FALSE(ogg.empty());
        std::string error;
        auto clip = platform::decodeSound(ogg, "long.ogg", &error);
        if (c.decodes) {
            ASSERT_NE(clip, nullptr) << error;
            EXPECT_EQ(error, "");
            // Lengths are compared at the mixer rate, within a hundredth of a second, whatever
            // rate the tone was encoded at.
            EXPECT_NEAR(static_cast<double>(clip->frames()), c.seconds * platform::kMixRate,
                        0.01 * platform::kMixRate);
            // The tone is there, not silence.
            const auto loudest = std::max_element(clip->samples.begin(), clip->samples.end());
            EXPECT_GT(*loudest, 4000);
        } else {
            EXPECT_EQ(clip, nullptr);
            EXPECT_EQ(error, "long.ogg: the sound lasts longer than " +
                                 std::to_string(platform::kMaxClipSeconds) +
                                 " s, too long for a sound effect");
        }
    }
}

TEST(AudioDecode, EveryEffectFileDecodes) {
    // Every embedded effect is loaded through the same "incbin::" path the game uses, and each
    // must stay under 2.5 s.
    for (const std::string& path : platform::listEmbedded("assets/sfx")) {
        std::string error;
        auto clip = platform::loadSound("incbin::" + path, &error);
        ASSERT_NE(clip, nullptr) << path << ": " << error;
        EXPECT_LT(clip->durationMs(), 2500) << path << " is meant to be short";
    }
}

TEST_F(ManualMixer, ClipsEndAfterTheirLengthAndPausedOnesWait) {
    using platform::channelPlaying;
    const platform::AudioChannel a = platform::playSound(constantClip(4410, 1000), 1.0f);
    // The third argument starts b paused, so it keeps all its frames while a plays out across the
    // two 60 ms mixes.
    const platform::AudioChannel b = platform::playSound(constantClip(4410, 1000), 1.0f, true);
    mix(60);
    EXPECT_TRUE(channelPlaying(a));
    mix(60);
    EXPECT_FALSE(channelPlaying(a)) << "100 ms of sound is over after 120 ms";
    EXPECT_TRUE(channelPlaying(b)) << "a paused channel does not move on";
    platform::setChannelPaused(b, false);
    mix(120);
    EXPECT_FALSE(channelPlaying(b));
    // Stopping, and calls on unknown channels, are harmless.
    const platform::AudioChannel c = platform::playSound(constantClip(44100, 1000), 1.0f);
    platform::stopChannel(c);
    EXPECT_FALSE(channelPlaying(c));
    platform::setChannelVolume(c, 0.5f);
    platform::setChannelPaused(c, false);
    EXPECT_FALSE(channelPlaying(platform::kNoChannel));
    EXPECT_EQ(platform::playSound(nullptr, 1.0f), platform::kNoChannel);
}

TEST_F(ManualMixer, VolumesScaleAndTheSumIsClipped) {
    // A 10000 sample at volume 0.5 mixes to 5000, within rounding.
    const platform::AudioChannel quiet = platform::playSound(constantClip(44100, 10000), 0.5f);
    std::vector<std::int16_t> block = mix(20);
    EXPECT_NEAR(block.back(), 5000, 2);
    // A new volume glides in over one block, then holds.
    platform::setChannelVolume(quiet, 0.25f);
    // This first 20 ms covers the glide; mix returns only its last block, so the next call's first
    // sample already holds the new level, 10000 × 0.25 = 2500.
    mix(20);
    block = mix(20);
    EXPECT_NEAR(block.front(), 2500, 2);
    // Four channels of 30000 plus the quiet 2500 sum to 122500, far over the 16-bit range, so the
    // mixed sample must be held at 32767.
    for (int i = 0; i < 4; ++i)
        platform::playSound(constantClip(44100, 30000), 1.0f);
    block = mix(20);
    EXPECT_EQ(block.back(), 32767);
    platform::stopChannel(quiet);
}

TEST_F(ManualMixer, MusicStreamsLoopOrEnd) {
    std::string error;
    auto looping = platform::openMusic("incbin::assets/music/0.ogg", &error);
    ASSERT_NE(looping, nullptr) << error;
    const std::int32_t length_ms = platform::musicDurationMs(*looping);
    ASSERT_GT(length_ms, 20000);
    const platform::AudioChannel loop = platform::playMusic(std::move(looping), true, 1.0f);
    // Mixing two seconds past the track's length crosses the loop point once; the last block must
    // still carry non-zero samples.
    std::vector<std::int16_t> block = mix(length_ms + 2000);
    EXPECT_TRUE(platform::channelPlaying(loop)) << "a looping track starts again";
    bool sound = false;
    for (std::int16_t s : block)
        sound = sound || s != 0;
    EXPECT_TRUE(sound) << "and is heard after the loop point";
    platform::stopChannel(loop);

    auto once = platform::openMusic("incbin::assets/music/0.ogg", &error);
    const platform::AudioChannel single = platform::playMusic(std::move(once), false, 1.0f);
    // Half a second before its end the single-play track still runs, and one more second takes it
    // past the end.
    mix(length_ms - 500);
    EXPECT_TRUE(platform::channelPlaying(single));
    mix(1000);
    EXPECT_FALSE(platform::channelPlaying(single));
}

// Without a device, channels still end on the wall clock, so the game's
// logic (a sound ending, a track following another) works silently.
TEST(AudioSilent, ChannelsEndOnTheWallClockWithoutADevice) {
    const bool was_open = platform::audioOpen();
    // With the device closed the channel runs on real time; the device is reopened afterwards only
    // if it was open before.
    platform::closeAudio();
    const platform::AudioChannel ch = platform::playSound(constantClip(44100 / 5, 100), 1.0f);
    EXPECT_TRUE(platform::channelPlaying(ch));
    bool ended = false;
    // Polls every 10 ms for up to 200 tries, about 2 s, for the 200 ms clip to end.
    for (int i = 0; i < 200 && !ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = !platform::channelPlaying(ch);
    }
    EXPECT_TRUE(ended) << "a 200 ms sound ends within 2 s";
    if (was_open) platform::openAudio();
}

// A registry sound keeps its file and decodes it only to play: plays at once
// share the samples, which go when the last play ends, and a later play
// decodes them again.
TEST_F(ManualMixer, AnEffectHoldsItsSamplesOnlyWhilePlaying) {
    std::unique_ptr<TSound> loaded = loadSoundEffect("incbin::assets/sfx/click-04-b.wav");
    ASSERT_NE(loaded, nullptr);
    // The weak pointer watches the samples that clipOf hands out without keeping them alive.
    std::weak_ptr<const platform::SoundClip> samples = clipOf(loaded.get());
    EXPECT_TRUE(samples.expired()) << "nothing decoded while nothing plays";

    const platform::AudioChannel first = platform::playSound(clipOf(loaded.get()), 1.0f);
    samples = clipOf(loaded.get());
    const std::int64_t frames = samples.lock()->frames();
    ASSERT_GT(frames, 0);
    const platform::AudioChannel second = platform::playSound(clipOf(loaded.get()), 1.0f);
    // Two strong references, one for each playing channel, show that the second play reused the
    // first decoding.
    EXPECT_EQ(samples.use_count(), 2) << "both plays share one decoding";
    // Mixes the clip's length in milliseconds plus 60 ms, so both channels end and drop their
    // references.
    mix(static_cast<std::int32_t>(frames * 1000 / platform::kMixRate) + 60);
    EXPECT_FALSE(platform::channelPlaying(first));
    EXPECT_FALSE(platform::channelPlaying(second));
    EXPECT_TRUE(samples.expired()) << "the samples go with the last play";

    std::shared_ptr<const platform::SoundClip> again = clipOf(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->frames(), frames);
}

TEST(AudioDecode, AnEffectThatDoesNotDecodeIsSkipped) {
    EXPECT_EQ(loadSoundEffect("incbin::assets/sfx/no-such.wav"), nullptr);
    EXPECT_EQ(loadSoundEffect("/no/such/effect.wav"), nullptr);

    // One too long to be an effect is skipped the same way, saying why.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tt2-long-" + std::to_string(::getpid()) + ".ogg");
    // One second past the cap at 8000 Hz, so the file is small but too long once decoded.
    const std::vector<std::uint8_t> ogg = oggTone(platform::kMaxClipSeconds + 1, 8000);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(loadSoundEffect(path.string()), nullptr);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("Sound skipped: " + path.string() + ": the sound lasts longer than"),
              std::string::npos)
        << said;
    std::filesystem::remove(path);
}
