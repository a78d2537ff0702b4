#include "platform/Audio.h"

#include <benchmark/benchmark.h>

#include <vector>

// One device callback's worth of mixing (1024 frames, 23 ms of sound) with
// `range(0)` effects playing and, when `range(1)` is 1, the streamed menu
// music on top: the cost the sound thread pays per callback.
static void BM_MixCallback(benchmark::State& state) {
    platform::setAudioManualClock(true);
    const auto effects = static_cast<int>(state.range(0));
    auto clip = std::make_shared<platform::SoundClip>();
    clip->samples.assign(static_cast<std::size_t>(platform::kMixRate) * 2 * 10, 1200);
    std::vector<platform::AudioChannel> channels;
    for (int i = 0; i < effects; ++i)
        channels.push_back(platform::playSound(clip, 0.5f));
    if (state.range(1))
        channels.push_back(
            platform::playMusic(platform::openMusic("incbin::assets/music/0.ogg"), true, 0.5f));
    std::vector<std::int16_t> out(1024 * 2);
    for (auto _ : state) {
        // Effects that ran out start again, outside the measured time.
        if (!channels.empty() && !platform::channelPlaying(channels.front())) {
            state.PauseTiming();
            for (int i = 0; i < effects; ++i)
                channels[static_cast<std::size_t>(i)] = platform::playSound(clip, 0.5f);
            state.ResumeTiming();
        }
        platform::mixAudio(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    for (platform::AudioChannel channel : channels)
        platform::stopChannel(channel);
    platform::setAudioManualClock(false);
}
BENCHMARK(BM_MixCallback)->Args({16, 1})->Args({16, 0})->Args({0, 1});
