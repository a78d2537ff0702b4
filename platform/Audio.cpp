/*
 * Mixes sound clips and music streams into 16-bit stereo for an SDL audio device, with one channel
 * list shared by the device thread and the game thread under a mutex. The play calls add a channel
 * and return its id; the volume, pause, stop and query calls find the channel by that id. The
 * device callback, or mixAudio when the clock is driven by hand, mixes one block: each channel
 * adds its samples into a 32-bit accumulator with its gain ramped towards the current volume, and
 * ended channels are dropped. Without a device, channels advance by wall-clock time so that their
 * playing state still changes.
 */
#include "platform/Audio.h"

#include "platform/AudioSource.h"
#include "platform/Headless.h"
#include "platform/System.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

// More at once would only be noise; a request beyond it is refused.
constexpr std::size_t kMaxChannels = 64;

// A channel plays either a clip, read from `pos` frames in, or a music source that keeps its own
// position.
struct Channel {
    AudioChannel id = kNoChannel;
    std::shared_ptr<const SoundClip> clip;
    // Counted in frames of two samples each.
    std::int64_t pos = 0;
    MusicSourcePtr music;
    bool loop = false;
    bool paused = false;
    bool ended = false;
    // Set once it has been heard: only then does resuming glide in.
    bool started = false;
    float volume = 1.0f;
    // The gain the last mixed block ended with; a new volume is ramped to
    // over one block so that changes do not click.
    float gain = 1.0f;
};

// The channels, shared by the device's thread (mix) and the game's thread.
struct Mixer {
    std::mutex lock;
    std::vector<Channel> channels;
    // Ids count up and skip kNoChannel when they wrap, so an id comes back only after the counter
    // has gone all the way round.
    AudioChannel next_id = 1;
    // While set, mixAudio drives the mixing, the device callback writes silence and the wall clock
    // does not move channels.
    bool manual = false;
    // Wall clock of the silent mode: frames already run since `clock_base`.
    std::uint32_t clock_base = 0;
    std::int64_t clock_frames = 0;
    // Per-sample sums before clipping; this and `scratch` (one block of decoded music) grow to the
    // largest block seen and are reused.
    std::vector<std::int32_t> acc;
    std::vector<std::int16_t> scratch;
};

// 0 while no device is open; runSilently checks it to choose the wall clock.
SDL_AudioDeviceID g_device = 0;

Mixer& mixer() {
    // Never destroyed: the device thread may still call in during exit.
    static Mixer* single = new Mixer;
    return *single;
}

float clampVolume(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

Channel* find(Mixer& m, AudioChannel id) {
    for (Channel& c : m.channels)
        if (c.id == id) return &c;
    return nullptr;
}

void dropEnded(Mixer& m) {
    std::erase_if(m.channels, [](const Channel& c) { return c.ended; });
}

void restartClock(Mixer& m) {
    m.clock_base = static_cast<std::uint32_t>(millis());
    m.clock_frames = 0;
}

// Without a device (and without the manual clock) channels run on the wall
// clock: they move on by the time passed, nothing is decoded or mixed.
void runSilently(Mixer& m) {
    if (g_device || m.manual) return;
    // The unsigned subtraction stays correct across a wrap of the millisecond counter. Example:
    // 250 ms is kMixRate/4 frames.
    const std::uint32_t elapsed = static_cast<std::uint32_t>(millis()) - m.clock_base;
    const std::int64_t target = static_cast<std::int64_t>(elapsed) * kMixRate / 1000;
    // Only the frames not yet counted since clock_base move the channels forward.
    const std::int64_t frames = target - m.clock_frames;
    if (frames <= 0) return;
    m.clock_frames = target;
    for (Channel& c : m.channels) {
        if (c.paused || c.ended) continue;
        if (c.music) {
            c.music->skip(frames, c.loop);
            c.ended = c.music->ended();
        } else {
            c.pos += frames;
            c.ended = !c.clip || c.pos >= c.clip->frames();
        }
    }
    dropEnded(m);
    // Keep the numbers small over a long run.
    if (elapsed > 3600u * 1000u) restartClock(m);
}

void addScaled(std::int32_t* acc, const std::int16_t* src, std::int32_t frames, float from,
               float to, std::int32_t block) {
    // Gains in 1/65536 steps, ramped linearly over the block.
    const auto g0 = static_cast<std::int64_t>(from * 65536.0f);
    const auto g1 = static_cast<std::int64_t>(to * 65536.0f);
    // A constant gain skips the per-frame ramp, and a zero gain adds nothing at all.
    if (g0 == g1) {
        if (g0 == 0) return;
        for (std::int32_t i = 0; i < frames * 2; ++i)
            acc[i] += static_cast<std::int32_t>((src[i] * g0) >> 16);
        return;
    }
    for (std::int32_t f = 0; f < frames; ++f) {
        const std::int64_t g = g0 + (g1 - g0) * f / block;
        acc[2 * f] += static_cast<std::int32_t>((src[2 * f] * g) >> 16);
        acc[2 * f + 1] += static_cast<std::int32_t>((src[2 * f + 1] * g) >> 16);
    }
}

void mixLocked(Mixer& m, std::int16_t* out, std::int32_t frames) {
    const auto n = static_cast<std::size_t>(frames) * 2;
    // The buffers only grow, so the device thread does not allocate once they fit the block size.
    if (m.acc.size() < n) m.acc.resize(n);
    if (m.scratch.size() < n) m.scratch.resize(n);
    std::fill_n(m.acc.begin(), n, 0);
    for (Channel& c : m.channels) {
        if (c.paused || c.ended) continue;
        // Marks the channel as heard, so a later resume glides in from silence.
        c.started = true;
        const float target = c.volume;
        if (c.music) {
            const std::int32_t got = c.music->read(m.scratch.data(), frames, c.loop);
            addScaled(m.acc.data(), m.scratch.data(), got, c.gain, target, frames);
            // A music read shorter than the block means the stream has run out.
            c.ended = got < frames || c.music->ended();
        } else if (c.clip) {
            const std::int64_t left = c.clip->frames() - c.pos;
            // A clip gives at most what is left. Example: with 300 frames left in a 1024-frame
            // block, 300 are mixed and the channel ends.
            const auto take = static_cast<std::int32_t>(std::min<std::int64_t>(left, frames));
            if (take > 0)
                addScaled(m.acc.data(), c.clip->samples.data() + c.pos * 2, take, c.gain, target,
                          frames);
            c.pos += take;
            c.ended = c.pos >= c.clip->frames();
        } else {
            c.ended = true;
        }
        // The next block ramps from this volume.
        c.gain = target;
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(m.acc[i], -32768, 32767));
    dropEnded(m);
}

void deviceCallback(void*, Uint8* stream, int len) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    // Under the manual clock the device receives silence and no channel moves.
    if (m.manual) {
        std::memset(stream, 0, static_cast<std::size_t>(len));
        return;
    }
    // len is in bytes, 4 per stereo 16-bit frame.
    mixLocked(m, reinterpret_cast<std::int16_t*>(stream), len / 4);
}

AudioChannel addChannel(Channel channel) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    runSilently(m);
    // Running the clock first lets channels that ended in the meantime free their places before
    // the limit is checked.
    if (m.channels.size() >= kMaxChannels) return kNoChannel;
    channel.id = m.next_id++;
    if (m.next_id == kNoChannel) m.next_id = 1;
    // The gain starts at the volume, so a new channel starts at its level without a ramp.
    channel.volume = channel.gain = clampVolume(channel.volume);
    m.channels.push_back(std::move(channel));
    return m.channels.back().id;
}

} // namespace

bool openAudio() {
    if (g_device) return true;
    // The headless mode uses SDL's dummy driver, so a device still opens without sound hardware.
    if (isHeadless()) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        printLine(std::string("No audio output, playing silently: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = kMixChannels;
    // Frames per device callback, which is also the length of a volume ramp.
    want.samples = 1024;
    want.callback = deviceCallback;
    // SDL converts from this format to whatever the hardware takes.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        printLine(std::string("No audio output, playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; this starts the callback.
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

bool audioOpen() {
    return g_device != 0;
}

void closeAudio() {
    if (!g_device) return;
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    // The clock restarts so that silent mode counts from now, not from an old base.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    restartClock(m);
}

AudioChannel playSound(std::shared_ptr<const SoundClip> clip, float volume, bool paused) {
    if (!clip) return kNoChannel;
    Channel c;
    c.clip = std::move(clip);
    c.volume = volume;
    c.paused = paused;
    return addChannel(std::move(c));
}

AudioChannel playMusic(MusicSourcePtr source, bool loop, float volume, bool paused) {
    if (!source) return kNoChannel;
    Channel c;
    c.music = std::move(source);
    c.loop = loop;
    c.volume = volume;
    c.paused = paused;
    return addChannel(std::move(c));
}

void setChannelVolume(AudioChannel channel, float volume) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    if (Channel* c = find(m, channel)) c->volume = clampVolume(volume);
}

void setChannelPaused(AudioChannel channel, bool paused) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    runSilently(m);
    if (Channel* c = find(m, channel)) {
        // Resuming starts from silence towards the volume, never with a jump.
        if (c->paused && !paused && c->started) c->gain = 0.0f;
        c->paused = paused;
    }
}

void stopChannel(AudioChannel channel) {
    // Declared before the guard, so it is destroyed after the lock is released.
    MusicSourcePtr dropped; // closed outside the lock
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    for (auto it = m.channels.begin(); it != m.channels.end(); ++it)
        if (it->id == channel) {
            dropped = std::move(it->music);
            m.channels.erase(it);
            break;
        }
}

bool channelPlaying(AudioChannel channel) {
    if (channel == kNoChannel) return false;
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    runSilently(m);
    const Channel* c = find(m, channel);
    // Ended channels are also dropped after each mix, so "not found" and "ended" both read as not
    // playing.
    return c && !c->ended;
}

std::int32_t playingChannels() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    runSilently(m);
    // Paused channels are counted as well.
    return static_cast<std::int32_t>(m.channels.size());
}

void mixAudio(std::int16_t* out, std::int32_t frames) {
    if (frames <= 0) return;
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    mixLocked(m, out, frames);
}

void setAudioManualClock(bool manual) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    // Leaving manual mode restarts the wall clock, so the time spent under it is not skipped in
    // one jump.
    if (m.manual && !manual) restartClock(m);
    m.manual = manual;
}

} // namespace platform
