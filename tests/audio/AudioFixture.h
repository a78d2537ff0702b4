#pragma once

#include "audio/SoundEffect.h"
#include "framework/shell/APP.h"
#include "framework/shell/TDeltaTime.h"
#include "platform/Audio.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace audio_test {

// A clip of `frames` stereo frames of a constant value.
inline std::shared_ptr<platform::SoundClip> constantClip(std::int64_t frames, std::int16_t value) {
    auto clip = std::make_shared<platform::SoundClip>();
    clip->samples.assign(static_cast<std::size_t>(frames) * 2, value);
    return clip;
}

// A registry-style sound of `ms` milliseconds.
inline std::unique_ptr<SoundEffect> effect(std::int32_t ms, std::int16_t value = 1000) {
    return std::make_unique<SoundEffect>(
        constantClip(static_cast<std::int64_t>(ms) * platform::kMixRate / 1000, value));
}

// A WAV file in memory: PCM with the given layout.
inline std::vector<std::uint8_t> wavBytes(int rate, int channels, int bits,
                                          const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    auto put = [&out](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put(36 + static_cast<std::uint32_t>(data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    tag("data");
    put(static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Runs the mixer by hand: time passes only through mix().
class ManualMixer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setHeadless(true);
        platform::setAudioManualClock(true);
        drain();
    }
    void TearDown() override {
        drain();
        platform::setAudioManualClock(false);
    }
    // Mixes `ms` milliseconds and returns the last block.
    std::vector<std::int16_t> mix(std::int32_t ms) {
        std::int32_t frames = ms * platform::kMixRate / 1000;
        std::vector<std::int16_t> block;
        while (frames > 0) {
            const std::int32_t n = frames > 1024 ? 1024 : frames;
            block.assign(static_cast<std::size_t>(n) * 2, 0);
            platform::mixAudio(block.data(), n);
            frames -= n;
        }
        return block;
    }
    // Lets whatever still plays run out (long music is stopped by its owner).
    static void drain() {
        std::vector<std::int16_t> block(2048 * 2);
        for (int i = 0; i < 64 && platform::playingChannels() > 0; ++i)
            platform::mixAudio(block.data(), 2048);
    }
};

} // namespace audio_test
